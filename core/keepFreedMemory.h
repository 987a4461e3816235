// The heap keeps what the program frees. The first touch of every 4 KiB page of fresh memory
// costs a page fault, and for the megabytes of a writer's list view and files (on a virtual
// machine above all) those faults cost more than building the files; by default the heap gives
// buffers of megabytes and the free space at its top back to the system after each job, so
// every job met them anew.
#pragma once

// From now on the heap hands out buffers of up to 32 MiB from itself and keeps what is freed (up
// to 256 MiB, far more than a job uses), so the next job reuses pages already touched. Called
// once, first thing in main.
void keepFreedMemory();
