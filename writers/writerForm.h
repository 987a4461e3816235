// The form of a writer: what the runner (writers/runWriter.h, which holds the guide) needs to know
// of it. Every field but `build` has a default; a writer sets only what its format states.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "core/fnParam.h"
#include "core/lang.h"
#include "writers/fileSet.h"
#include "writers/listView.h"

// What a limit counts; each count has its language slot.
enum Counted {
  SATELLITES,        // satDB count (the DVB-T zone included), tooManySat
  FAKE_SATELLITES,   // Report.satFake (satellites made of satellite-group pairs), tooManySat
  TRANSPONDERS,      // Report.tp, tooManyTp
  TP_RECORDS,        // tpDB count, tooManyTp
  CHANNELS,          // Report.tv + tvFake + radio, tooManyCh
  CH_RECORDS,        // chDB count, tooManyCh
  TV_CHANNELS,       // Report.tv + tvFake, tooManyTv
  RADIO_CHANNELS,    // Report.radio, tooManyRadio
  FAVOURITE_GROUPS,  // Report.favGrp, tooManyFavGrp
  FAV_RECORDS,       // favDB count, tooManyFavGrp
};

// A count over max refuses the job with "<slot text> (<max> max)"; max itself passes.
struct Limit {
  enum When { ALWAYS, UNLESS_FAV_AS_SAT };  // UNLESS_FAV_AS_SAT: not tested with list type 2
  Counted count;
  long long max;
  When when = ALWAYS;
};

enum DttRule {
  DTT_NONE,
  DTT_RULE_A,  // a zone with list type 1 or 2: dttListTypeErr; otherwise two or more zones: appError
  DTT_RULE_B,  // two or more zones: appError
  DTT_RULE_C,  // any zone: dttFormatErr
};
enum DttWhen {
  DTT_WITH_CHECKS,     // right after the limits (before or after the greying, as the checks are)
  DTT_WHILE_BUILDING,  // after the greying, the destination and the prepare step, before the build
};

enum CheckOrder {
  GREY_FIRST,    // grey the inputs, then the limits, the DVB-T rule and the checks
  CHECKS_FIRST,  // the limits, the DVB-T rule and the checks, then grey the inputs
};

// A time-stamped list folder "<chosen>/<prefix>_YYYY-MM-DD_hh-mm-ss" chosen with the folder
// dialog before the build. It is written whole under a temporary name beside it and takes its
// name once complete; a list folder left by a run within the same second is replaced then, and
// stays as it was when the run fails.
struct Folder {
  const char *prefix;
  bool handOver = false;     // the receiver families: the FTP page gets the folder after success
  bool reportAbove = false;  // the report beside the list folder instead of inside it (Spark)
  // The receiver folders of the upload that take this folder's files (transfer/ReceiverFolders);
  // a test checks that they take every file of `files`.
  std::vector<const char *> receiverFolders = {};
};

// One file built first, then the Save dialog (filter "Files <ext> (*.<ext>)", default extension
// ext, the default name printed from the time stamp with strftime, as "KVlistHNF-%Y%m%d.hnf").
struct SaveFile {
  const char *ext;
  const char *defaultName;
};

// The form's files under fixed names in the program's working folder as it was at start; no
// dialog, no report.
struct FixedFiles {};

using Destination = std::variant<Folder, SaveFile, FixedFiles>;

// A name of the form's file list; numbered: the name is a printf format ("userbouquet.dbe%02d.tv")
// for the numbers 0 to numbered - 1.
struct ListFile {
  const char *name;
  int numbered = 0;
};

// The sizes in bytes an input file may have.
struct InputSize {
  size_t min = 0, max = size_t(64) << 20;  // a receiver's backup image is a few MiB
};
// The refusal of an input of size bytes that lies outside bounds; empty when it fits.
std::string inputSizeRefusal(long long size, const InputSize &bounds, const LangStruct &lang);

// The extra steps a writer's prepare hook can take, between the destination and the build.
class WriterSteps {
public:
  virtual T_FnPARAM &params() = 0;
  virtual const LangStruct &lang() = 0;
  // The Open dialog (filter "Files <ext> (*.<ext>)", the title, the file and its path must exist),
  // then the file read whole: the build finds it in ListView::input(). A cancel shows errTitle /
  // fileOpenErr; a file that cannot be read shows it with an error box; a file whose size lies
  // outside size is refused with inputSizeRefusal before it is read. false then. The Save dialog
  // then refuses the file read as the output, which would replace it.
  virtual bool openInput(const char *ext, const char *title, InputSize size = {}) = 0;
  // Refusal: status errTitle / text and an error box. false.
  virtual bool refuse(const char *text) = 0;

protected:
  ~WriterSteps() = default;
};

struct WriterForm {
  std::vector<Limit> limits = {};
  // Checks the limits cannot say (satellite settings, warnings); after the limits and a
  // DTT_WITH_CHECKS rule, on the list view the build will read (its texts in list.lang()).
  // Returns false after a refusal.
  bool (*checks)(const ListView &list, Verdict &v) = nullptr;
  CheckOrder order = GREY_FIRST;
  DttRule dtt = DTT_NONE;
  DttWhen dttWhen = DTT_WITH_CHECKS;
  Lookup lookup = BY_SAT_KEY;
  Destination destination;  // a Folder without prefix is refused with appError: every writer names its own
  // Every name the writer may write (folder and fixed-files writers); the runner refuses a build
  // that names another.
  std::vector<ListFile> files = {};
  // Extra steps before the build; false after a refusal or a cancel (already shown).
  bool (*prepare)(WriterSteps &steps) = nullptr;
  // The files, from the list alone. false: refused (see Verdict), or a file could not be held.
  bool (*build)(const ListView &list, FileSet &out) = nullptr;
};
