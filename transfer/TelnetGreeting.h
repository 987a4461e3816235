// The receivers' telnet option greetings and the answers they expect (RFC 854 options ECHO,
// SGA, NAWS, LFLOW).
#pragma once
#include <cstddef>
#include <string>

// The answer to the first chunk a receiver sends: the answer of the long or the short greeting
// when the chunk is exactly that greeting, otherwise nothing.
std::string telnetGreetingAnswer(const char *chunk, size_t length);
