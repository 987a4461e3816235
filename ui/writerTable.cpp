#include "ui/writerTable.h"

#include "writers/text/WriteE1.h"
#include "writers/text/WriteE2.h"

// Indexed by the format value (T_cfgStruct.file); several formats share one writer, which tells
// them apart by the format value.
const LPTHREAD_START_ROUTINE writerOfFormat[FMT_COUNT] = {
    /* FMT_NDF_SD        WriteNDF */ nullptr,
    /* FMT_NDF_HD        WriteNDF */ nullptr,
    /* FMT_NDF_HD_DTT    WriteNDF_DTT */ nullptr,
    /* FMT_ENIGMA1 */ WriteE1,
    /* FMT_ENIGMA2 */ WriteE2,
    /* FMT_AZBOX_09      WriteAZbox09 */ nullptr,
    /* FMT_NEUTRINO_API3 WriteNeutrinoAPI3 */ nullptr,
    /* FMT_SB5           WriteSB5S2HD */ nullptr,
    /* FMT_S2_HD         WriteSB5S2HD */ nullptr,
    /* FMT_PVR_ST1       WriteST1 */ nullptr,
    /* FMT_PVR_JS1       WriteJS1 */ nullptr,
    /* FMT_ST4HD         WriteST4ST5 */ nullptr,
    /* FMT_ST5HD         WriteST4ST5 */ nullptr,
    /* FMT_MV300HD       WriteMV300HD */ nullptr,
    /* FMT_ALI           WriteALI */ nullptr,
    /* FMT_ALI_DTT       WriteALI_DTT */ nullptr,
    /* FMT_HNF           WriteHNF */ nullptr,
    /* FMT_NOKIA9701S    Write9701s */ nullptr,
    /* FMT_HD9090X       WriteSB5S2HD */ nullptr,
    /* FMT_AZBOX_0A      WriteAZbox0A */ nullptr,
    /* FMT_DVBVIEWER     WriteDVBViewer */ nullptr,
    /* FMT_MV200HD       WriteMV200HD */ nullptr,
    /* FMT_SPARK         WriteSpark */ nullptr,
    /* FMT_GM776         WriteGM776 */ nullptr,
    /* FMT_MV270HD       WriteMV300HD */ nullptr,
    /* FMT_FERGUS120     WriteFergus120 */ nullptr,
    /* FMT_S1HD          WriteST4ST5 */ nullptr,
    /* FMT_OPTICUM9600   WriteOpticum9600Prima */ nullptr,
    /* FMT_EXPORT_TXT    WriteTXT */ nullptr,
};
