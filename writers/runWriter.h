// The writer runner: the one job frame behind every list writer. A writer is one file holding
// its layout tables, a pure build function and a form; the runner does everything around them.
//
// ---------------------------------------------------------------------------------------------
// A guide for writer authors
// ---------------------------------------------------------------------------------------------
//
// 1. The shape (writers/<family>/Write<Model>.cpp, nothing else: no header):
//
//      namespace {
//      constexpr Field SAT[] = {{"name", 0, 16, TEXT_ZERO}, {"position", 16, 2, U16LE}};
//      static_assert(recordSize(SAT) == 18);
//
//      bool build(const ListView &list, FileSet &out) {
//        ByteImage b;
//        for (const SatelliteView &s : list.satellites()) putRecord<SAT>(b, s.rec->name, s.rec->position);
//        return out.add("list.bin", std::move(b));
//      }
//
//      const WriterForm form{.limits = {{SATELLITES, 32}, {FAVOURITE_GROUPS, 8, Limit::UNLESS_FAV_AS_SAT}},
//                            .dtt = DTT_RULE_C,
//                            .destination = SaveFile{"bin", "KVlistXY-%Y%m%d.bin"},
//                            .build = build};
//      }  // namespace
//
//      DWORD WriteXY100(LPVOID fnData) { return runWriter(form, fnData); }
//      const WriterRegistration registration{FMT_XY100, WriteXY100, form,
//          {.caption = "XY-100", .infoCaption = " XY-100 List Info ",
//           .capacity = {"32", "?", "?", "?", "8", "?"}, .place = {RIGHT_FRAME, 6, 0}, .tooltip = "Maker XY-100"}};
//
//    The registration line is what puts the writer behind "Generate File" and its radio, capacity
//    panel and tooltip on the page (writers/writerTable.h, writers/formatFacts.h); a writer of
//    several formats registers one line per format, with a form per format where they differ,
//    and its thread procedure runs the one registered for the job's format:
//    `DWORD WriteXY(LPVOID fnData) { return runRegisteredWriter(fnData); }`.
//
// 2. The form (writers/writerForm.h) and what the runner does with each field, in this order:
//    - the time stamp, taken first; every name and closing line is printed from it
//      (list.stamp());
//    - `order`: GREY_FIRST (default) greys the inputs before the checks, CHECKS_FIRST after them;
//    - the list view (`lookup` picks how links are resolved), which the limits, the DVB-T rule,
//      the checks and the build read;
//    - `limits`: each in turn, "%s (N max)" on the count's slot; `Limit::UNLESS_FAV_AS_SAT` skips
//      the test with list type 2;
//    - `dtt` with `dttWhen`: rule A, B or C right after the limits, or DTT_WHILE_BUILDING just
//      before the build (after the destination and the prepare step);
//    - `checks`: what the limits cannot say (Verdict::limit, refuse, warn) in
//      `bool checks(const ListView &list, Verdict &v)`, after the limits;
//    - `destination`: Folder (the folder dialog and the temporary folder the files go to, before
//      the build; once every file and the report stand it takes the list folder's name, replacing
//      one a run within the same second left), SaveFile (the build first, then the Save dialog),
//      FixedFiles (the working folder as it was at start);
//    - `prepare`: extra steps before the build (WriterSteps: the Open dialog of a backup image
//      read whole into list.input(), or a change the format makes in the shared tables), after
//      which the list view is made anew;
//    - progress 0, `build`;
//    - the build's refusals (the job stops), its AFTER_BUILD notices, the Save dialog, the files
//      in order (a file writer's and the fixed files each under a temporary name renamed over its
//      target), the report, the list folder put in place, progress 100 (not for fixed files), the
//      BEFORE_SUCCESS notices, the success box with the build's notes, the count of left-out
//      records and a line for a report that could not be written, the inputs restored, the
//      hand-over.
//    Every exit restores the inputs, and every exit but success removes the temporary folder; a
//    refusal shows status errTitle / text and an error box, a cancelled folder dialog changes
//    nothing, a cancelled Save dialog shows errTitle / fileOpenErr. A folder or file that cannot be
//    made or written, or a path longer than the frame's 259 characters, shows errTitle /
//    fileOpenErr and an error box with the path and the system's reason; a file whose bytes could
//    not be made errTitle / memAllocErr (no memory) or appError (a layout the list broke) and an
//    error box naming the file. A report that cannot be written leaves the job a success.
//
// 3. The build: `bool build(const ListView &list, FileSet &out)`.
//    - Read the list only through the view (writers/listView.h): satellites(), transponders(),
//      channels(), favourites(), favouriteGroups() with their members, serverSatellites() and
//      serverTransponders(), each link resolved once, ids parsed, 64-bit frequencies, the zone;
//      the user's selections: selectedSatellites(), bouquets() (bouquet(id) finds one),
//      categories(), nations().
//      Leave out a channel or favourite entry that is not resolved(); the runner counts them for
//      the closing box. Shared code tables and the signed position: writers/codeTables.h.
//    - Build each file in a ByteImage (writers/byteLayout.h holds its guide: text lines, numbers
//      in either byte order, fixed-width text fields, fills, patches, bit words, record tables;
//      a write past a fixed image's end or a value too wide fails the image, never the file) and add
//      it: `out.add(name, std::move(image), {.announce = true})`. A folder writer's names must be
//      in the form's `files` (ListFile{"userbouquet.dbe%02d.tv", 300} stands for 300 numbered
//      names); the runner refuses any other with appError.
//    - Progress: a folder writer sets fixed points between its files with out.progress(n); a
//      file writer's bar follows the bytes by itself (FileOptions::progress picks another way,
//      EVERY_BYTE or EVERY_100_BYTES_LESS_ONE, for any file, or SHARE_EVERY_100_BYTES: a share
//      of the bar per file, on from where the file before left it).
//    - Refuse with `return out.refuse(list.lang().appError);` or a limit with
//      `if (!out.limit(n, 300, list.lang().tooManyCh)) return false;` (nothing is written, no
//      Save dialog). Warn with out.warn({text}) (status warnTitle / text, information box, the
//      job goes on; Notice sets another icon, status word or BEFORE_SUCCESS). A line for the
//      success box: out.note(text).
//
// 4. Tests (tests/writers/):
//    - Golden files: tests/writers/goldenFiles.h. Fill the list tables (tests/writers/sampleList.h
//      or records of your own, a comment per record saying which case it covers), then
//      `FileSet files = buildFiles(FMT_XY100);` and `expectGoldenFiles(files, "xy100");`, which
//      compares every file byte for byte with tests/writers/data/xy100/<name>. A new golden
//      folder is written by running the test once with OV_UPDATE_GOLDEN=1
//      (`OV_UPDATE_GOLDEN=1 build/tests/test_writers --gtest_filter='XY100*'`); check every file
//      by hand against the format before committing it.
//    - The upload: a folder writer whose folder the FTP page sends lists the receiver folders in
//      Folder::receiverFolders; tests/writers/uploadNames_test.cpp then checks every file of the
//      form against transfer/'s receiver folder table.
//    - A road test through the window: the job as "Generate File" runs it, on its own thread, with
//      the driver answering the dialogs. tests/writers/writerJobFixture.h gives a main window with
//      the controls a job reports through: `w.ui.answerFolderDialog(w.tmp)` (or
//      answerFileDialog), `w.ui.answerMessageBox("written correctly", IDOK)`, then
//      `w.run(writerOfFormat(FMT_XY100))` and read back w.status(0), w.progress(),
//      w.inputsRestored(), the files and the FTP page; tests/writers/runWriter_test.cpp shows the
//      frame's exits and tests/writers/writeEnigmaJob_test.cpp a writer's road.
//    - The bench: add bench/writers/<family>.cpp with a BenchRegistration whose cases call
//      benchBuild and benchJob on the shared 19,999-channel list (bench/writers/benchWriters.h);
//      see bench/writers/enigma.cpp.
// ---------------------------------------------------------------------------------------------
#pragma once
#include "platform/win.h"
#include "writers/writerForm.h"
#include "writers/writerTable.h"

// Runs the job of form on the thread procedure's parameter block: 0 when every file was
// written, 1 on a refusal, a cancelled dialog or a failure.
DWORD runWriter(const WriterForm &form, void *fnData);
// runWriter with the form registered for the job's format (p->cfgParam->file): the thread
// procedure of a writer serving several formats.
DWORD runRegisteredWriter(void *fnData);
