// The writer job of each output format; null for a format whose writer this build does not have.
#pragma once
#include "core/codes.h"
#include "platform/win.h"

extern const LPTHREAD_START_ROUTINE writerOfFormat[FMT_COUNT];
