// A writer job speaks the window's language: its refusals and the notes of its closing box are
// the language table's texts in the language the user chose, never English ones.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/codes.h"
#include "core/formatText.h"
#include "core/langTexts.h"
#include "platform/headlessHost.h"
#include "tests/writers/aliSample.h"
#include "tests/writers/codeSample.h"
#include "tests/writers/sampleList.h"
#include "tests/writers/writerJobFixture.h"
#include "writers/writerTable.h"

namespace {

void writeFile(const std::string &path, const Bytes &bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// An ALi backup refused before anything is written: the box and the status hold the refusal of
// the chosen language.
TEST(LanguageBoxes, AnAliBackupIsRefusedInTheWindowsLanguage) {
  struct Case {
    const char *name;
    const LangStruct *lang;
    std::function<void(aliGen::Image &)> damage;
    std::string (*expected)(const LangStruct &l, const aliGen::Image &img);
  };
  const Case cases[] = {
      {"a backup one byte too long, in German", &langGerman, [](aliGen::Image &i) { i.bytes.push_back(0xFF); },
       [](const LangStruct &l, const aliGen::Image &i) {
         return formatText(l.inputSizeOne, (long long)i.bytes.size(), size_t(ALI_IMAGE_4MIB));
       }},
      {"a link outside the image, in Italian", &langItalian,
       [](aliGen::Image &i) { aliGen::putBe24(i.bytes, i.chunks[1] + 9, 0xFFFFFF); },
       [](const LangStruct &l, const aliGen::Image &i) { return formatText(l.aliChainOut, 2, size_t(i.chunks[1])); }},
      {"no userdb, in French", &langFrench, [](aliGen::Image &i) { i.bytes[i.udbOffset + 1] = 0xFC; },
       [](const LangStruct &l, const aliGen::Image &i) { return formatText(l.aliNoUserdb, size_t(i.udbOffset)); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriterJobWindow w;
    w.lang = *c.lang;
    setAliLoginSettings();
    fillAliSample(false);
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    aliGen::Image img = aliGen::make({});
    c.damage(img);
    const std::string backup = w.tmp + "/backup.abs";
    writeFile(backup, img.bytes);
    w.ui.answerFileDialog(backup);
    w.ui.answerMessageBox("", IDOK);
    const DWORD result = w.runFormat(FMT_ALI);
    expectRefusedWith(w, result, c.expected(*c.lang, img));
  }
}

// The closing box of a list that left out a transponder counts it in the user's language.
TEST(LanguageBoxes, TheClosingBoxCountsWhatWasLeftOutInTheWindowsLanguage) {
  for (const LangStruct *lang : {&langItalian, &langSpanish, &langCatalan}) {
    WriterJobWindow w;
    w.lang = *lang;
    fillCodeSample();
    cfgParam.list = LIST_BOU_AS_CH;
    cfgParam.logFile = 0;
    cfgParam.file = FMT_MV200HD;
    addTp(777, 777, 1, 11000, POL_H, 27500, FEC_3_4, MOD_DVBS_QPSK, "0001", "0002", 0);
    w.ui.answerFileDialog(w.tmp + "/list.out");
    w.ui.answerMessageBox("", IDOK);
    EXPECT_EQ(w.runFormat(FMT_MV200HD), 0u);
    const auto boxes = platform::headless().messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, std::string(lang->fileWrittenOk) + "\r\n" + formatText(lang->leftOutTps, 1));
    EXPECT_EQ(boxes.back().caption, lang->msgTitle);
  }
}

}  // namespace
