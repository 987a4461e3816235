// Memory made ready ahead of the job that writes it: the system gives a range its pages now,
// zeroed and writable, so that the job does not wait for them page by page.
#pragma once
#include <cstddef>

// Pages are made ready a quarter megabyte at a time: between two pieces the system serves the
// window's thread, which may wait for the same lock while it builds the window.
constexpr size_t READY_PIECE = 256 << 10;

// Has the system back every page of SIZE bytes at FROM, then stores once into each of them a
// store that changes no byte, so that the program's own first store into a page meets it ready,
// and a thread that writes them meanwhile keeps what it writes, READY_PIECE at a time. False
// where the system cannot (before Linux 5.14).
bool readyPages(void *from, size_t size);
