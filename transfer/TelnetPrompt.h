// The receiver's shell prompt, which tells that the login is through and that a command ended.
#pragma once
#include <string>

// Whether the last line of RECEIVED (the text after its last line feed) ends as a shell prompt
// does: "# " for root, "$ " for a user, "> " for some receivers' own shells.
bool endsWithShellPrompt(const std::string &received);
