// Percent-encoding of a URL component (RFC 3986): every byte but the unreserved characters
// becomes %XX, so the result holds no character that a shell or a URL parser acts on.
#pragma once
#include <string>

std::string urlEncode(const std::string &text);
