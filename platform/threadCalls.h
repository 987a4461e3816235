// Calls carried to the thread that owns a window: SendMessage from another thread, the dialogs
// and window changes asked for on job threads, and the calls a job hands over without waiting.
// The owner serves them inside GetMessage, PeekMessage, modal loops and its own cross-thread
// calls; each sender's calls run in order.
#pragma once
#include <functional>
#include <string>

#include "platform/win.h"

namespace platform {

DWORD currentThread();
// A thread id for a thread about to start, which takes it with adoptThreadId.
DWORD newThreadId();
void adoptThreadId(DWORD id);

// Runs `call` on `thread` and returns its result; on the current thread it runs at once.
LRESULT runOnThread(DWORD thread, std::function<LRESULT()> call);

// Runs `call` on the thread that owns `hwnd`; 0 when the window does not exist.
LRESULT runOnOwner(HWND hwnd, std::function<LRESULT()> call);

// Queues `call` for `thread` and returns without waiting for it; on the current thread it runs at
// once. It runs after the calls this thread queued or sent there before and before those it
// queues or sends later, so a runOnThread that returns has seen it run. It wakes the thread only
// when the thread is not bound to look soon (see messageQueue.cpp): the thread runs it when it
// next serves its calls, at the latest when its wait for work ends.
void postCall(DWORD thread, std::function<void()> call);

// The same for the thread that owns `hwnd`; nothing when the window does not exist.
void postToOwner(HWND hwnd, std::function<void()> call);

// Whether the current thread owns `hwnd` (false for a handle that names no window).
bool ownsWindow(HWND hwnd);

// Serves the calls queued for the current thread; true when at least one ran.
bool serveSentCalls();
// Whether calls of other threads wait in the current thread's queue, unserved.
bool sentCallsWaiting();

// Waits at most `ms` (without a bound when negative) for a posted message or a queued call for
// the current thread; at most 50 ms when it ran posted calls since its last wait, as those do
// not wake a thread bound to look again.
void waitForWork(int ms);

// The current thread runs a loop of its own from here, a box's or a dialog's, that waits for as
// long as the user takes, maybe from inside a short wait for work: calls posted to it wake it.
void enterModalLoop();

// Waits at most `ms` (without a bound when negative) for a call of another thread, unserved, or
// for a wakeThread; a wake given before the wait began ends it at once.
void waitForSentCall(int ms);
// Ends the thread's waitForSentCall, or the next one.
void wakeThread(DWORD thread);

}  // namespace platform
