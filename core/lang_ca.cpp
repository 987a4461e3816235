// The Catalan texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// The Catalan table, filled by designated initializers. C++20 requires these to follow the member
// order of LangStruct, so a new field goes at the same place in every language table. A hex escape
// takes every hex digit that follows it, so a literal is split where an accented letter is
// followed by one of a to f. For example, "r\xE0" "dio" keeps d out of the escape, which as
// "\xE0dio" would read \xE0d. Adjacent literals join into one string, and \r\n breaks the lines of
// a message. The %d, %s, %zu, %lld, %zX and %.*s conversions match the German table's field for
// field and in order.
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
    .dbNoAnswer = "Cap resposta del servidor dins de %s (%d s).",
    .dbRefused = "Connexi\xF3 rebutjada: cap servidor de base de dades escolta en aquesta adre\xE7" "a i port, o no s'hi pot arribar.",
    .dbTooSlow = "El servidor envia massa a poc a poc: la desc\xE0rrega ha acabat despr\xE9s de DB_DOWNLOAD_TIMEOUT segons m\xE9s 1 s per KiB rebut, com a m\xE0xim 10 vegades DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "Ja hi havia una carpeta amb el mateix nom i es queda tal com era. La llista s'ha escrit a:",
    .remoteUnchanged = "No s'ha substitu\xEFt res al receptor: conserva els seus fitxers anteriors.",
    .remoteNewFiles = "Nous al receptor:",
    .remoteUnsureFiles = "Antic o nou (la connexi\xF3 es va tallar durant el canvi de nom):",
    .remoteOldFiles = "Encara antics al receptor:",
    .nothingSent = "No s'ha enviat cap fitxer.",
    .replacesInput = "El nou fitxer substituiria el fitxer del qual es crea; trieu un altre nom.",
    .linkToNothing = "\xC9s un enlla\xE7 a %s, que no existeix.",
    .linkNotReplaced = "\xC9s un enlla\xE7 a %s, que no s'ha pogut substituir a la seva carpeta %s: %s.",
    .leftOutChFav = "S'han om\xE8s %d canals i %d entrades de preferits: el seu transponedor o "
                    "sat\xE8l\xB7lit no \xE9s a la llista.",
    .leftOutTps = "S'han om\xE8s %d transponedors: el seu sat\xE8l\xB7lit no \xE9s a la llista.",
    .leftOutFakes = "S'han om\xE8s %d canals ficticis: el seu transponedor no \xE9s a la llista.",
    .leftOutFavEntries = "S'han om\xE8s %d entrades de preferits: el seu canal no \xE9s a la llista.",
    .leftOutUserbouquets = "S'han om\xE8s %d userbouquets: una carpeta de llista cont\xE9 els n\xFAmeros 00 a "
                           "%d de cada tipus.",
    .circularAsLinear = "La polaritzaci\xF3 circular s'ha escrit com a lineal: dreta com a vertical "
                        "(13 V), esquerra com a horitzontal (18 V).",
    .tooManyBou = "Nombre excessiu de bouquets per a aquest format.",
    .dvbtChannelRange = "El canal DVB-T %d de \"%.*s\" no es pot escriure en aquest format. (0 a %d)",
    .aliFieldFit = "Un valor de la llista no cap al seu camp de la imatge (a 0x%zX).",
    .aliChainOut = "Imatge de c\xF2pia inutilitzable: l'enlla\xE7 %d de la cadena de chunks (a "
                   "0x%zX) surt de la imatge.",
    .aliTooShort = "Imatge de c\xF2pia inutilitzable: \xE9s massa curta per contenir un chunk.",
    .aliNoDefaultdb = "Imatge de c\xF2pia inutilitzable: la cadena de chunks no t\xE9 cap chunk "
                      "defaultdb (03 FC) on aquest format l'espera (0x%zX).",
    .aliUserdbOut = "Imatge de c\xF2pia inutilitzable: el chunk userdb (0x%zX) \xE9s fora de la "
                    "imatge.",
    .aliNoUserdb = "Imatge de c\xF2pia inutilitzable: cap chunk userdb (04 FB) no segueix el "
                   "chunk defaultdb (0x%zX).",
    .aliUserdbSectors = "Imatge de c\xF2pia inutilitzable: el seu chunk userdb t\xE9 %d sectors; aquest "
                        "format n'admet com a m\xE0xim %d.",
    .aliUserdbLength = "Imatge de c\xF2pia inutilitzable: la longitud %06X del chunk userdb no \xE9s un "
                       "nombre enter de sectors.",
    .aliUserdbPastEnd = "Imatge de c\xF2pia inutilitzable: el seu chunk userdb sobrepassa el final de "
                        "la imatge.",
    .aliUserdbLink = "Imatge de c\xF2pia inutilitzable: el chunk userdb enlla\xE7" "a amb si mateix o "
                     "fora de la imatge.",
    .aliUserMissing = "Falta el par\xE0metre %s a Settings.ini: la c\xF2pia no t\xE9 par\xE0metres propis, i "
                      "els par\xE0metres de f\xE0" "brica del receptor escrits al seu lloc necessiten el "
                      "seu usuari FTP.",
    .aliPasswordMissing = "Falta el par\xE0metre %s a Settings.ini: la c\xF2pia no t\xE9 par\xE0metres propis, i "
                          "els par\xE0metres de f\xE0" "brica del receptor escrits al seu lloc necessiten la "
                          "seva contrasenya FTP.",
    .aliUserForm = "El par\xE0metre %s ha de contenir l'usuari FTP de f\xE0" "brica del receptor: d'1 a "
                   "15 car\xE0" "cters simples.",
    .aliPasswordLetters = "El par\xE0metre %s ha de contenir la contrasenya FTP de f\xE0" "brica del receptor: "
                          "cinc lletres min\xFAscules.",
    .aliPasswordForm = "El par\xE0metre %s ha de contenir la contrasenya FTP de f\xE0" "brica del receptor: "
                       "d'1 a 15 car\xE0" "cters simples.",
    .aliSysBlockErr = "No s'ha pogut construir el bloc de dades del sistema de f\xE0" "brica.",
    .inputSizeOne = "El fitxer t\xE9 %lld bytes; aquest format llegeix fitxers de %zu bytes.",
    .inputSizeRange = "El fitxer t\xE9 %lld bytes; aquest format llegeix fitxers de %zu a %zu bytes.",
    .reportNotWritten = "No s'ha pogut escriure l'informe %s.",
    .fileNotMadeAt = "No s'ha pogut crear el fitxer %s: %s (al byte %zu).",
    .fileNotMadeMemory = "No s'ha pogut crear el fitxer %s: els seus bytes no caben a la mem\xF2ria.",
    .faultPastEnd = "un camp \xE9s m\xE9s enll\xE0 del final de la seva estructura",
    .faultTooBig = "un valor no cap al seu camp",
    .faultOverlap = "una part del fitxer envaeix la seg\xFC" "ent",
    .faultUnset = "un camp ha quedat sense el seu valor",
    .jobRunning = "Encara hi ha una desc\xE0rrega o una escriptura de llista en curs.\r\n"
                  "Espereu que acabi.",
    .emptyListRefused = "La llista no cont\xE9 cap canal: no hi ha res per escriure.",
    .unknownListType = "El tipus de llista %d del fitxer de configuraci\xF3 no \xE9s conegut.\r\n"
                       "No s'ha iniciat res.",
    .unknownFormat = "El format de sortida %d del fitxer de configuraci\xF3 no \xE9s conegut.\r\n"
                     "No s'ha iniciat res.",
    .longSetting = "Aquest par\xE0metre \xE9s m\xE9s llarg del que el programa pot contenir i no s'ha "
                   "fet servir:\r\n"
                   "%s (com a m\xE0xim %d car\xE0" "cters)",
    .reportIsList = "L'informe no s'ha escrit: el seu nom de fitxer \xE9s el de la mateixa llista "
                    "(%s).",
    .emptyDownload = "Cap canal no coincideix amb la selecci\xF3: la llista \xE9s buida.",
    .listCut = "La llista s'ha retallat: no admet m\xE9s %s.",
    .tablesFull = "M\xE9s del que caben a les taules; omesos: %s.",
    .rowsSat = "sat\xE8l\xB7lits",
    .rowsTp = "transponedors",
    .rowsCh = "canals",
    .rowsChFav = "pertinences a preferits",
    .rowsAudio = "pistes d'\xE0udio",
    .rowsCas = "sistemes CA",
    .rowsFav = "grups de preferits",
    .rowsServerSat = "sat\xE8l\xB7lits del servidor",
    .rowsServerTp = "transponedors del servidor",
    .rowsCat = "categories",
    .rowsBou = "bouquets",
    .rowsNat = "nacions",
    .rowsNewSat = "sat\xE8l\xB7lits nous",
    .rowsNewZones = "zones DVB-T noves",
    .excludedFull = "No s'han pogut excloure els nous grups de preferits: la llista de grups "
                    "exclosos \xE9s plena.",
    .bouKeyRefused = "S'han om\xE8s els canals de bouquets amb un id de %d o m\xE9s: les seves llistes "
                     "es barrejarien amb les d'altres bouquets.",
    .favKeyRefused = "S'han om\xE8s els canals de grups de preferits amb un id de %d o m\xE9s: les "
                     "seves llistes es barrejarien amb les d'altres grups de preferits.",
    .leftOutTpRows = "Transponedors omesos amb els seus canals, una llista no pot contenir els "
                     "seus valors:",
    .leftOutChRows = "Canals omesos, una llista no pot contenir el seu service id:",
    .leftOutAudioRows = "Pistes d'\xE0udio omeses, una llista no pot contenir el seu PID:",
    .andMore = "i %d m\xE9s.",
    .listMayBeIncomplete = "Ja s'havien substitu\xEFt fitxers del receptor: la seva llista de canals pot "
                           "estar incompleta.",
    .cfgMayBeMixed = "Ja s'havien substitu\xEFt fitxers del receptor: la configuraci\xF3 del plug-in "
                     "pot estar barrejada.",
    .notReloadedStatus = "Fitxers enviats; el receptor no s'ha recarregat.",
    .notReloaded = "Els fitxers s'han enviat, per\xF2 el receptor no s'ha recarregat.",
    .folderOpenErr = "No es pot obrir la carpeta %s (%s).",
    .folderReadErr = "No es pot llegir la carpeta %s (%s).",
    .nothingToSend = "Cap fitxer de la carpeta %s no va a un receptor amb la carpeta %s; no s'ha "
                     "enviat res.",
    .reloadTooLong = "L'acc\xE9s al receptor no cap a les ordres de rec\xE0rrega; no s'ha enviat res.",
    .noRemoteFolder = "El receptor no t\xE9 la carpeta %s; no s'hi ha canviat res.",
    .notRegularFile = "%s no \xE9s un fitxer normal",
    .pathTooLongShort = "%s: cam\xED massa llarg",
    .cannotCreateIn = "no es pot crear un fitxer a %s (%s)",
    .cannotReplace = "no es pot substituir %s (%s)",
    .downloadCounts = "%d de %d fitxers fallits, %d de %d llistes de noms fallides",
    .telnetBadAddress = "l'adre\xE7" "a del receptor no \xE9s una adre\xE7" "a IPv4 amb punts",
    .telnetNoConnection = "cap connexi\xF3 telnet amb %s:%d (%s)",
    .telnetNoPrompt = "L'indicador de l'int\xE8rpret del receptor no ha tornat en %d s despr\xE9s d'una "
                      "ordre",
    .telnetLoginLate = "El receptor no ha donat l'indicador de l'int\xE8rpret en %d s despr\xE9s de "
                       "l'inici de sessi\xF3",
    .telnetReadFailed = "Error en llegir del receptor (%s)",
    .telnetRefused = "El receptor ha rebutjat l'inici de sessi\xF3 telnet",
    .telnetSilent = "El receptor no contesta (cap resposta en %d s)",
    .telnetClosedLogin = "El receptor ha tancat la connexi\xF3 telnet durant l'inici de sessi\xF3",
    .telnetClosedEarly = "El receptor ha tancat la connexi\xF3 telnet abans que s'envi\xE9s \"exit\"",
    .telnetSendFailed = "Error en enviar al receptor (%s)",
    .pluginServerUnset = "El servidor de paquets del plug-in no est\xE0 definit (%s a Settings.ini).",
    .pluginServerInvalid = "El servidor de paquets del plug-in %s no \xE9s v\xE0lid: nom\xE9s admet un esquema "
                           "i un amfitri\xF3, com ara https://packages.example.org.",
    .pluginServerLong = "El servidor de paquets del plug-in %s \xE9s massa llarg per a la l\xEDnia "
                        "d'ordres del receptor.",
    .localPathLong = "El cam\xED %s \xE9s massa llarg.",
    .remotePathLong = "El cam\xED remot %s \xE9s massa llarg.",
    .remoteFileBroken = "%s al receptor pot faltar o estar incomplet.",
    .remoteFileBrokenKept = "%s al receptor pot faltar o estar incomplet; el nou fitxer sencer \xE9s %s.",
    .remoteSizeDiffers = "El receptor t\xE9 %lld bytes de %s, no els %lld enviats.",
    .telnetAsksLogin = "torna a demanar l'usuari",
    .telnetAsksPassword = "torna a demanar la contrasenya",
    .telnetNotQuiet = "El receptor no ha quedat en silenci en %d s despr\xE9s d'una ordre",
    .opkgNoStatus = "El receptor no ha indicat com ha acabat la instal\xB7laci\xF3",
    .opkgNotInstalled = "El receptor no ha instal\xB7lat el plug-in (estat de sortida d'opkg %s)",
    .dbSlowAnswer = "El servidor ha respost massa a poc a poc: la connexi\xF3 no estava a punt a temps (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "El servidor ha tancat la connexi\xF3.",
    .dbTooMuch = "El servidor ha enviat m\xE9s del que pot contenir una llista.",
    .dbNoReason = "No s'ha pogut llegir la resposta del servidor, i el client de la base de dades no n'ha donat el motiu.",
    .dbOtherColumns = "La resposta del servidor no t\xE9 les columnes que demana la consulta.",
    .dbStrayAnswer = "La resposta del servidor no correspon a la consulta.",
    .noRoundTrip = "Cap nombre aleatori amb qu\xE8 comprovar les respostes del servidor: %s",
    .cfgNotPutBack = "La nova configuraci\xF3 d'usuari es queda; no s'ha pogut restaurar l'anterior:",
    .cfgTakenMeanwhile = "Un altre fitxer ha ocupat mentrestant el lloc de la configuraci\xF3 d'usuari; l'anterior "
                         "no s'ha restaurat al damunt:",
    .forumUnset = "L'adre\xE7" "a web del f\xF2rum no est\xE0 definida (%s a Settings.ini).",
    .forumNotWeb = "L'adre\xE7" "a del f\xF2rum %s no \xE9s una adre\xE7" "a web: %s a Settings.ini n'admet una que "
                   "comenci per http:// o https://.",
    .noWebOpener = "%s no s'ha obert: no s'ha trobat cap programa que obri adreces web (xdg-open).",
};
