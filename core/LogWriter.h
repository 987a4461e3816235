// The report of a written list: the counters of the last download, the list's satellites, the
// included and excluded bouquets and favourite groups, as a CR LF text file beside the list.
#pragma once

constexpr int LOG_WRITTEN = 0, LOG_FAILED = 1;

// fnData is the writer's T_FnPARAM; logPath the report's path; listPath the written list file or
// folder, which the report must never replace (a list saved as "x.log"). On failure the status
// bar shows why and the inputs are restored; the written list is never touched.
int LogWriter(void *fnData, const char *logPath, const char *listPath);
