// Where the receiver's services listen and how long the telnet client waits for it: settings,
// so an installation (or a test on loopback) can move them.
#pragma once

unsigned short ftpPort();
unsigned short telnetPort();
// The longest wait for one telnet read, in milliseconds.
int telnetTimeoutMs();
// The fixed part of the deadline of one file fetched from the receiver, in seconds.
unsigned int ftpFileTimeoutSec();
