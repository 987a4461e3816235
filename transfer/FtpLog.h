// The FTP log window: every transfer job and the telnet client append to it.
#pragma once
#include "platform/win.h"

// Sets the log window (T_Widget.hFtpLog); every transfer job does so at its start, while others
// may be writing to it.
void SetFtpLogWindow(HWND window);

// Appends a, b and c to the log and scrolls to its end. raw 0: on a new line, separated by
// blanks; otherwise joined, continuing the current line. One append is indivisible.
void DisplayString(const char *a, const char *b, const char *c, int raw);
// Replaces the whole text of the log.
void ResetFtpLog(const char *text);
