// Text a receiver's shell sends, as a reader sees it: without the terminal's control sequences
// (colours, titles, mode switches), which shells wrap around their prompts.
#pragma once
#include <string>

// TEXT without its ESC sequences: CSI (ESC "[", parameter bytes 0x30-0x3F, intermediate bytes
// 0x20-0x2F, a final byte 0x40-0x7E), OSC (ESC "]" up to BEL or ESC "\") and any other ESC with
// the byte after it. A sequence cut off at the end of TEXT is left out whole.
std::string withoutControlSequences(const std::string &text);
