// Every record the download keeps, field by field as text: the list tables from index 1 to their
// count (each channel's audio tracks and CA systems to theirs), the server's satellites and
// transponders and the counters. Two downloads that kept the same list give the same text, whatever
// the slots held before and past each field's end.
#pragma once
#include <string>

std::string listText();
