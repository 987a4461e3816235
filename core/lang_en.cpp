// The English texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// Fills the English instance of LangStruct with one text per field, using C++20 designated
// initializers. These must name the fields in the order LangStruct declares them: a field out of
// order fails to compile, and a field left out is initialized from its default member initializer
// or from an empty initializer list. Adjacent string literals join at compile time into one text,
// so tooManyFavCh99 becomes a single string with a "\r\n" line break after "(99 max)". Several
// texts are printf-style formats whose conversions decide the arguments a caller passes; for
// example, the %.*s of dvbtChannelRange takes an int length, then the characters.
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
    .dbNoAnswer = "No answer from the server within %s (%d s).",
    .dbRefused = "The connection was refused: no database server listens at that address and port, or it cannot be reached.",
    .dbTooSlow = "The server sends too slowly: the download ended after DB_DOWNLOAD_TIMEOUT seconds plus 1 s per KiB received, at most 10 times DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "A folder of the same name was there already and stays as it was. The list was written to:",
    .remoteUnchanged = "Nothing was replaced on the receiver: it keeps its old files.",
    .remoteNewFiles = "New on the receiver:",
    .remoteUnsureFiles = "Old or new (the connection ended while it was renamed):",
    .remoteOldFiles = "Still old on the receiver:",
    .nothingSent = "No file was sent.",
    .replacesInput = "The new file would replace the file it is made from; choose another name.",
    .linkToNothing = "It is a link to %s, which does not exist.",
    .linkNotReplaced = "It is a link to %s, which could not be replaced in its folder %s: %s.",
    .leftOutChFav = "%d channels and %d favourite entries were left out: their transponder or "
                    "satellite is missing from the list.",
    .leftOutTps = "%d transponders were left out: their satellite is missing from the list.",
    .leftOutFakes = "%d fake channels were left out: their transponder is missing from the list.",
    .leftOutFavEntries = "%d favourite entries were left out: their channel is not in the list.",
    .leftOutUserbouquets = "%d userbouquets were left out: a list folder holds the numbers 00 to %d of "
                           "each kind.",
    .circularAsLinear = "Circular polarisation was written as linear: right as vertical (13 V), "
                        "left as horizontal (18 V).",
    .tooManyBou = "Too many bouquets for this format.",
    .dvbtChannelRange = "The DVB-T channel %d of \"%.*s\" cannot be written in this format. (0 to %d)",
    .aliFieldFit = "A value of the list does not fit its field of the image (at 0x%zX).",
    .aliChainOut = "Unusable backup image: link %d of the chunk chain (at 0x%zX) leads outside "
                   "the image.",
    .aliTooShort = "Unusable backup image: it is too short to hold a chunk.",
    .aliNoDefaultdb = "Unusable backup image: the chunk chain holds no defaultdb chunk (03 FC) "
                      "where this format expects it (0x%zX).",
    .aliUserdbOut = "Unusable backup image: the userdb chunk (0x%zX) lies outside the image.",
    .aliNoUserdb = "Unusable backup image: no userdb chunk (04 FB) follows the defaultdb chunk "
                   "(0x%zX).",
    .aliUserdbSectors = "Unusable backup image: its userdb chunk has %d sectors; this format holds "
                        "at most %d.",
    .aliUserdbLength = "Unusable backup image: the userdb chunk length %06X is not a whole number "
                       "of sectors.",
    .aliUserdbPastEnd = "Unusable backup image: its userdb chunk runs past the end of the image.",
    .aliUserdbLink = "Unusable backup image: the userdb chunk links into itself or outside the image.",
    .aliUserMissing = "The setting %s is missing from Settings.ini: the backup holds no settings "
                      "of its own, and the receiver's factory settings written in their place "
                      "need its FTP user.",
    .aliPasswordMissing = "The setting %s is missing from Settings.ini: the backup holds no settings "
                          "of its own, and the receiver's factory settings written in their place "
                          "need its FTP password.",
    .aliUserForm = "The setting %s must hold the receiver's factory FTP user: 1 to 15 plain "
                   "characters.",
    .aliPasswordLetters = "The setting %s must hold the receiver's factory FTP password: five "
                          "lower-case letters.",
    .aliPasswordForm = "The setting %s must hold the receiver's factory FTP password: 1 to 15 "
                       "plain characters.",
    .aliSysBlockErr = "The factory system-data block could not be built.",
    .inputSizeOne = "The file is %lld bytes long; this format reads files of %zu bytes.",
    .inputSizeRange = "The file is %lld bytes long; this format reads files of %zu to %zu bytes.",
    .reportNotWritten = "The report %s could not be written.",
    .fileNotMadeAt = "The file %s could not be made: %s (at byte %zu).",
    .fileNotMadeMemory = "The file %s could not be made: its bytes do not fit in memory.",
    .faultPastEnd = "a field lies past the end of its layout",
    .faultTooBig = "a value does not fit its field",
    .faultOverlap = "one part of the file runs into the next",
    .faultUnset = "a field was left without its value",
    .jobRunning = "A download or a list writer is still running.\r\n"
                  "Wait until it has ended.",
    .emptyListRefused = "The list holds no channel: there is nothing to write.",
    .unknownListType = "The list type %d of the configuration file is not known.\r\n"
                       "Nothing has been started.",
    .unknownFormat = "The output format %d of the configuration file is not known.\r\n"
                     "Nothing has been started.",
    .longSetting = "This setting is longer than the program can hold and was not used:\r\n"
                   "%s (at most %d characters)",
    .reportIsList = "The report was not written: its file name is that of the list itself (%s).",
    .emptyDownload = "No channel matched the selection: the list is empty.",
    .listCut = "The list was cut: it holds no more %s.",
    .tablesFull = "More than the tables hold; left out: %s.",
    .rowsSat = "satellites",
    .rowsTp = "transponders",
    .rowsCh = "channels",
    .rowsChFav = "favourite memberships",
    .rowsAudio = "audio tracks",
    .rowsCas = "CA systems",
    .rowsFav = "favourite groups",
    .rowsServerSat = "server satellites",
    .rowsServerTp = "server transponders",
    .rowsCat = "categories",
    .rowsBou = "bouquets",
    .rowsNat = "nations",
    .rowsNewSat = "new satellites",
    .rowsNewZones = "new DVB-T zones",
    .excludedFull = "New favourite groups could not be excluded: the list of excluded groups is full.",
    .bouKeyRefused = "Channels of bouquets with an id of %d or more were left out: their lists "
                     "would be mixed with those of other bouquets.",
    .favKeyRefused = "Channels of favourite groups with an id of %d or more were left out: their "
                     "lists would be mixed with those of other favourite groups.",
    .leftOutTpRows = "Transponders left out with their channels, a list cannot hold their values:",
    .leftOutChRows = "Channels left out, a list cannot hold their service id:",
    .leftOutAudioRows = "Audio tracks left out, a list cannot hold their PID:",
    .andMore = "and %d more.",
    .listMayBeIncomplete = "Files on the receiver were replaced already: its channel list may be incomplete.",
    .cfgMayBeMixed = "Files on the receiver were replaced already: the plug-in's configuration "
                     "may be mixed.",
    .notReloadedStatus = "Files sent; the receiver was not reloaded.",
    .notReloaded = "The files were sent, but the receiver was not reloaded.",
    .folderOpenErr = "Cannot open the folder %s (%s).",
    .folderReadErr = "Cannot read the folder %s (%s).",
    .nothingToSend = "No file of the folder %s goes to a receiver with the folder %s; nothing "
                     "was sent.",
    .reloadTooLong = "The receiver login does not fit the reload commands; nothing sent.",
    .noRemoteFolder = "The receiver has no folder %s; nothing was changed on it.",
    .notRegularFile = "%s is not a regular file",
    .pathTooLongShort = "%s: path too long",
    .cannotCreateIn = "cannot create a file in %s (%s)",
    .cannotReplace = "cannot replace %s (%s)",
    .downloadCounts = "%d of %d files failed, %d of %d name lists failed",
    .telnetBadAddress = "the receiver address is not a dotted IPv4 address",
    .telnetNoConnection = "no telnet connection to %s:%d (%s)",
    .telnetNoPrompt = "The receiver's shell prompt did not come back within %d s of a command",
    .telnetLoginLate = "The receiver gave no shell prompt within %d s of the login",
    .telnetReadFailed = "Reading from the receiver failed (%s)",
    .telnetRefused = "The receiver refused the telnet login",
    .telnetSilent = "The receiver does not answer (no reply within %d s)",
    .telnetClosedLogin = "The receiver closed the telnet connection during the login",
    .telnetClosedEarly = "The receiver closed the telnet connection before \"exit\" was sent",
    .telnetSendFailed = "Sending to the receiver failed (%s)",
    .pluginServerUnset = "The plug-in package server is not set (%s in Settings.ini).",
    .pluginServerInvalid = "The plug-in package server %s is not valid: it takes a scheme and a host "
                           "only, such as https://packages.example.org.",
    .pluginServerLong = "The plug-in package server %s is too long for the receiver's command line.",
    .localPathLong = "The path %s is too long.",
    .remotePathLong = "The remote path %s is too long.",
    .remoteFileBroken = "%s on the receiver may be missing or incomplete.",
    .remoteFileBrokenKept = "%s on the receiver may be missing or incomplete; the whole new file is %s.",
    .remoteSizeDiffers = "The receiver holds %lld bytes of %s, not the %lld sent.",
    .telnetAsksLogin = "it asks for the login again",
    .telnetAsksPassword = "it asks for the password again",
    .telnetNotQuiet = "The receiver did not fall quiet within %d s of a command",
    .opkgNoStatus = "The receiver did not report how the installation ended",
    .opkgNotInstalled = "The receiver did not install the plug-in (opkg exit status %s)",
    .dbSlowAnswer = "The server answered too slowly: the connection was not ready in time (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "The server closed the connection.",
    .dbTooMuch = "The server sent more than a list can hold.",
    .dbNoReason = "The server's reply could not be read, and the database client gave no reason.",
    .dbOtherColumns = "The server's answer does not have the columns the query asks for.",
    .dbStrayAnswer = "The server's answer does not belong to the query.",
    .noRoundTrip = "No random number to check the server's answers with: %s",
    .cfgNotPutBack = "The new user configuration stays; the old one could not be put back:",
    .cfgTakenMeanwhile = "Another file took the user configuration's place meanwhile; the old one was not put back over it:",
    .forumUnset = "The forum's web address is not set (%s in Settings.ini).",
    .forumNotWeb = "The forum's address %s is not a web address: %s in Settings.ini takes one that begins "
                   "with http:// or https://.",
    .noWebOpener = "%s was not opened: no program that opens web addresses was found (xdg-open).",
};
