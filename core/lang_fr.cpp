// The French texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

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
    .dbNoAnswer = "Aucune r\xE9ponse du serveur dans le d\xE9lai DB_CONNECT_TIMEOUT",
    .dbRefused = "Connexion refus\xE9" "e : aucun serveur de base de donn\xE9" "es n'\xE9" "coute \xE0 cette adresse et ce port, ou il est injoignable.",
    .dbTooSlow = "Le serveur envoie trop lentement : le t\xE9l\xE9" "chargement a \xE9t\xE9 arr\xEAt\xE9 apr\xE8s DB_DOWNLOAD_TIMEOUT secondes plus 1 s par Kio re\xE7u.",
    .folderBeside = "Un dossier du m\xEAme nom existait d\xE9j\xE0 et reste tel quel. La liste a \xE9t\xE9 \xE9" "crite dans :",
    .remoteUnchanged = "Rien n'a \xE9t\xE9 remplac\xE9 sur le r\xE9" "cepteur : il garde ses anciens fichiers.",
    .remoteNewFiles = "Nouveaux sur le r\xE9" "cepteur :",
    .remoteUnsureFiles = "Ancien ou nouveau (la connexion s'est interrompue pendant le renommage) :",
    .remoteOldFiles = "Encore anciens sur le r\xE9" "cepteur :",
    .nothingSent = "Aucun fichier n'a \xE9t\xE9 envoy\xE9.",
};
