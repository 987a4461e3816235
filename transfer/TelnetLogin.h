// Whether a receiver's telnet shell took the login: after a refused password its login program
// says "Login incorrect" and asks for the login again; some ask for the password again.
#pragma once
#include <string>

// afterPassword: what the receiver sent after the password, as far as it came. Why it refuses
// the login, or empty when it does not.
std::string telnetLoginRefusal(const std::string &afterPassword);
