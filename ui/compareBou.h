// Comparators of bouquet records for qsort: by bouquet name, by nation name, byte by byte as
// unsigned character codes.
#pragma once

int compareBouByName(const void *a, const void *b);
int compareBouByNation(const void *a, const void *b);
