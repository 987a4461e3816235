// The pictures of the icon library, 16 x 16 pixels each, one character per pixel: resource 0 is
// the window icon, resources 1 to 12 the tree images 0 to 11 of the list preview.
#pragma once
#include <cstdint>

constexpr int ICON_SIZE = 16;
constexpr int ICON_COUNT = 13;

// Colours by picture character as 0xAARRGGBB; '.' is transparent.
struct PaletteEntry {
  char key;
  uint32_t argb;
};
inline constexpr PaletteEntry iconPalette[] = {
    {'.', 0x00000000}, {'k', 0xFF000000}, {'w', 0xFFFFFFFF}, {'g', 0xFFB0B0B0},
    {'G', 0xFF606060}, {'r', 0xFFD02020}, {'n', 0xFF20A040}, {'y', 0xFFF0D020},
    {'b', 0xFF3070D0}, {'B', 0xFF103080}, {'l', 0xFF90C0F0}, {'o', 0xFFF09030},
};

// Screens and folders take their colour from the picture: green free, red coded.
inline constexpr const char *iconPictures[ICON_COUNT][ICON_SIZE] = {
    {// 0: the window icon, a dish receiving a signal
     "................", "..kk............", ".kwwk.......r...", ".kwwwk.....r....",
     ".kwwwwk...r..r..", "..kwwwwk.r..r...", "..kwwwwwk..r....", "...kwwwwwk......",
     "....kwwwwwk.....", ".....kwwwwk.....", "......kkkkk.....", ".......kk.......",
     "......kkkk......", ".....kkkkkk.....", "................", "................"},
    {// 1: satellite
     "................", ".......k........", ".......k........", "......ggg.......",
     "BBBB.ggggg.BBBB.", "BlBl.gwwgg.BlBl.", "BBBBkgwwggkBBBB.", "BlBl.ggggg.BlBl.",
     "BBBB.ggggg.BBBB.", "......ggg.......", ".......k........", "......kkk.......",
     "................", "................", "................", "................"},
    {// 2: DVB-T zone, a roof aerial
     "................", ".k.....k.....k..", ".k.....k.....k..", ".kkkkkkkkkkkkk..",
     ".......k........", "...k...k...k....", "...kkkkkkkkk....", ".......k........",
     ".....k.k.k......", ".....kkkkk......", ".......k........", ".......k........",
     ".......k........", "......kkk.......", ".....kkkkk......", "................"},
    {// 3: TV channel, free
     "................", "....k.....k.....", ".....k...k......", "......k.k.......",
     ".kkkkkkkkkkkkkk.", ".kGGGGGGGGGGGGk.", ".kGnnnnnnnnnGGk.", ".kGnnnnnnnnnGrk.",
     ".kGnnnnnnnnnGGk.", ".kGnnnnnnnnnGgk.", ".kGnnnnnnnnnGGk.", ".kGGGGGGGGGGGGk.",
     ".kkkkkkkkkkkkkk.", "...kk......kk...", "................", "................"},
    {// 4: TV channel, coded
     "................", "....k.....k.....", ".....k...k......", "......k.k.......",
     ".kkkkkkkkkkkkkk.", ".kGGGGGGGGGGGGk.", ".kGrrrrrrrrrGGk.", ".kGrrrrrrrrrGrk.",
     ".kGrrrrrrrrrGGk.", ".kGrrrrrrrrrGgk.", ".kGrrrrrrrrrGGk.", ".kGGGGGGGGGGGGk.",
     ".kkkkkkkkkkkkkk.", "...kk......kk...", "................", "................"},
    {// 5: HD TV channel, free
     "................", "kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnnnk", "knwnnwnwwwnnnnnk",
     "knwnnwnwnnwnnnnk", "knwwwwnwnnwnnnnk", "knwnnwnwnnwnnnnk", "knwnnwnwwwnnnnnk",
     "knnnnnnnnnnnnnnk", "knnnnnnnnnnnnnnk", "kkkkkkkkkkkkkkkk", "......kkkk......",
     "....kkkkkkkk....", "................", "................", "................"},
    {// 6: HD TV channel, coded
     "................", "kkkkkkkkkkkkkkkk", "krrrrrrrrrrrrrrk", "krwrrwrwwwrrrrrk",
     "krwrrwrwrrwrrrrk", "krwwwwrwrrwrrrrk", "krwrrwrwrrwrrrrk", "krwrrwrwwwrrrrrk",
     "krrrrrrrrrrrrrrk", "krrrrrrrrrrrrrrk", "kkkkkkkkkkkkkkkk", "......kkkk......",
     "....kkkkkkkk....", "................", "................", "................"},
    {// 7: radio channel, free
     "................", "............k...", "...........k....", "..........k.....",
     ".........k......", ".kkkkkkkkkkkkkk.", ".knnnnnnnnnnnnk.", ".knkkkkknngggnk.",
     ".knkgkgknngggnk.", ".knkkkkknnnnnnk.", ".knkgkgknnwnwnk.", ".knkkkkknnnnnnk.",
     ".knnnnnnnnnnnnk.", ".kkkkkkkkkkkkkk.", "................", "................"},
    {// 8: radio channel, coded
     "................", "............k...", "...........k....", "..........k.....",
     ".........k......", ".kkkkkkkkkkkkkk.", ".krrrrrrrrrrrrk.", ".krkkkkkrrgggrk.",
     ".krkgkgkrrgggrk.", ".krkkkkkrrrrrrk.", ".krkgkgkrrwrwrk.", ".krkkkkkrrrrrrk.",
     ".krrrrrrrrrrrrk.", ".kkkkkkkkkkkkkk.", "................", "................"},
    {// 9: bouquet group of a list with fake channels, a yellow folder
     "................", "................", ".kkkkk..........", ".kyyyyk.........",
     ".kyyyyykkkkkkkk.", ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", ".kyyyyyyyyyyyyk.",
     ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.",
     ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", "................", "................"},
    {// 10: favourite group, a star
     "................", ".......kk.......", "......kyyk......", "......kyyk......",
     ".....kyyyyk.....", "kkkkkyyyyyykkkkk", "kyyyyyyyyyyyyyyk", ".kyyyyyyyyyyyyk.",
     "..kyyyyyyyyyyk..", "...kyyyyyyyyk...", "...kyyyyyyyyk...", "..kyyyykkyyyyk..",
     "..kyyykk.kyyyk..", ".kyyykk...kyyyk.", ".kkkk......kkkk.", "................"},
    {// 11: bouquet, a blue folder
     "................", "................", ".kkkkk..........", ".kbbbbk.........",
     ".kbbbbbkkkkkkkk.", ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.", ".kllllllllllllk.",
     ".kllllllllllllk.", ".kllllllllllllk.", ".kllllllllllllk.", ".kllllllllllllk.",
     ".kllllllllllllk.", ".kkkkkkkkkkkkkk.", "................", "................"},
    {// 12: category, a tag
     "................", ".kkkkkkk........", ".kooooook.......", ".koookoook......",
     ".kookwkoook.....", ".koookoooook....", ".koooooooooook..", ".kooooooooooook.",
     "..koooooooooook.", "...kooooooooook.", "....koooooooook.", ".....koooooook..",
     "......kooooook..", ".......kooook...", "........kkkk....", "................"},
};
