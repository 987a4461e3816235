// The AZbox writer job of one firmware generation: its checks, its build and its form.
#pragma once
#include "writers/azbox/azbox.h"
#include "writers/writerForm.h"

// Refuses a list the files cannot hold: a satellite number above one byte, a DVB-T channel number
// outside one byte, or more networks or transponders than the receiver's node tables take.
bool checkAzboxList(const ListView &list, Verdict &v, const AzboxGeneration &gen);
// The three files, and the terrestrial file when satDB ends with a DVB-T zone.
bool buildAzboxFolder(const ListView &list, FileSet &out, const AzboxGeneration &gen);

using AzboxChecks = bool (*)(const ListView &, Verdict &);
using AzboxBuild = bool (*)(const ListView &, FileSet &);
// The form of a generation's writer: its folder prefix and its checks and build, which pass the
// generation on.
WriterForm azboxForm(const char *prefix, AzboxChecks checks, AzboxBuild build);
