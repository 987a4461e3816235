// The French texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// Supplies the French texts of the language table as one constant LangStruct, filled with
// designated initializers, which C++ requires in the header's declaration order; any field not
// named is value-initialized. Accented letters are single Windows-1252 bytes written as hex
// escapes, and a literal is split wherever the next letter is a hex digit, because an escape takes
// every following hex digit: "\xE9" "criture" keeps é apart from c, while "\xE9t\xE9" needs no
// split. Lines break with \r\n. Texts holding printf conversions such as %s, %d, %zu, %lld, %.*s
// or %zX need matching arguments in that order.
const LangStruct langFrench = {
    .errTitle = " Erreur",
    .warnTitle = "Attention",
    .msgTitle = "Message",
    .appError = "Erreur de l'application !",
    .cfgOpenErr = "Impossible d'ouvrir le fichier de configuration.",
    .fileOpenErr = "Impossible d'ouvrir le fichier.",
    .writing = "\xE9" "criture",
    .fileSaveErr = "Impossible d'enregistrer le fichier.",
    .loading = "Chargement",
    .memAllocErr = "Erreur d'allocation de la m\xE9moire.",
    .written = "\xE9" "crit",
    .selectOneSat = "Vous devez s\xE9lectionner au moins un satellite !",
    .saveTitle = "Enregistrer",
    .dbConnecting = "Connexion au serveur de base de donn\xE9" "es en cours. Veuillez patienter "
                    "...",
    .dbReading = "Lecture des donn\xE9" "es du serveur de base de donn\xE9" "es. Veuillez "
                 "patienter ...",
    .dbReadErr = "Erreur de lecture des donn\xE9" "es du serveur de base de donn\xE9" "es !",
    .dbReadOk = "Toutes les donn\xE9" "es ont \xE9t\xE9 lues correctement.\r\n"
                "Vous pouvez maintenant enregistrer la liste dans le format souhait\xE9.",
    .appCfgUpdated = "Toutes les donn\xE9" "es ont \xE9t\xE9 lues correctement.\r\n"
                     "Le fichier OVconfig.ovc a \xE9t\xE9 mis \xE0 jour avec succ\xE8s.",
    .oldVersion = "Ceci est une ancienne version d'Ostravell !\r\n"
                  "Visitez notre forum et t\xE9l\xE9" "chargez une nouvelle version.",
    .opCanceled = "Op\xE9ration annul\xE9" "e.",
    .fileWrittenOk = "Le fichier a \xE9t\xE9 \xE9" "crit correctement.",
    .testFavOn = "Mode de test des nouveaux groupes de favoris activ\xE9.",
    .over10000Ch = "Cette liste contient plus de 10000 cha\xEEnes.\r\n"
                   "V\xE9rifiez que votre STB accepte un tel nombre.",
    .dishPosGrp = " Position de la parabole ",
    .listTypeFSat = "Favoris comme satellites",
    .satellitesCap = " Satellites ",
    .noSatSelGrp = " Aucun satellite s\xE9lectionn\xE9 ",
    .dishSetupGrp = " Configuration de la parabole ",
    .categoriesCap = " Cat\xE9gories ",
    .bouInclLbl = "Bouquets inclus",
    .bouExclLbl = "Bouquets exclus",
    .listTypeGrp = " Type de liste ",
    .listTypeBSat = "Bouquets comme satellites",
    .listTypeCh = "Bouquets comme cha\xEEnes",
    .writeFakeChk = "\xC9" "crire les cha\xEEnes fictives ? ",
    .limitsGrp = " Limites (max) ",
    .maxFavGrpLbl = "Nb. de groupes de favoris (0=Tous) :",
    .maxBouLbl = "Nb. de bouquets (0=Tous) :",
    .maxTvLbl = "Nb. de cha\xEEnes TV (0=Toutes) :",
    .maxRadioLbl = "Nb. de cha\xEEnes radio (0=Toutes) :",
    .writeLogChk = "\xC9" "crire le fichier journal ? ",
    .tpFeedChk = "TP occasionnels ou Feed",
    .parentalChk = "Utiliser le contr\xF4le parental",
    .sortByLbl = "Trier par :",
    .sortName = "Nom",
    .sortNation = "Pays",
    .cfgFileOpenErr = "Impossible d'ouvrir le fichier de la configuration.",
    .listTypeNotAllowed = "Type de liste non autoris\xE9 pour ce format.",
    .dttAreaGrp = " Zone TNT ",
    .dttListTypeErr = "S\xE9lection TNT incompatible avec les listes Bouquets/Favoris comme "
                      "satellites",
    .switch11Warn = "Le commutateur 1.0/1.1 n'est pas pris en charge. Le port du commutateur 1.0 "
                    "sera utilis\xE9.",
    .tooManySat = "Nombre de satellites trop \xE9lev\xE9 pour ce format.",
    .tooManyTp = "Nombre de transpondeurs trop \xE9lev\xE9 pour ce format.",
    .tooManyCh = "Nombre de cha\xEEnes trop \xE9lev\xE9 pour ce format.",
    .tooManyTv = "Nombre de cha\xEEnes TV trop \xE9lev\xE9 pour ce format.",
    .tooManyRadio = "Nombre de cha\xEEnes RADIO trop \xE9lev\xE9 pour ce format.",
    .tooManyFavGrp = "Nombre de groupes de favoris trop \xE9lev\xE9 pour ce format.",
    .tooManyFavCh99 = "Nombre de cha\xEEnes favorites par groupe trop \xE9lev\xE9 pour ce format. "
                      "(99 max)\r\n"
                      "Seules les 99 premi\xE8res cha\xEEnes du groupe seront \xE9" "crites :",
    .tooManyFavCh100 = "Nombre de cha\xEEnes favorites par groupe trop \xE9lev\xE9 pour ce "
                       "format. (100 max)\r\n"
                       "Seules les 100 premi\xE8res cha\xEEnes du groupe seront \xE9" "crites :",
    .tooManyFavCh120 = "Nombre de cha\xEEnes favorites par groupe trop \xE9lev\xE9 pour ce "
                       "format. (120 max)\r\n"
                       "Seules les 120 premi\xE8res cha\xEEnes du groupe seront \xE9" "crites :",
    .favoriteCap = " Favoris ",
    .bouquetsCap = " Bouquets ",
    .useWord = "Utilisez",
    .max5000Warn = "Attention !\r\n"
                   "Pour les mod\xE8les 1500, 2000 et 2100 (non plus), le d\xE9" "codeur g\xE8re "
                   "au maximum 5000 cha\xEEnes.",
    .imageFullErr = "Il n'y a plus d'espace pour \xE9" "crire les cha\xEEnes "
                    "s\xE9lectionn\xE9" "es dans cette image de sauvegarde.\r\n"
                    "Essayez une nouvelle image de sauvegarde disposant de plus d'espace libre\r\n"
                    "ou r\xE9" "duisez le nombre de cha\xEEnes s\xE9lectionn\xE9" "es.",
    .dttFormatErr = "S\xE9lection TNT incompatible avec ce format.",
    .satParamInvalid = "Param\xE8tre du satellite non valide pour ce format",
    .tooManyFavChMax = "Nombre de cha\xEEnes favorites par groupe trop \xE9lev\xE9 pour ce "
                       "format.\r\n"
                       "Seul le nombre maximal de cha\xEEnes du groupe sera \xE9" "crit",
    .transferDone = "Transfert des fichiers termin\xE9.",
    .askReboot = "Voulez-vous red\xE9marrer le STB pour appliquer les modifications ?",
    .transferFailed = "\xC9" "chec du transfert des fichiers.",
    .ftpPutDesc = "Envoyer la liste de cha\xEEnes s\xE9lectionn\xE9" "e au d\xE9" "codeur.",
    .ftpGetDesc = "Copier la liste de cha\xEEnes du d\xE9" "codeur dans le dossier "
                  "s\xE9lectionn\xE9.",
    .pathNotManaged = "Chemin non pris en charge.",
    .sendCfgLbl = "Transf\xE9rer la configuration actuelle vers le STB",
    .sendBtn = "Envoyer",
    .installPluginLbl = "Installation d'OVE2Plugin sur le STB",
    .installBtn = "Installer",
    .chDeleted = "La cha\xEEne s\xE9lectionn\xE9" "e a \xE9t\xE9 supprim\xE9" "e.",
    .disclaimer1 = "Ce programme g\xE9n\xE8re automatiquement les listes de cha\xEEnes (settings) "
                   "des r\xE9" "cepteurs satellite.\r\n"
                   "\r\n",
    .disclaimer2 = "Les listes sont cr\xE9\xE9" "es \xE0 partir des donn\xE9" "es de notre "
                   "serveur, que ses utilisateurs tiennent \xE0 jour : elles peuvent \xEAtre "
                   "incompl\xE8tes ou contenir des erreurs.\r\n"
                   "\r\n",
    .disclaimer3 = "Le programme est gratuit et fourni tel quel, sans aucune garantie.\r\n"
                   "\r\n",
    .disclaimer4 = "Les auteurs d\xE9" "clinent toute responsabilit\xE9 pour un dommage au "
                   "r\xE9" "cepteur, une perte de donn\xE9" "es ou toute autre cons\xE9quence de "
                   "l'utilisation du programme ou des listes qu'il cr\xE9" "e.\r\n"
                   "\r\n",
    .disclaimer5 = "Avant d'envoyer une nouvelle liste \xE0 votre r\xE9" "cepteur, gardez une "
                   "copie de sauvegarde de sa liste actuelle.\r\n"
                   "\r\n",
    .disclaimer6 = "En utilisant ce programme, vous acceptez ces conditions.\r\n"
                   "\r\n",
    .exportTxtOn = "Mode \"Export TXT\" activ\xE9.",
    .exitNoSave = "La configuration a \xE9t\xE9 modifi\xE9" "e.\r\n"
                  "Quitter sans enregistrer ?",
    .dbNoAnswer = "Aucune r\xE9ponse du serveur dans le d\xE9lai %s (%d s).",
    .dbRefused = "Connexion refus\xE9" "e : aucun serveur de base de donn\xE9" "es n'\xE9" "coute \xE0 cette adresse et ce port, ou il est injoignable.",
    .dbTooSlow = "Le serveur envoie trop lentement : le t\xE9l\xE9" "chargement a \xE9t\xE9 arr\xEAt\xE9 apr\xE8s DB_DOWNLOAD_TIMEOUT secondes plus 1 s par Kio re\xE7u, au plus 10 fois DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "Un dossier du m\xEAme nom existait d\xE9j\xE0 et reste tel quel. La liste a \xE9t\xE9 \xE9" "crite dans :",
    .remoteUnchanged = "Rien n'a \xE9t\xE9 remplac\xE9 sur le r\xE9" "cepteur : il garde ses anciens fichiers.",
    .remoteNewFiles = "Nouveaux sur le r\xE9" "cepteur :",
    .remoteUnsureFiles = "Ancien ou nouveau (la connexion s'est interrompue pendant le renommage) :",
    .remoteOldFiles = "Encore anciens sur le r\xE9" "cepteur :",
    .nothingSent = "Aucun fichier n'a \xE9t\xE9 envoy\xE9.",
    .replacesInput = "Le nouveau fichier remplacerait le fichier dont il est issu ; choisissez "
                     "un autre nom.",
    .linkToNothing = "C'est un lien vers %s, qui n'existe pas.",
    .linkNotReplaced = "C'est un lien vers %s, qui n'a pas pu \xEAtre remplac\xE9 dans son dossier %s : %s.",
    .leftOutChFav = "%d cha\xEEnes et %d entr\xE9" "es de favoris ont \xE9t\xE9 omises : leur transpondeur ou "
                    "leur satellite manque dans la liste.",
    .leftOutTps = "%d transpondeurs ont \xE9t\xE9 omis : leur satellite manque dans la liste.",
    .leftOutFakes = "%d cha\xEEnes fictives ont \xE9t\xE9 omises : leur transpondeur manque dans la "
                    "liste.",
    .leftOutFavEntries = "%d entr\xE9" "es de favoris ont \xE9t\xE9 omises : leur cha\xEEne n'est pas dans la "
                         "liste.",
    .leftOutUserbouquets = "%d userbouquets ont \xE9t\xE9 omis : un dossier de liste contient les num\xE9ros 00 "
                           "\xE0 %d de chaque type.",
    .circularAsLinear = "La polarisation circulaire a \xE9t\xE9 \xE9" "crite comme lin\xE9" "aire : droite comme "
                        "verticale (13 V), gauche comme horizontale (18 V).",
    .tooManyBou = "Nombre de bouquets trop \xE9lev\xE9 pour ce format.",
    .dvbtChannelRange = "Le canal TNT %d de \"%.*s\" ne peut pas \xEAtre \xE9" "crit dans ce format. (0 \xE0 "
                        "%d)",
    .aliFieldFit = "Une valeur de la liste ne tient pas dans son champ de l'image (\xE0 0x%zX).",
    .aliChainOut = "Image de sauvegarde inutilisable : le lien %d de la cha\xEEne des chunks (\xE0 "
                   "0x%zX) m\xE8ne hors de l'image.",
    .aliTooShort = "Image de sauvegarde inutilisable : elle est trop courte pour contenir un chunk.",
    .aliNoDefaultdb = "Image de sauvegarde inutilisable : la cha\xEEne des chunks n'a pas de chunk "
                      "defaultdb (03 FC) l\xE0 o\xF9 ce format l'attend (0x%zX).",
    .aliUserdbOut = "Image de sauvegarde inutilisable : le chunk userdb (0x%zX) est hors de l'image.",
    .aliNoUserdb = "Image de sauvegarde inutilisable : aucun chunk userdb (04 FB) ne suit le "
                   "chunk defaultdb (0x%zX).",
    .aliUserdbSectors = "Image de sauvegarde inutilisable : son chunk userdb a %d secteurs ; ce "
                        "format en contient au plus %d.",
    .aliUserdbLength = "Image de sauvegarde inutilisable : la longueur %06X du chunk userdb n'est "
                       "pas un nombre entier de secteurs.",
    .aliUserdbPastEnd = "Image de sauvegarde inutilisable : son chunk userdb d\xE9passe la fin de "
                        "l'image.",
    .aliUserdbLink = "Image de sauvegarde inutilisable : le chunk userdb renvoie \xE0 lui-m\xEAme ou "
                     "hors de l'image.",
    .aliUserMissing = "Le param\xE8tre %s manque dans Settings.ini : la sauvegarde n'a pas de "
                      "r\xE9glages propres, et les r\xE9glages d'usine du r\xE9" "cepteur \xE9" "crits \xE0 leur place "
                      "exigent son utilisateur FTP.",
    .aliPasswordMissing = "Le param\xE8tre %s manque dans Settings.ini : la sauvegarde n'a pas de "
                          "r\xE9glages propres, et les r\xE9glages d'usine du r\xE9" "cepteur \xE9" "crits \xE0 leur place "
                          "exigent son mot de passe FTP.",
    .aliUserForm = "Le param\xE8tre %s doit contenir l'utilisateur FTP d'usine du r\xE9" "cepteur : 1 \xE0 "
                   "15 caract\xE8res simples.",
    .aliPasswordLetters = "Le param\xE8tre %s doit contenir le mot de passe FTP d'usine du r\xE9" "cepteur : "
                          "cinq lettres minuscules.",
    .aliPasswordForm = "Le param\xE8tre %s doit contenir le mot de passe FTP d'usine du r\xE9" "cepteur : 1 "
                       "\xE0 15 caract\xE8res simples.",
    .aliSysBlockErr = "Le bloc des donn\xE9" "es syst\xE8me d'usine n'a pas pu \xEAtre construit.",
    .inputSizeOne = "Le fichier fait %lld octets ; ce format lit des fichiers de %zu octets.",
    .inputSizeRange = "Le fichier fait %lld octets ; ce format lit des fichiers de %zu \xE0 %zu octets.",
    .reportNotWritten = "Le rapport %s n'a pas pu \xEAtre \xE9" "crit.",
    .fileNotMadeAt = "Le fichier %s n'a pas pu \xEAtre cr\xE9\xE9 : %s (\xE0 l'octet %zu).",
    .fileNotMadeMemory = "Le fichier %s n'a pas pu \xEAtre cr\xE9\xE9 : ses octets ne tiennent pas en "
                         "m\xE9moire.",
    .faultPastEnd = "un champ se trouve apr\xE8s la fin de sa structure",
    .faultTooBig = "une valeur ne tient pas dans son champ",
    .faultOverlap = "une partie du fichier empi\xE8te sur la suivante",
    .faultUnset = "un champ est rest\xE9 sans sa valeur",
    .jobRunning = "Un t\xE9l\xE9" "chargement ou une \xE9" "criture de liste est encore en "
                  "cours.\r\n"
                  "Attendez qu'il soit termin\xE9.",
    .emptyListRefused = "La liste ne contient aucune cha\xEEne : il n'y a rien \xE0 \xE9" "crire.",
    .unknownListType = "Le type de liste %d du fichier de configuration est inconnu.\r\n"
                       "Rien n'a \xE9t\xE9 lanc\xE9.",
    .unknownFormat = "Le format de sortie %d du fichier de configuration est inconnu.\r\n"
                     "Rien n'a \xE9t\xE9 lanc\xE9.",
    .longSetting = "Ce param\xE8tre est plus long que ce que le programme peut contenir et n'a "
                   "pas \xE9t\xE9 utilis\xE9 :\r\n"
                   "%s (au plus %d caract\xE8res)",
    .reportIsList = "Le rapport n'a pas \xE9t\xE9 \xE9" "crit : son nom de fichier est celui de la liste "
                    "elle-m\xEAme (%s).",
    .emptyDownload = "Aucune cha\xEEne ne correspond \xE0 la s\xE9lection : la liste est vide.",
    .listCut = "La liste a \xE9t\xE9 tronqu\xE9" "e : elle ne contient pas plus de %s.",
    .tablesFull = "Plus que ce que les tables contiennent ; omis : %s.",
    .rowsSat = "satellites",
    .rowsTp = "transpondeurs",
    .rowsCh = "cha\xEEnes",
    .rowsChFav = "appartenances aux favoris",
    .rowsAudio = "pistes audio",
    .rowsCas = "syst\xE8mes CA",
    .rowsFav = "groupes de favoris",
    .rowsServerSat = "satellites du serveur",
    .rowsServerTp = "transpondeurs du serveur",
    .rowsCat = "cat\xE9gories",
    .rowsBou = "bouquets",
    .rowsNat = "nations",
    .rowsNewSat = "nouveaux satellites",
    .rowsNewZones = "nouvelles zones TNT",
    .excludedFull = "Les nouveaux groupes de favoris n'ont pas pu \xEAtre exclus : la liste des "
                    "groupes exclus est pleine.",
    .bouKeyRefused = "Les cha\xEEnes des bouquets d'un id de %d ou plus ont \xE9t\xE9 omises : leurs "
                     "listes seraient m\xEAl\xE9" "es \xE0 celles d'autres bouquets.",
    .favKeyRefused = "Les cha\xEEnes des groupes de favoris d'un id de %d ou plus ont \xE9t\xE9 omises : "
                     "leurs listes seraient m\xEAl\xE9" "es \xE0 celles d'autres groupes de favoris.",
    .leftOutTpRows = "Transpondeurs omis avec leurs cha\xEEnes, une liste ne peut pas contenir "
                     "leurs valeurs :",
    .leftOutChRows = "Cha\xEEnes omises, une liste ne peut pas contenir leur service id :",
    .leftOutAudioRows = "Pistes audio omises, une liste ne peut pas contenir leur PID :",
    .andMore = "et %d de plus.",
    .listMayBeIncomplete = "Des fichiers du r\xE9" "cepteur ont d\xE9j\xE0 \xE9t\xE9 remplac\xE9s : sa liste de cha\xEEnes "
                           "peut \xEAtre incompl\xE8te.",
    .cfgMayBeMixed = "Des fichiers du r\xE9" "cepteur ont d\xE9j\xE0 \xE9t\xE9 remplac\xE9s : la configuration du "
                     "plug-in peut \xEAtre m\xE9lang\xE9" "e.",
    .notReloadedStatus = "Fichiers envoy\xE9s ; le r\xE9" "cepteur n'a pas \xE9t\xE9 recharg\xE9.",
    .notReloaded = "Les fichiers ont \xE9t\xE9 envoy\xE9s, mais le r\xE9" "cepteur n'a pas \xE9t\xE9 "
                   "recharg\xE9.",
    .folderOpenErr = "Impossible d'ouvrir le dossier %s (%s).",
    .folderReadErr = "Impossible de lire le dossier %s (%s).",
    .nothingToSend = "Aucun fichier du dossier %s ne va \xE0 un r\xE9" "cepteur avec le dossier %s ; rien "
                     "n'a \xE9t\xE9 envoy\xE9.",
    .reloadTooLong = "L'identifiant du r\xE9" "cepteur ne tient pas dans les commandes de rechargement "
                     "; rien n'a \xE9t\xE9 envoy\xE9.",
    .noRemoteFolder = "Le r\xE9" "cepteur n'a pas de dossier %s ; rien n'y a \xE9t\xE9 modifi\xE9.",
    .notRegularFile = "%s n'est pas un fichier ordinaire",
    .pathTooLongShort = "%s : chemin trop long",
    .cannotCreateIn = "impossible de cr\xE9" "er un fichier dans %s (%s)",
    .cannotReplace = "impossible de remplacer %s (%s)",
    .downloadCounts = "%d fichiers sur %d en \xE9" "chec, %d listes de noms sur %d en \xE9" "chec",
    .telnetBadAddress = "l'adresse du r\xE9" "cepteur n'est pas une adresse IPv4 point\xE9" "e",
    .telnetNoConnection = "aucune connexion telnet \xE0 %s:%d (%s)",
    .telnetNoPrompt = "L'invite du shell du r\xE9" "cepteur n'est pas revenue dans les %d s suivant une "
                      "commande",
    .telnetLoginLate = "Le r\xE9" "cepteur n'a donn\xE9 aucune invite du shell dans les %d s suivant la "
                       "connexion",
    .telnetReadFailed = "\xC9" "chec de la lecture depuis le r\xE9" "cepteur (%s)",
    .telnetRefused = "Le r\xE9" "cepteur a refus\xE9 la connexion telnet",
    .telnetSilent = "Le r\xE9" "cepteur ne r\xE9pond pas (aucune r\xE9ponse dans les %d s)",
    .telnetClosedLogin = "Le r\xE9" "cepteur a ferm\xE9 la connexion telnet pendant la connexion",
    .telnetClosedEarly = "Le r\xE9" "cepteur a ferm\xE9 la connexion telnet avant l'envoi de \"exit\"",
    .telnetSendFailed = "\xC9" "chec de l'envoi au r\xE9" "cepteur (%s)",
    .pluginServerUnset = "Le serveur de paquets du plug-in n'est pas d\xE9" "fini (%s dans Settings.ini).",
    .pluginServerInvalid = "Le serveur de paquets du plug-in %s n'est pas valide : il ne prend qu'un "
                           "sch\xE9ma et un h\xF4te, comme https://packages.example.org.",
    .pluginServerLong = "Le serveur de paquets du plug-in %s est trop long pour la ligne de "
                        "commande du r\xE9" "cepteur.",
    .localPathLong = "Le chemin %s est trop long.",
    .remotePathLong = "Le chemin distant %s est trop long.",
    .remoteFileBroken = "%s sur le r\xE9" "cepteur peut manquer ou \xEAtre incomplet.",
    .remoteFileBrokenKept = "%s sur le r\xE9" "cepteur peut manquer ou \xEAtre incomplet ; le nouveau fichier "
                            "entier est %s.",
    .remoteSizeDiffers = "Le r\xE9" "cepteur a %lld octets de %s, et non les %lld envoy\xE9s.",
    .telnetAsksLogin = "il redemande l'identifiant",
    .telnetAsksPassword = "il redemande le mot de passe",
    .telnetNotQuiet = "Le r\xE9" "cepteur ne s'est pas tu dans les %d s suivant une commande",
    .opkgNoStatus = "Le r\xE9" "cepteur n'a pas indiqu\xE9 comment l'installation s'est termin\xE9" "e",
    .opkgNotInstalled = "Le r\xE9" "cepteur n'a pas install\xE9 le plug-in (code de sortie d'opkg %s)",
    .dbSlowAnswer = "Le serveur a r\xE9pondu trop lentement : la connexion n'\xE9tait pas pr\xEAte \xE0 temps (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "Le serveur a ferm\xE9 la connexion.",
    .dbTooMuch = "Le serveur a envoy\xE9 plus qu'une liste ne peut contenir.",
    .dbNoReason = "Impossible de lire la r\xE9ponse du serveur, et le client de la base de donn\xE9" "es n'en a pas donn\xE9 la raison.",
    .dbOtherColumns = "La r\xE9ponse du serveur n'a pas les colonnes demand\xE9" "es par la requ\xEAte.",
    .dbStrayAnswer = "La r\xE9ponse du serveur n'appartient pas \xE0 la requ\xEAte.",
    .noRoundTrip = "Aucun nombre al\xE9" "atoire pour v\xE9rifier les r\xE9ponses du serveur : %s",
    .cfgNotPutBack = "La nouvelle configuration utilisateur reste ; l'ancienne n'a pas pu \xEAtre remise en place :",
    .cfgTakenMeanwhile = "Un autre fichier a pris entre-temps la place de la configuration utilisateur ; l'ancienne "
                         "n'a pas \xE9t\xE9 remise par-dessus :",
    .forumUnset = "L'adresse web du forum n'est pas d\xE9" "finie (%s dans Settings.ini).",
    .forumNotWeb = "L'adresse du forum %s n'est pas une adresse web : %s dans Settings.ini en attend une qui "
                   "commence par http:// ou https://.",
    .noWebOpener = "%s n'a pas \xE9t\xE9 ouvert : aucun programme qui ouvre les adresses web n'a \xE9t\xE9 trouv\xE9 "
                   "(xdg-open).",
};
