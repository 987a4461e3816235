// A writer's prepare step run without a window, as the golden tests and the bench build files:
// the Open dialog "reads" the input given here, and refusals are kept for the caller to report.
// Header-only: the bench is built apart from the tests.
#pragma once
#include <string>
#include <vector>

#include "writers/writerForm.h"

class HeadlessSteps : public WriterSteps {
public:
  HeadlessSteps(T_FnPARAM &p, const LangStruct &lang, const std::vector<unsigned char> &input)
      : p(p), texts(lang), input(input) {}
  T_FnPARAM &params() override { return p; }
  const LangStruct &lang() override { return texts; }
  bool openInput(const char *, const char *, InputSize size) override {
    const std::string refusal = inputSizeRefusal(static_cast<long long>(input.size()), size, texts);
    return refusal.empty() ? !input.empty() : refuse(refusal.c_str());
  }
  bool refuse(const char *text) override {
    refusals.push_back(text);
    return false;
  }

  std::vector<std::string> refusals;

private:
  T_FnPARAM &p;
  const LangStruct &texts;
  const std::vector<unsigned char> &input;
};
