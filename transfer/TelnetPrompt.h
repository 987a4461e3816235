// The receiver's shell prompt, which tells that the login is through and that a command ended.
#pragma once
#include <string>

// Whether the last line of RECEIVED (the text after its last line feed), read without terminal
// control sequences, ends as a shell prompt does: in "#" or "$" ("root@box:~# ", "/ #",
// "user@box:~$ "), blanks after it or not; or in ">" and a blank, as some receivers' own shells
// do (a bare ">" ends many lines of XML).
bool endsWithShellPrompt(const std::string &received);
