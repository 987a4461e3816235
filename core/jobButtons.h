// The button of a transfer job belongs to the job from its start to its end: while the job runs
// nothing else enables it (a writer handing over its folder, a folder typed on the FTP page, a
// configuration loaded), so a click can never start the same transfer twice at once.
#pragma once
#include "platform/win.h"

// The start of the job, on the user-interface thread: the button is greyed and held.
void holdJobButton(HWND button);
// The job gives its button back: enabled and no longer held.
void releaseJobButton(HWND button);
bool jobButtonHeld(HWND button);
// Everyone else: enables the button unless a job holds it; greying always happens.
void offerJobButton(HWND button, bool enable);
