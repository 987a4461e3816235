// What a writer's checks and its build hand back to the runner: refusals, notices and closing
// notes (Verdict), and for the build the named files in the order of writing (FileSet). Nothing
// here touches a window: the runner shows each message where the job frame places it, so a
// build can run in a test without window or thread.
#pragma once
#include <string>
#include <vector>

#include "platform/win.h"
#include "writers/byteImage.h"

// A message the job goes on after.
struct Notice {
  enum Status { STATUS_WARNING, STATUS_ERROR, NO_STATUS };  // status part 0 warnTitle, errTitle, unchanged
  enum When { AFTER_BUILD, BEFORE_SUCCESS };  // after the build (before any file), or after the report

  std::string text;  // status part 1 and the box's text; the box's caption is warnTitle
  UINT icon = MB_ICONINFORMATION;
  Status status = STATUS_WARNING;
  When when = AFTER_BUILD;
};

class Verdict {
public:
  // The job stops: status errTitle / text and an error box for each refusal, in order. false.
  bool refuse(std::string text);
  // The limit form: count over max refuses with "<slot text> (<max> max)". Whether it passed.
  bool limit(long long count, long long max, const char *slotText);
  void warn(Notice notice);
  // A line added to the success box (for example what was left out).
  void note(std::string line);

  struct Message {
    bool refusal;
    Notice notice;  // a refusal's text is notice.text
  };
  bool refused() const { return refused_; }
  const std::vector<Message> &messages() const { return messages_; }
  const std::vector<std::string> &notes() const { return notes_; }

private:
  std::vector<Message> messages_;
  std::vector<std::string> notes_;
  bool refused_ = false;
};

// How the generate bar follows the bytes of one file as they are written. The bar moves only when
// the percentage changes.
enum class ByteProgress {
  FRAME,                   // the frame's way: EVERY_100_BYTES for a file writer, NONE otherwise
  NONE,                    // the writer sets fixed points instead (FileSet::progress)
  EVERY_100_BYTES,         // 100 / length per byte, posted after every 100 bytes
  EVERY_100_BYTES_LESS_ONE,  // the same with 100 / (length - 1)
  EVERY_BYTE,              // 100 / length per byte, posted before each byte
  SHARE_EVERY_100_BYTES,   // FileOptions::share / length per byte on top of what the files before
                           // it carried this way, posted after every 100 bytes
};

struct FileOptions {
  bool announce = false;  // status "Writing" before the file; every file gets "Written" after
  ByteProgress progress = ByteProgress::FRAME;
  int share = 0;  // the points of the bar a SHARE_EVERY_100_BYTES file carries
};

class FileSet : public Verdict {
public:
  // The next file. name: as the form's file list gives it (a folder writer's file in its list
  // folder, "Transponders/x.ini" in a sub-folder); a file writer's one file may have any name.
  // false when its image failed (writers/byteImage.h): the build returns it and the runner
  // reports memAllocErr for bytes that could not be held, appError for a layout the list broke.
  bool add(std::string name, ByteImage bytes, FileOptions options = {});
  // A fixed progress point, set once the files added before it are written.
  void progress(int percent);
  // A sub-folder of the list folder, made at this point of the writing; one that exists already is
  // the frame's file error.
  void folder(std::string name);

  struct Item {
    enum Kind { FILE, PROGRESS, FOLDER } kind;
    std::string name;
    ByteImage bytes;
    FileOptions options;
    int percent = 0;
  };
  const std::vector<Item> &items() const { return items_; }
  // The files alone, in order.
  std::vector<const Item *> files() const;
  const Item *file(const std::string &name) const;

private:
  std::vector<Item> items_;
};
