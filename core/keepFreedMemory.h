// The heap keeps what the program frees. The first touch of every 4 KiB page of fresh memory
// costs a page fault, and for the megabytes of a writer's list view and files (on a virtual
// machine above all) those faults cost more than building the files; by default the heap gives
// buffers of megabytes and the free space at its top back to the system after each job, so
// every job met them anew. And the first job finds the memory it takes ready as well: the heap
// is grown by pages in memory while the window waits for the user.
#pragma once
#include <cstddef>

// From now on the heap hands out buffers of up to 32 MiB from itself and keeps what is freed (up
// to 256 MiB, far more than a job uses), so the next job reuses pages already touched. Every
// thread takes its memory from this one heap: each job runs on a thread of its own, which would
// otherwise be handed a heap of its own, one that the readying below never reached. Called once,
// first thing in main, before any thread starts.
void keepFreedMemory();

// Grows the heap by BYTES of pages in memory, zeroed and writable, on a thread of its own, and
// gives them back to it, where they wait for the first job. A job that waitForReadyHeap()
// meanwhile waits for the end. THEN, when given, runs next on the same thread, which the wait
// does not cover: what a job needs later gets ready behind what it waits for, not beside it.
// Nothing where the heap does not keep what it is given back, THEN aside.
void readyHeapMeanwhile(size_t bytes, void (*then)() = nullptr);
// Returns once the readying of the heap begun has ended; at once when none began.
void waitForReadyHeap();
