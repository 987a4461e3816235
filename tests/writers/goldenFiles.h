// Golden files of any writer: its files built from the list tables as they stand, without window
// or thread, and compared byte for byte with tests/writers/data/<dir>/<name>.
//
//   fillSampleList();                       // or records of the test's own
//   FileSet files = buildFiles(FMT_XY100);
//   expectGoldenFiles(files, "xy100");
//
// A golden folder is (re)written by running the test with OV_UPDATE_GOLDEN=1, for example
// `OV_UPDATE_GOLDEN=1 build/tests/test_writers --gtest_filter='XY100*'`; the run then writes the
// files instead of comparing them. Check every byte against the format by hand before committing.
//
// The build sees the sample's time stamp (sampleStamp) and the English texts. The form's prepare
// step runs first, as in the job, without a window: the file its Open dialog would read is
// `input`.
#pragma once
#include <string>
#include <vector>

#include "writers/fileSet.h"
#include "writers/writerForm.h"

// The files of the writer registered for format.
FileSet buildFiles(int format, std::vector<unsigned char> input = {});
FileSet buildFiles(const WriterForm &form, std::vector<unsigned char> input = {});
// The same for a test of refusals: built tells whether the prepare step and the build went
// through; their refusals and notices are in the file set's messages.
FileSet tryBuildFiles(int format, std::vector<unsigned char> input, bool &built);
FileSet tryBuildFiles(const WriterForm &form, std::vector<unsigned char> input, bool &built);

// Every file equals its golden file, and the golden folder holds no other file.
void expectGoldenFiles(const FileSet &files, const std::string &dir);
// One file against tests/writers/data/<name>.
void expectGolden(const std::string &name, const std::string &content);
std::string goldenPath(const std::string &name);

// Reading a file set back.
std::vector<std::string> fileNames(const FileSet &files);
std::string fileText(const FileSet &files, const std::string &name);  // "" when it is missing
std::vector<std::string> announcedFiles(const FileSet &files);
std::vector<int> progressPoints(const FileSet &files);
