// The AZbox list folders of the Opensat firmware generations 0A and 09: one job, two forms.
#include "core/codes.h"
#include "writers/azbox/azboxFolder.h"
#include "writers/runWriter.h"

namespace {

// Each generation's check and build pass its AzboxGeneration constant to the shared folder code,
// so one job serves both generations.
bool checks0A(const ListView &list, Verdict &v) { return checkAzboxList(list, v, AZBOX_0A); }
bool build0A(const ListView &list, FileSet &out) { return buildAzboxFolder(list, out, AZBOX_0A); }
bool checks09(const ListView &list, Verdict &v) { return checkAzboxList(list, v, AZBOX_09); }
bool build09(const ListView &list, FileSet &out) { return buildAzboxFolder(list, out, AZBOX_09); }

// The prefix goes into the folder destination, and azboxForm sets the rest of the form alike for
// both generations.
const WriterForm form0A = azboxForm("KelvaroAZbox0A", checks0A, build0A);
const WriterForm form09 = azboxForm("KelvaroAZbox09", checks09, build09);

}  // namespace

// Entry points for the registrations below, each handing its own form and fnData to runWriter.
DWORD WriteAZbox0A(LPVOID fnData) { return runWriter(form0A, fnData); }
DWORD WriteAZbox09(LPVOID fnData) { return runWriter(form09, fnData); }

// The capacity figures match limits kept in the code: 240 fake satellites, 10000 TV and 5000 radio
// references, and 50 favourite groups of 200 members.
const WriterRegistration registration0A{FMT_AZBOX_0A, WriteAZbox0A, form0A,
                                        {.caption = "AZbox (0A)",
                                         .infoCaption = " AZBox List Info ",
                                         .capacity = {"240", "?", "10000", "5000", "50", "200"},
                                         .place = {LEFT_FRAME, 3, 1},
                                         .tooltip = "Firmware Opensat\r\n0.9.4923 >> 0.9.5xxx"}};
// The captions, capacity and tooltip are the same as 0A's; the format code, entry point, form and
// last place value differ.
const WriterRegistration registration09{FMT_AZBOX_09, WriteAZbox09, form09,
                                        {.caption = "AZbox (09)",
                                         .infoCaption = " AZBox List Info ",
                                         .capacity = {"240", "?", "10000", "5000", "50", "200"},
                                         .place = {LEFT_FRAME, 3, 0},
                                         .tooltip = "Firmware Opensat\r\n0.9.4923 >> 0.9.5xxx"}};
