// The AZbox list folders of the Opensat firmware generations 0A and 09: one job, two forms.
#include "core/codes.h"
#include "writers/azbox/azboxFolder.h"
#include "writers/runWriter.h"

namespace {

bool checks0A(const T_FnPARAM &p, const LangStruct &lang, Verdict &v) { return checkAzboxList(p, lang, v, AZBOX_0A); }
bool build0A(const ListView &list, FileSet &out) { return buildAzboxFolder(list, out, AZBOX_0A); }
bool checks09(const T_FnPARAM &p, const LangStruct &lang, Verdict &v) { return checkAzboxList(p, lang, v, AZBOX_09); }
bool build09(const ListView &list, FileSet &out) { return buildAzboxFolder(list, out, AZBOX_09); }

const WriterForm form0A = azboxForm("KelvaroAZbox0A", checks0A, build0A);
const WriterForm form09 = azboxForm("KelvaroAZbox09", checks09, build09);

}  // namespace

DWORD WriteAZbox0A(LPVOID fnData) { return runWriter(form0A, fnData); }
DWORD WriteAZbox09(LPVOID fnData) { return runWriter(form09, fnData); }

const WriterRegistration registration0A{FMT_AZBOX_0A, WriteAZbox0A, form0A};
const WriterRegistration registration09{FMT_AZBOX_09, WriteAZbox09, form09};
