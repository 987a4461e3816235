// Whether a receiver's telnet shell took the login: after a refused password its login program
// says "Login incorrect" and asks for the login again; some ask for the password again.
#pragma once
#include "core/loggedText.h"

#include <string>

// afterPassword: what the receiver sent after the password, as far as it came. Why it refuses
// the login, told in LANG and in English, or empty when it does not.
LoggedText telnetLoginRefusal(const std::string &afterPassword, const LangStruct &lang = langEnglish);
