// Whether a receiver's telnet shell took the login: after a refused password its login program
// says "Login incorrect" and asks for the login again.
#pragma once
#include <string>

// afterPassword: what the receiver sent after the password, as far as it came.
bool telnetLoginRefused(const std::string &afterPassword);
