/*
 * Collects a writer's refusals, notices and notes, and its build's files, progress points and
 * sub-folders as one ordered item list for the runner. A refusal records its message, sets the
 * refused flag and returns false, so a writer can return it directly.
 */
#include "writers/fileSet.h"

#include <cstdio>

bool Verdict::refuse(std::string text) {
  messages_.push_back({true, Notice{std::move(text), MB_ICONERROR, Notice::STATUS_ERROR}});
  refused_ = true;
  return false;
}

bool Verdict::limit(long long count, long long max, const char *slotText) {
  // A negative count is no count: refused like one too large.
  if (count >= 0 && count <= max) return true;
  char text[512];
  // snprintf cuts the text to 511 characters; with max 500 it reads "<slot text> (500 max)".
  snprintf(text, sizeof text, "%s (%lld max)", slotText, max);
  return refuse(text);
}

void Verdict::warn(Notice notice) { messages_.push_back({false, std::move(notice)}); }

void Verdict::note(std::string line) { notes_.push_back(std::move(line)); }

bool FileSet::add(std::string name, ByteImage bytes, FileOptions options) {
  // Finishing fails an image whose reserved field was never patched, so none reaches a file.
  std::span<const uint8_t> finished;
  // The image stays in the list even when it failed; the caller gets whether finish succeeded.
  const bool held = bytes.finish(finished);
  items_.push_back({Item::FILE, std::move(name), std::move(bytes), options});
  return held;
}

void FileSet::progress(int percent) { items_.push_back({Item::PROGRESS, "", ByteImage(), {}, percent}); }

void FileSet::folder(std::string name) { items_.push_back({Item::FOLDER, std::move(name), ByteImage(), {}}); }

std::vector<const FileSet::Item *> FileSet::files() const {
  std::vector<const Item *> files;
  for (const Item &item : items_)
    if (item.kind == Item::FILE) files.push_back(&item);
  return files;
}

const FileSet::Item *FileSet::file(const std::string &name) const {
  // With duplicate names the first file added is found; null when none matches.
  for (const Item &item : items_)
    if (item.kind == Item::FILE && item.name == name) return &item;
  return nullptr;
}
