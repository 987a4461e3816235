// The command line: kept as one text and split by the Windows rules.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

std::mutex mutex;
// Kept for the whole process, so that code running in static destructors still finds it.
std::string &line() {
  static auto *value = new std::string;
  return *value;
}

bool needsQuotes(const std::string &arg) {
  return arg.empty() || arg.find_first_of(" \t\"") != std::string::npos;
}

std::string quote(const std::string &arg) {
  if (!needsQuotes(arg)) return arg;
  std::string out = "\"";
  size_t slashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      slashes++;
      continue;
    }
    if (c == '"') out.append(slashes * 2 + 1, '\\');
    else out.append(slashes, '\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, '\\');
  return out + "\"";
}

// The Windows rules: blanks and tabs separate arguments outside quotes; 2n backslashes before a
// quote give n backslashes and the quote toggles quoting; 2n+1 give n backslashes and a quote;
// backslashes elsewhere are plain. The first argument (the program) ends at the next blank or,
// when it starts quoted, at the closing quote.
std::vector<std::string> split(const std::string &text) {
  std::vector<std::string> args;
  size_t i = 0, n = text.size();
  std::string program;
  if (i < n && text[i] == '"') {
    for (i++; i < n && text[i] != '"'; i++) program += text[i];
    if (i < n) i++;
  } else {
    for (; i < n && text[i] != ' ' && text[i] != '\t'; i++) program += text[i];
  }
  args.push_back(program);
  for (;;) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) i++;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || (text[i] != ' ' && text[i] != '\t'))) {
      if (text[i] == '\\') {
        size_t slashes = 0;
        while (i < n && text[i] == '\\') slashes++, i++;
        if (i < n && text[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2) {
            arg += '"';
            i++;
          }
        } else {
          arg.append(slashes, '\\');
        }
        continue;
      }
      if (text[i] == '"') {
        if (quoted && i + 1 < n && text[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        i++;
        continue;
      }
      arg += text[i++];
    }
    args.push_back(arg);
  }
  return args;
}

}  // namespace

namespace platform {

void setCommandLine(int argc, char **argv) {
  std::string text;
  for (int i = 0; i < argc; i++) {
    if (i) text += ' ';
    text += quote(argv[i] ? argv[i] : "");
  }
  setCommandLine(text);
}

void setCommandLine(const std::string &commandLine) {
  std::lock_guard<std::mutex> lock(mutex);
  line() = commandLine;
}

}  // namespace platform

// The text stays valid until the command line is set again.
LPSTR GetCommandLineA() {
  std::lock_guard<std::mutex> lock(mutex);
  return line().data();
}

// The vectors and texts stay valid until the process ends.
char **CommandLineToArgvA(LPCSTR commandLine, int *argc) {
  std::vector<std::string> args = split(commandLine ? commandLine : "");
  std::lock_guard<std::mutex> lock(mutex);
  static std::vector<std::unique_ptr<std::vector<std::string>>> keptArgs;
  static std::vector<std::unique_ptr<std::vector<char *>>> keptVectors;
  keptArgs.push_back(std::make_unique<std::vector<std::string>>(args));
  auto vec = std::make_unique<std::vector<char *>>();
  for (std::string &a : *keptArgs.back()) vec->push_back(a.data());
  vec->push_back(nullptr);
  keptVectors.push_back(std::move(vec));
  if (argc) *argc = (int)args.size();
  return keptVectors.back()->data();
}
