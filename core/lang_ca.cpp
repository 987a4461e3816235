// The Catalan texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

const LangStruct langCatalan = {
    .errTitle = " Error",
    .warnTitle = "Advert\xE8ncia",
    .msgTitle = "Missatge",
    .appError = "Error de l'aplicaci\xF3!",
    .cfgOpenErr = "No es pot obrir el fitxer de configuraci\xF3.",
    .fileOpenErr = "No es pot obrir el fitxer.",
    .writing = "Escrivint",
    .fileSaveErr = "No es pot desar el fitxer.",
    .loading = "Carregant",
    .memAllocErr = "Error d'assignaci\xF3 de mem\xF2ria.",
    .written = "Escrit",
    .selectOneSat = "Heu de seleccionar almenys un sat\xE8l\xB7lit!",
    .saveTitle = "Desa",
    .dbConnecting = "Connexi\xF3 amb el servidor de base de dades en curs. Espereu ...",
    .dbReading = "Lectura de les dades del servidor de base de dades. Espereu ...",
    .dbReadErr = "Error en llegir les dades del servidor de base de dades!",
    .dbReadOk = "Totes les dades s'han llegit correctament.\r\n"
                "Ara podeu desar la llista en el format desitjat.",
    .appCfgUpdated = "Totes les dades s'han llegit correctament.\r\n"
                     "El fitxer OVconfig.ovc s'ha actualitzat correctament.",
    .oldVersion = "Aquesta \xE9s una versi\xF3 antiga d'Ostravell!\r\n"
                  "Visiteu el nostre f\xF2rum i descarregueu una versi\xF3 nova.",
    .opCanceled = "Operaci\xF3 cancel\xB7lada.",
    .fileWrittenOk = "El fitxer s'ha escrit correctament.",
    .testFavOn = "Mode de prova dels grups de preferits nous activat.",
    .over10000Ch = "Aquesta llista cont\xE9 m\xE9s de 10000 canals.\r\n"
                   "Comproveu que el vostre STB admet tants canals.",
    .dishPosGrp = " Posici\xF3 de l'antena ",
    .listTypeFSat = "Preferits com a sat\xE8l\xB7lits",
    .satellitesCap = " Sat\xE8l\xB7lits ",
    .noSatSelGrp = " Cap sat\xE8l\xB7lit seleccionat ",
    .dishSetupGrp = " Configuraci\xF3 de l'antena ",
    .categoriesCap = " Categories ",
    .bouInclLbl = "Bouquets inclosos",
    .bouExclLbl = "Bouquets exclosos",
    .listTypeGrp = " Tipus de llista ",
    .listTypeBSat = "Bouquets com a sat\xE8l\xB7lits",
    .listTypeCh = "Bouquets com a canals",
    .writeFakeChk = "Voleu escriure canals ficticis? ",
    .limitsGrp = " L\xEDmits (m\xE0x.) ",
    .maxFavGrpLbl = "N\xFAm. de grups de preferits (0=Tots):",
    .maxBouLbl = "N\xFAm. de bouquets (0=Tots):",
    .maxTvLbl = "N\xFAm. de canals de TV (0=Tots):",
    .maxRadioLbl = "N\xFAm. de canals de r\xE0" "dio (0=Tots):",
    .writeLogChk = "Voleu escriure el fitxer de registre? ",
    .tpFeedChk = "TP ocasionals o Feed",
    .parentalChk = "Utilitza el control parental",
    .sortByLbl = "Ordena per:",
    .sortName = "Nom",
    .sortNation = "Pa\xEDs",
    .cfgFileOpenErr = "No es pot obrir el fitxer de la configuraci\xF3.",
    .listTypeNotAllowed = "Tipus de llista no perm\xE8s per a aquest format.",
    .dttAreaGrp = " Zona TDT ",
    .dttListTypeErr = "Selecci\xF3 TDT incompatible amb les llistes Bouquets/Preferits com a "
                      "sat\xE8l\xB7lits",
    .switch11Warn = "El commutador 1.0/1.1 no \xE9s compatible. S'utilitzar\xE0 el port del "
                    "commutador 1.0.",
    .tooManySat = "Nombre excessiu de sat\xE8l\xB7lits per a aquest format.",
    .tooManyTp = "Nombre excessiu de transponedors per a aquest format.",
    .tooManyCh = "Nombre excessiu de canals per a aquest format.",
    .tooManyTv = "Nombre excessiu de canals de TV per a aquest format.",
    .tooManyRadio = "Nombre excessiu de canals de R\xC0" "DIO per a aquest format.",
    .tooManyFavGrp = "Nombre excessiu de grups de preferits per a aquest format.",
    .tooManyFavCh99 = "Nombre excessiu de canals preferits per grup per a aquest format. (m\xE0x. "
                      "99)\r\n"
                      "Nom\xE9s s'escriuran els primers 99 canals del grup:",
    .tooManyFavCh100 = "Nombre excessiu de canals preferits per grup per a aquest format. "
                       "(m\xE0x. 100)\r\n"
                       "Nom\xE9s s'escriuran els primers 100 canals del grup:",
    .tooManyFavCh120 = "Nombre excessiu de canals preferits per grup per a aquest format. "
                       "(m\xE0x. 120)\r\n"
                       "Nom\xE9s s'escriuran els primers 120 canals del grup:",
    .favoriteCap = " Preferits ",
    .bouquetsCap = " Bouquets ",
    .useWord = "Utilitzeu",
    .max5000Warn = "Atenci\xF3!\r\n"
                   "En els models 1500, 2000 i 2100 (no plus) el nombre m\xE0xim de canals que "
                   "admet el descodificador \xE9s 5000.",
    .imageFullErr = "No queda espai per escriure els canals seleccionats en aquesta imatge de "
                    "c\xF2pia de seguretat.\r\n"
                    "Proveu amb una imatge de c\xF2pia de seguretat nova que tingui m\xE9s espai "
                    "disponible\r\n"
                    "o redu\xEFu el nombre de canals seleccionats.",
    .dttFormatErr = "Selecci\xF3 TDT incompatible amb aquest format.",
    .satParamInvalid = "Par\xE0metre del sat\xE8l\xB7lit no v\xE0lid per a aquest format",
    .tooManyFavChMax = "Nombre excessiu de canals preferits per grup per a aquest format.\r\n"
                       "Nom\xE9s s'escriur\xE0 el nombre m\xE0xim de canals del grup",
    .transferDone = "Transfer\xE8ncia de fitxers completada.",
    .askReboot = "Voleu reiniciar l'STB perqu\xE8 els canvis tinguin efecte?",
    .transferFailed = "Error en la transfer\xE8ncia de fitxers.",
    .ftpPutDesc = "Envia la llista de canals seleccionada al descodificador.",
    .ftpGetDesc = "Copia la llista de canals del descodificador a la carpeta seleccionada.",
    .pathNotManaged = "Cam\xED no adm\xE8s.",
    .sendCfgLbl = "Transfereix la configuraci\xF3 actual a l'STB",
    .sendBtn = "Envia",
    .installPluginLbl = "Instal\xB7laci\xF3 d'OVE2Plugin a l'STB",
    .installBtn = "Instal\xB7la",
    .chDeleted = "El canal seleccionat s'ha eliminat.",
    .disclaimer1 = "Aquest programa genera autom\xE0ticament les llistes de canals (settings) "
                   "dels receptors de sat\xE8l\xB7lit.\r\n"
                   "\r\n",
    .disclaimer2 = "Les llistes es creen amb les dades del nostre servidor, que els seus usuaris "
                   "mantenen al dia: poden ser incompletes o contenir errors.\r\n"
                   "\r\n",
    .disclaimer3 = "El programa \xE9s gratu\xEFt i s'ofereix tal com \xE9s, sense cap "
                   "garantia.\r\n"
                   "\r\n",
    .disclaimer4 = "Els autors no es fan responsables de cap dany al receptor, de la p\xE8rdua de "
                   "dades ni de cap altra conseq\xFC\xE8ncia de l'\xFAs del programa o de les "
                   "llistes que crea.\r\n"
                   "\r\n",
    .disclaimer5 = "Abans d'enviar una llista nova al receptor, deseu una c\xF2pia de seguretat "
                   "de la llista que t\xE9 ara.\r\n"
                   "\r\n",
    .disclaimer6 = "En utilitzar aquest programa accepteu aquestes condicions.\r\n"
                   "\r\n",
    .exportTxtOn = "Mode \"Export TXT\" activat.",
    .exitNoSave = "La configuraci\xF3 s'ha modificat.\r\n"
                  "Voleu sortir sense desar?",
    .dbNoAnswer = "Cap resposta del servidor dins de DB_CONNECT_TIMEOUT",
    .dbRefused = "Connexi\xF3 rebutjada: cap servidor de base de dades escolta en aquesta adre\xE7" "a i port, o no s'hi pot arribar.",
    .dbTooSlow = "El servidor envia massa a poc a poc: la desc\xE0rrega ha acabat despr\xE9s de DB_DOWNLOAD_TIMEOUT segons m\xE9s 1 s per KiB rebut.",
    .folderBeside = "Ja hi havia una carpeta amb el mateix nom i es queda tal com era. La llista s'ha escrit a:",
    .remoteUnchanged = "No s'ha substitu\xEFt res al receptor: conserva els seus fitxers anteriors.",
    .remoteNewFiles = "Nous al receptor:",
    .remoteUnsureFiles = "Antic o nou (la connexi\xF3 es va tallar durant el canvi de nom):",
    .remoteOldFiles = "Encara antics al receptor:",
    .nothingSent = "No s'ha enviat cap fitxer.",
};
