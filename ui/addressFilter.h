// The receiver address as the FTP page lets it be typed: digits and at most three dots.
#pragma once

// Removes in place every character that is neither a digit nor a dot, and the fourth dot with
// everything behind it. Returns where the caret at CARET stands afterwards.
int filterAddressText(char *text, int caret);
