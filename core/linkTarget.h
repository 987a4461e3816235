// The file that a path names through its symbolic links: a file replaced whole is replaced
// where the link points, in that file's own folder, and the link stays.
#pragma once
#include <string>

// TARGET is the path that PATH leads to through its links, each link's text read from the folder
// the link stands in; PATH itself when it is no link, or names nothing yet. False with errno
// when a link leads to nothing (ENOENT, TARGET then the path that is missing), links lead round
// (ELOOP), or one cannot be read.
bool linkTarget(const std::string &path, std::string &target);
