// The English texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

const LangStruct langEnglish = {
    .errTitle = " Error",
    .warnTitle = "Warning",
    .msgTitle = "Message",
    .appError = "Application Error!",
    .cfgOpenErr = "Unable to open config file.",
    .fileOpenErr = "Unable to open file.",
    .writing = "Writing",
    .fileSaveErr = "Unable to save file.",
    .loading = "Loading",
    .memAllocErr = "Memory allocation Error.",
    .written = "Written",
    .selectOneSat = "You must select at least one satellite!",
    .saveTitle = "Save",
    .dbConnecting = "Connection to the Database Server in progress. Please wait ...",
    .dbReading = "Reading data from the Database Server. Please wait ...",
    .dbReadErr = "Error reading data from the Database Server!",
    .dbReadOk = "All data were read correctly.\r\n"
                "You can now save the list in the desired format.",
    .appCfgUpdated = "All data were read correctly.\r\n"
                     "The OVconfig.ovc file has been successfully updated.",
    .oldVersion = "This is one old version of Ostravell!\r\n"
                  "Visit our Forum and download a new version.",
    .opCanceled = "Operation canceled.",
    .fileWrittenOk = "The file was written correctly.",
    .testFavOn = "Methods of testing new favorite groups enabled.",
    .over10000Ch = "This list contains more than 10000 channels.\r\n"
                   "Check that your STB supports this condition.",
    .dishPosGrp = " Dish Position ",
    .listTypeFSat = "Favorites such as satellites",
    .satellitesCap = " Satellites ",
    .noSatSelGrp = " No satellite selected ",
    .dishSetupGrp = " Dish Setup ",
    .categoriesCap = " Categories ",
    .bouInclLbl = "Included Bouquets",
    .bouExclLbl = "Excluded Bouquets",
    .listTypeGrp = " List Type ",
    .listTypeBSat = "Bouquet as Satellites",
    .listTypeCh = "Bouquet as Channels",
    .writeFakeChk = "Write fake channels? ",
    .limitsGrp = " Limits (max) ",
    .maxFavGrpLbl = "Nr. Favorites Groups (0=All):",
    .maxBouLbl = "Nr. Bouquet (0=All):",
    .maxTvLbl = "Nr. Tv Channels (0=All):",
    .maxRadioLbl = "Nr. Radio Channels (0=All):",
    .writeLogChk = "Write the log file? ",
    .tpFeedChk = "TP occasional or Feed",
    .parentalChk = "Use the Parental Control",
    .sortByLbl = "Sort By:",
    .sortName = "Name",
    .sortNation = "Nation",
    .cfgFileOpenErr = "Unable to open the configuration file.",
    .listTypeNotAllowed = "List Type not allowed for this format.",
    .dttAreaGrp = " DTT Area ",
    .dttListTypeErr = "Incompatibility Selection DTT with Bouquet/Favorites as satellites lists",
    .switch11Warn = "Switch 1.0/1.1 is not supported. Will use the Switch 1.0 port.",
    .tooManySat = "Excessive number of satellites for this format.",
    .tooManyTp = "Excessive number of transponders for this format.",
    .tooManyCh = "Excessive number of channels for this format.",
    .tooManyTv = "Excessive number of TV channels for this format.",
    .tooManyRadio = "Excessive number of RADIO channels for this format.",
    .tooManyFavGrp = "Excessive number of favorite groups for this format.",
    .tooManyFavCh99 = "Excessive number of favorite channels per group for this format. (99 "
                      "max)\r\n"
                      "Will be written to the first 99 channels of the group:",
    .tooManyFavCh100 = "Excessive number of favorite channels per group for this format. (100 "
                       "max)\r\n"
                       "Will be written to the first 100 channels of the group:",
    .tooManyFavCh120 = "Excessive number of favorite channels per group for this format. (120 "
                       "max)\r\n"
                       "Will be written to the first 120 channels of the group:",
    .favoriteCap = " Favorite ",
    .bouquetsCap = " Bouquets ",
    .useWord = "Use",
    .max5000Warn = "Warning!\r\n"
                   "For models: 1500, 2000 and 2100 (non plus) the maximum number of channels "
                   "handled by the decoder is 5000.",
    .imageFullErr = "No more space left to write the selected channel on this backup image.\r\n"
                    "Please try using a new backup image with more space available\r\n"
                    "or lowering the number of selected channels.",
    .dttFormatErr = "Incompatibility Selection DTT for this format.",
    .satParamInvalid = "Satellite parameter not valid for this format",
    .tooManyFavChMax = "Excessive number of favorite channels per group for this format.\r\n"
                       "Will be written to the max number channels of the group",
    .transferDone = "File transfer completed.",
    .askReboot = "Do you want to reboot the STB to make operational changes?",
    .transferFailed = "File transfer failed.",
    .ftpPutDesc = "Send the selected channel list to the decoder.",
    .ftpGetDesc = "Copy the list of channel of the decoder in the selected folder.",
    .pathNotManaged = "Path not managed.",
    .sendCfgLbl = "Transfer the current configuration on the STB",
    .sendBtn = "Send",
    .installPluginLbl = "Installing OVE2Plugin on the STB",
    .installBtn = "Install",
    .chDeleted = "The selected channel has been deleted.",
    .disclaimer1 = "This program automatically generates lists channels (settings) for satellite "
                   "receivers.\r\n"
                   "\r\n",
    .disclaimer2 = "The lists are built from the data of our database server, which its users "
                   "keep up to date: they may be incomplete or contain errors.\r\n"
                   "\r\n",
    .disclaimer3 = "The program is free and is provided as it is, without any warranty.\r\n"
                   "\r\n",
    .disclaimer4 = "The authors are not liable for any damage to the receiver, for lost data or "
                   "for any other consequence of using the program or the lists it writes.\r\n"
                   "\r\n",
    .disclaimer5 = "Before you send a new list to your receiver, keep a backup copy of the list "
                   "it holds now.\r\n"
                   "\r\n",
    .disclaimer6 = "By using this program you accept these terms.\r\n"
                   "\r\n",
    .exportTxtOn = "Mode \"Export TXT\" activated.",
    .exitNoSave = "The configuration has been changed.\r\n"
                  "Exit without saving?",
    .dbNoAnswer = "No answer from the server within DB_CONNECT_TIMEOUT",
    .dbRefused = "The connection was refused: no database server listens at that address and port, or it cannot be reached.",
    .dbTooSlow = "The server sends too slowly: the download ended after DB_DOWNLOAD_TIMEOUT seconds plus 1 s per KiB received.",
    .folderBeside = "A folder of the same name was there already and stays as it was. The list was written to:",
    .remoteUnchanged = "Nothing was replaced on the receiver: it keeps its old files.",
    .remoteNewFiles = "New on the receiver:",
    .remoteUnsureFiles = "Old or new (the connection ended while it was renamed):",
    .remoteOldFiles = "Still old on the receiver:",
    .nothingSent = "No file was sent.",
};
