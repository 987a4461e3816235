/*
 * Writes one finished buffer to a file, refusing a buffer that failed to allocate and posting
 * progress every 100 bytes when a progress length is given.
 */
#include <cstdio>

#include "writers/writerJob.h"

namespace {

constexpr size_t PROGRESS_STEP = 100;  // bytes between two progress posts

bool writeBytes(T_WriterJob &job, FILE *f, const OutBuf &content, size_t progressLength) {
  // A progressLength of 0 writes everything in one call and posts no progress.
  if (!progressLength) return fwrite(content.data(), 1, content.size(), f) == content.size();
  double percent = 0;
  for (size_t at = 0; at < content.size(); at += PROGRESS_STEP) {
    const size_t n = content.size() - at < PROGRESS_STEP ? content.size() - at : PROGRESS_STEP;
    if (fwrite(content.data() + at, 1, n, f) != n) return false;
    // The percentage is of progressLength, not of this buffer, so one file can fill part of the
    // bar; e.g. 200 bytes of a 1000-byte total add 20.
    percent += 100.0 * double(n) / double(progressLength);
    // Only full steps post, so the short final piece adds to percent without showing it.
    if (n == PROGRESS_STEP) setProgress(job, int(percent));
  }
  return true;
}

}  // namespace

bool writeOutFile(T_WriterJob &job, const char *path, const OutBuf &content, bool announced,
                  size_t progressLength) {
  if (content.failed()) {
    failStatus(job, job.lang->memAllocErr);
    return false;
  }
  if (announced) setStatus(job, job.lang->writing, path);
  FILE *f = fopen(path, "w+b");
  if (!f) {
    failStatus(job, job.lang->fileOpenErr);
    return false;
  }
  // A full disk shows only in the write or the close: either makes the file a failure.
  bool ok = writeBytes(job, f, content, progressLength);
  // fclose runs even after a failed write, so the file is always closed.
  ok = (fclose(f) == 0) && ok;
  if (!ok) {
    failStatus(job, job.lang->fileOpenErr);
    return false;
  }
  setStatus(job, job.lang->written, path);
  return true;
}
