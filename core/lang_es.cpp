// The Spanish texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// Fills the Spanish instance of LangStruct in the same field order as the English table, with
// non-ASCII letters written as Windows-1252 hex escapes. A hex escape takes every hex digit that
// follows it, so a literal is closed right after an escape whose next letter is a hex digit. For
// example, "le\xED" "do" keeps \xED and d apart, where \xEDdo would read \xEDd as one escape, too
// large for a char; "\xBFSalir" needs no split because S is not a hex digit. Each format text
// keeps the English conversions in number and order, such as %d, %.*s, %d in dvbtChannelRange.
const LangStruct langSpanish = {
    .errTitle = " Error",
    .warnTitle = "Advertencia",
    .msgTitle = "Mensaje",
    .appError = "\xA1" "Error de la aplicaci\xF3n!",
    .cfgOpenErr = "No se puede abrir el archivo de configuraci\xF3n.",
    .fileOpenErr = "No se puede abrir el archivo.",
    .writing = "Escribiendo",
    .fileSaveErr = "No se puede guardar el archivo.",
    .loading = "Cargando",
    .memAllocErr = "Error de asignaci\xF3n de memoria.",
    .written = "Escrito",
    .selectOneSat = "\xA1" "Debe seleccionar al menos un sat\xE9lite!",
    .saveTitle = "Guardar",
    .dbConnecting = "Conectando con el servidor de base de datos. Espere, por favor ...",
    .dbReading = "Leyendo los datos del servidor de base de datos. Espere, por favor ...",
    .dbReadErr = "\xA1" "Error al leer los datos del servidor de base de datos!",
    .dbReadOk = "Todos los datos se han le\xED" "do correctamente.\r\n"
                "Ahora puede guardar la lista en el formato deseado.",
    .appCfgUpdated = "Todos los datos se han le\xED" "do correctamente.\r\n"
                     "El archivo OVconfig.ovc se ha actualizado correctamente.",
    .oldVersion = "\xA1" "Esta es una versi\xF3n antigua de Ostravell!\r\n"
                  "Visite nuestro foro y descargue una nueva versi\xF3n.",
    .opCanceled = "Operaci\xF3n cancelada.",
    .fileWrittenOk = "El archivo se ha escrito correctamente.",
    .testFavOn = "Modo de prueba de los nuevos grupos de favoritos activado.",
    .over10000Ch = "Esta lista contiene m\xE1s de 10000 canales.\r\n"
                   "Compruebe que su STB admite tantos canales.",
    .dishPosGrp = " Posici\xF3n de la antena ",
    .listTypeFSat = "Favoritos como sat\xE9lites",
    .satellitesCap = " Sat\xE9lites ",
    .noSatSelGrp = " Ning\xFAn sat\xE9lite seleccionado ",
    .dishSetupGrp = " Configuraci\xF3n de la antena ",
    .categoriesCap = " Categor\xED" "as ",
    .bouInclLbl = "Bouquets incluidos",
    .bouExclLbl = "Bouquets excluidos",
    .listTypeGrp = " Tipo de lista ",
    .listTypeBSat = "Bouquets como sat\xE9lites",
    .listTypeCh = "Bouquets como canales",
    .writeFakeChk = "\xBF" "Escribir canales ficticios? ",
    .limitsGrp = " L\xEDmites (m\xE1x.) ",
    .maxFavGrpLbl = "N.\xBA de grupos de favoritos (0=Todos):",
    .maxBouLbl = "N.\xBA de bouquets (0=Todos):",
    .maxTvLbl = "N.\xBA de canales de TV (0=Todos):",
    .maxRadioLbl = "N.\xBA de canales de radio (0=Todos):",
    .writeLogChk = "\xBF" "Escribir el archivo de registro? ",
    .tpFeedChk = "TP ocasionales o Feed",
    .parentalChk = "Usar el control parental",
    .sortByLbl = "Ordenar por:",
    .sortName = "Nombre",
    .sortNation = "Pa\xEDs",
    .cfgFileOpenErr = "No se puede abrir el archivo de la configuraci\xF3n.",
    .listTypeNotAllowed = "Tipo de lista no permitido para este formato.",
    .dttAreaGrp = " Zona TDT ",
    .dttListTypeErr = "Selecci\xF3n TDT incompatible con las listas Bouquets/Favoritos como "
                      "sat\xE9lites",
    .switch11Warn = "El conmutador 1.0/1.1 no es compatible. Se usar\xE1 el puerto del conmutador "
                    "1.0.",
    .tooManySat = "N\xFAmero excesivo de sat\xE9lites para este formato.",
    .tooManyTp = "N\xFAmero excesivo de transpondedores para este formato.",
    .tooManyCh = "N\xFAmero excesivo de canales para este formato.",
    .tooManyTv = "N\xFAmero excesivo de canales de TV para este formato.",
    .tooManyRadio = "N\xFAmero excesivo de canales de RADIO para este formato.",
    .tooManyFavGrp = "N\xFAmero excesivo de grupos de favoritos para este formato.",
    .tooManyFavCh99 = "N\xFAmero excesivo de canales favoritos por grupo para este formato. "
                      "(m\xE1x. 99)\r\n"
                      "Solo se escribir\xE1n los primeros 99 canales del grupo:",
    .tooManyFavCh100 = "N\xFAmero excesivo de canales favoritos por grupo para este formato. "
                       "(m\xE1x. 100)\r\n"
                       "Solo se escribir\xE1n los primeros 100 canales del grupo:",
    .tooManyFavCh120 = "N\xFAmero excesivo de canales favoritos por grupo para este formato. "
                       "(m\xE1x. 120)\r\n"
                       "Solo se escribir\xE1n los primeros 120 canales del grupo:",
    .favoriteCap = " Favoritos ",
    .bouquetsCap = " Bouquets ",
    .useWord = "Utilice",
    .max5000Warn = "\xA1" "Atenci\xF3n!\r\n"
                   "En los modelos 1500, 2000 y 2100 (no plus) el n\xFAmero m\xE1ximo de canales "
                   "que admite el decodificador es 5000.",
    .imageFullErr = "No queda espacio para escribir los canales seleccionados en esta imagen de "
                    "copia de seguridad.\r\n"
                    "Pruebe con una nueva imagen de copia de seguridad con m\xE1s espacio "
                    "disponible\r\n"
                    "o reduzca el n\xFAmero de canales seleccionados.",
    .dttFormatErr = "Selecci\xF3n TDT incompatible con este formato.",
    .satParamInvalid = "Par\xE1metro del sat\xE9lite no v\xE1lido para este formato",
    .tooManyFavChMax = "N\xFAmero excesivo de canales favoritos por grupo para este formato.\r\n"
                       "Solo se escribir\xE1 el n\xFAmero m\xE1ximo de canales del grupo",
    .transferDone = "Transferencia de archivos completada.",
    .askReboot = "\xBF" "Desea reiniciar el STB para aplicar los cambios?",
    .transferFailed = "Error en la transferencia de archivos.",
    .ftpPutDesc = "Enviar la lista de canales seleccionada al decodificador.",
    .ftpGetDesc = "Copiar la lista de canales del decodificador en la carpeta seleccionada.",
    .pathNotManaged = "Ruta no admitida.",
    .sendCfgLbl = "Transferir la configuraci\xF3n actual al STB",
    .sendBtn = "Enviar",
    .installPluginLbl = "Instalaci\xF3n de OVE2Plugin en el STB",
    .installBtn = "Instalar",
    .chDeleted = "El canal seleccionado se ha eliminado.",
    .disclaimer1 = "Este programa genera autom\xE1ticamente las listas de canales (settings) de "
                   "los receptores de sat\xE9lite.\r\n"
                   "\r\n",
    .disclaimer2 = "Las listas se crean con los datos de nuestro servidor, que sus usuarios "
                   "mantienen al d\xED" "a: pueden estar incompletas o contener errores.\r\n"
                   "\r\n",
    .disclaimer3 = "El programa es gratuito y se ofrece tal cual, sin ninguna garant\xED" "a.\r\n"
                   "\r\n",
    .disclaimer4 = "Los autores no se hacen responsables de ning\xFAn da\xF1o al receptor, de la "
                   "p\xE9rdida de datos ni de otras consecuencias del uso del programa o de las "
                   "listas que crea.\r\n"
                   "\r\n",
    .disclaimer5 = "Antes de enviar una lista nueva al receptor, guarde una copia de seguridad de "
                   "la lista que tiene ahora.\r\n"
                   "\r\n",
    .disclaimer6 = "Al usar este programa acepta estas condiciones.\r\n"
                   "\r\n",
    .exportTxtOn = "Modo \"Export TXT\" activado.",
    .exitNoSave = "La configuraci\xF3n se ha modificado.\r\n"
                  "\xBFSalir sin guardar?",
    .dbNoAnswer = "Sin respuesta del servidor dentro de %s (%d s).",
    .dbRefused = "Conexi\xF3n rechazada: ning\xFAn servidor de base de datos escucha en esa direcci\xF3n y puerto, o no se puede alcanzar.",
    .dbTooSlow = "El servidor env\xED" "a demasiado despacio: la descarga termin\xF3 tras DB_DOWNLOAD_TIMEOUT segundos m\xE1s 1 s por KiB recibido, como mucho 10 veces DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "Ya exist\xED" "a una carpeta con el mismo nombre y se queda como estaba. La lista se ha escrito en:",
    .remoteUnchanged = "No se ha sustituido nada en el receptor: conserva sus archivos anteriores.",
    .remoteNewFiles = "Nuevos en el receptor:",
    .remoteUnsureFiles = "Antiguo o nuevo (la conexi\xF3n se cort\xF3 durante el cambio de nombre):",
    .remoteOldFiles = "Todav\xED" "a antiguos en el receptor:",
    .nothingSent = "No se ha enviado ning\xFAn archivo.",
    .replacesInput = "El nuevo archivo sustituir\xED" "a al archivo del que se crea; elija otro "
                     "nombre.",
    .linkToNothing = "Es un enlace a %s, que no existe.",
    .linkNotReplaced = "Es un enlace a %s, que no se pudo sustituir en su carpeta %s: %s.",
    .leftOutChFav = "Se omitieron %d canales y %d entradas de favoritos: su transpondedor o "
                    "sat\xE9lite no est\xE1 en la lista.",
    .leftOutTps = "Se omitieron %d transpondedores: su sat\xE9lite no est\xE1 en la lista.",
    .leftOutFakes = "Se omitieron %d canales ficticios: su transpondedor no est\xE1 en la lista.",
    .leftOutFavEntries = "Se omitieron %d entradas de favoritos: su canal no est\xE1 en la lista.",
    .leftOutUserbouquets = "Se omitieron %d userbouquets: una carpeta de lista contiene los n\xFAmeros 00 "
                           "a %d de cada tipo.",
    .circularAsLinear = "La polarizaci\xF3n circular se escribi\xF3 como lineal: derecha como vertical "
                        "(13 V), izquierda como horizontal (18 V).",
    .tooManyBou = "N\xFAmero excesivo de bouquets para este formato.",
    .dvbtChannelRange = "El canal DVB-T %d de \"%.*s\" no se puede escribir en este formato. (0 a %d)",
    .aliFieldFit = "Un valor de la lista no cabe en su campo de la imagen (en 0x%zX).",
    .aliChainOut = "Imagen de copia inutilizable: el enlace %d de la cadena de chunks (en "
                   "0x%zX) sale de la imagen.",
    .aliTooShort = "Imagen de copia inutilizable: es demasiado corta para contener un chunk.",
    .aliNoDefaultdb = "Imagen de copia inutilizable: la cadena de chunks no tiene un chunk "
                      "defaultdb (03 FC) donde este formato lo espera (0x%zX).",
    .aliUserdbOut = "Imagen de copia inutilizable: el chunk userdb (0x%zX) est\xE1 fuera de la "
                    "imagen.",
    .aliNoUserdb = "Imagen de copia inutilizable: ning\xFAn chunk userdb (04 FB) sigue al chunk "
                   "defaultdb (0x%zX).",
    .aliUserdbSectors = "Imagen de copia inutilizable: su chunk userdb tiene %d sectores; este "
                        "formato admite como m\xE1ximo %d.",
    .aliUserdbLength = "Imagen de copia inutilizable: la longitud %06X del chunk userdb no es un "
                       "n\xFAmero entero de sectores.",
    .aliUserdbPastEnd = "Imagen de copia inutilizable: su chunk userdb sobrepasa el final de la imagen.",
    .aliUserdbLink = "Imagen de copia inutilizable: el chunk userdb enlaza consigo mismo o fuera "
                     "de la imagen.",
    .aliUserMissing = "Falta el ajuste %s en Settings.ini: la copia no tiene ajustes propios, y "
                      "los ajustes de f\xE1" "brica del receptor escritos en su lugar necesitan su "
                      "usuario FTP.",
    .aliPasswordMissing = "Falta el ajuste %s en Settings.ini: la copia no tiene ajustes propios, y "
                          "los ajustes de f\xE1" "brica del receptor escritos en su lugar necesitan su "
                          "contrase\xF1" "a FTP.",
    .aliUserForm = "El ajuste %s debe contener el usuario FTP de f\xE1" "brica del receptor: de 1 a "
                   "15 caracteres simples.",
    .aliPasswordLetters = "El ajuste %s debe contener la contrase\xF1" "a FTP de f\xE1" "brica del receptor: "
                          "cinco letras min\xFAsculas.",
    .aliPasswordForm = "El ajuste %s debe contener la contrase\xF1" "a FTP de f\xE1" "brica del receptor: de 1 "
                       "a 15 caracteres simples.",
    .aliSysBlockErr = "No se pudo construir el bloque de datos del sistema de f\xE1" "brica.",
    .inputSizeOne = "El archivo tiene %lld bytes; este formato lee archivos de %zu bytes.",
    .inputSizeRange = "El archivo tiene %lld bytes; este formato lee archivos de %zu a %zu bytes.",
    .reportNotWritten = "No se pudo escribir el informe %s.",
    .fileNotMadeAt = "No se pudo crear el archivo %s: %s (en el byte %zu).",
    .fileNotMadeMemory = "No se pudo crear el archivo %s: sus bytes no caben en la memoria.",
    .faultPastEnd = "un campo est\xE1 m\xE1s all\xE1 del final de su estructura",
    .faultTooBig = "un valor no cabe en su campo",
    .faultOverlap = "una parte del archivo invade la siguiente",
    .faultUnset = "un campo qued\xF3 sin su valor",
    .jobRunning = "Todav\xED" "a hay una descarga o una escritura de lista en curso.\r\n"
                  "Espere a que termine.",
    .emptyListRefused = "La lista no contiene ning\xFAn canal: no hay nada que escribir.",
    .unknownListType = "El tipo de lista %d del archivo de configuraci\xF3n no es conocido.\r\n"
                       "No se ha iniciado nada.",
    .unknownFormat = "El formato de salida %d del archivo de configuraci\xF3n no es conocido.\r\n"
                     "No se ha iniciado nada.",
    .longSetting = "Este ajuste es m\xE1s largo de lo que el programa puede contener y no se ha "
                   "usado:\r\n"
                   "%s (como m\xE1ximo %d caracteres)",
    .reportIsList = "El informe no se ha escrito: su nombre de archivo es el de la propia lista (%s).",
    .emptyDownload = "Ning\xFAn canal coincide con la selecci\xF3n: la lista est\xE1 vac\xED" "a.",
    .listCut = "La lista se ha recortado: no admite m\xE1s %s.",
    .tablesFull = "M\xE1s de lo que caben en las tablas; omitidos: %s.",
    .rowsSat = "sat\xE9lites",
    .rowsTp = "transpondedores",
    .rowsCh = "canales",
    .rowsChFav = "pertenencias a favoritos",
    .rowsAudio = "pistas de audio",
    .rowsCas = "sistemas CA",
    .rowsFav = "grupos de favoritos",
    .rowsServerSat = "sat\xE9lites del servidor",
    .rowsServerTp = "transpondedores del servidor",
    .rowsCat = "categor\xED" "as",
    .rowsBou = "bouquets",
    .rowsNat = "naciones",
    .rowsNewSat = "sat\xE9lites nuevos",
    .rowsNewZones = "zonas DVB-T nuevas",
    .excludedFull = "No se pudieron excluir los nuevos grupos de favoritos: la lista de grupos "
                    "excluidos est\xE1 llena.",
    .bouKeyRefused = "Se omitieron los canales de bouquets con un id de %d o m\xE1s: sus listas se "
                     "mezclar\xED" "an con las de otros bouquets.",
    .favKeyRefused = "Se omitieron los canales de grupos de favoritos con un id de %d o m\xE1s: sus "
                     "listas se mezclar\xED" "an con las de otros grupos de favoritos.",
    .leftOutTpRows = "Transpondedores omitidos con sus canales, una lista no puede contener sus "
                     "valores:",
    .leftOutChRows = "Canales omitidos, una lista no puede contener su service id:",
    .leftOutAudioRows = "Pistas de audio omitidas, una lista no puede contener su PID:",
    .andMore = "y %d m\xE1s.",
    .listMayBeIncomplete = "Ya se hab\xED" "an sustituido archivos del receptor: su lista de canales puede "
                           "estar incompleta.",
    .cfgMayBeMixed = "Ya se hab\xED" "an sustituido archivos del receptor: la configuraci\xF3n del "
                     "plug-in puede estar mezclada.",
    .notReloadedStatus = "Archivos enviados; el receptor no se ha recargado.",
    .notReloaded = "Los archivos se enviaron, pero el receptor no se ha recargado.",
    .folderOpenErr = "No se puede abrir la carpeta %s (%s).",
    .folderReadErr = "No se puede leer la carpeta %s (%s).",
    .nothingToSend = "Ning\xFAn archivo de la carpeta %s va a un receptor con la carpeta %s; no se "
                     "ha enviado nada.",
    .reloadTooLong = "El acceso al receptor no cabe en las \xF3rdenes de recarga; no se ha enviado "
                     "nada.",
    .noRemoteFolder = "El receptor no tiene la carpeta %s; no se ha cambiado nada en \xE9l.",
    .notRegularFile = "%s no es un archivo normal",
    .pathTooLongShort = "%s: ruta demasiado larga",
    .cannotCreateIn = "no se puede crear un archivo en %s (%s)",
    .cannotReplace = "no se puede sustituir %s (%s)",
    .downloadCounts = "%d de %d archivos fallidos, %d de %d listas de nombres fallidas",
    .telnetBadAddress = "la direcci\xF3n del receptor no es una direcci\xF3n IPv4 con puntos",
    .telnetNoConnection = "ninguna conexi\xF3n telnet con %s:%d (%s)",
    .telnetNoPrompt = "El indicador de la shell del receptor no volvi\xF3 en %d s tras una orden",
    .telnetLoginLate = "El receptor no dio el indicador de la shell en %d s tras el inicio de sesi\xF3n",
    .telnetReadFailed = "Error al leer del receptor (%s)",
    .telnetRefused = "El receptor rechaz\xF3 el inicio de sesi\xF3n telnet",
    .telnetSilent = "El receptor no contesta (ninguna respuesta en %d s)",
    .telnetClosedLogin = "El receptor cerr\xF3 la conexi\xF3n telnet durante el inicio de sesi\xF3n",
    .telnetClosedEarly = "El receptor cerr\xF3 la conexi\xF3n telnet antes de que se enviara \"exit\"",
    .telnetSendFailed = "Error al enviar al receptor (%s)",
    .pluginServerUnset = "El servidor de paquetes del plug-in no est\xE1 definido (%s en Settings.ini).",
    .pluginServerInvalid = "El servidor de paquetes del plug-in %s no es v\xE1lido: solo admite un "
                           "esquema y un host, como https://packages.example.org.",
    .pluginServerLong = "El servidor de paquetes del plug-in %s es demasiado largo para la l\xEDnea de "
                        "\xF3rdenes del receptor.",
    .localPathLong = "La ruta %s es demasiado larga.",
    .remotePathLong = "La ruta remota %s es demasiado larga.",
    .remoteFileBroken = "%s en el receptor puede faltar o estar incompleto.",
    .remoteFileBrokenKept = "%s en el receptor puede faltar o estar incompleto; el nuevo archivo entero "
                            "es %s.",
    .remoteSizeDiffers = "El receptor tiene %lld bytes de %s, no los %lld enviados.",
    .telnetAsksLogin = "vuelve a pedir el usuario",
    .telnetAsksPassword = "vuelve a pedir la contrase\xF1" "a",
    .telnetNotQuiet = "El receptor no qued\xF3 en silencio en %d s tras una orden",
    .opkgNoStatus = "El receptor no inform\xF3 de c\xF3mo termin\xF3 la instalaci\xF3n",
    .opkgNotInstalled = "El receptor no instal\xF3 el plug-in (estado de salida de opkg %s)",
    .dbSlowAnswer = "El servidor respondi\xF3 demasiado despacio: la conexi\xF3n no estuvo lista a tiempo (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "El servidor cerr\xF3 la conexi\xF3n.",
    .dbTooMuch = "El servidor envi\xF3 m\xE1s de lo que cabe en una lista.",
    .dbNoReason = "No se pudo leer la respuesta del servidor, y el cliente de la base de datos no dio el motivo.",
    .dbOtherColumns = "La respuesta del servidor no tiene las columnas que pide la consulta.",
    .dbStrayAnswer = "La respuesta del servidor no corresponde a la consulta.",
    .noRoundTrip = "Ning\xFAn n\xFAmero aleatorio con el que comprobar las respuestas del servidor: %s",
    .cfgNotPutBack = "La nueva configuraci\xF3n de usuario se queda; no se pudo restaurar la anterior:",
    .cfgTakenMeanwhile = "Otro archivo ocup\xF3 mientras tanto el lugar de la configuraci\xF3n de usuario; la anterior "
                         "no se restaur\xF3 encima:",
    .forumUnset = "La direcci\xF3n web del foro no est\xE1 definida (%s en Settings.ini).",
    .forumNotWeb = "La direcci\xF3n del foro %s no es una direcci\xF3n web: %s en Settings.ini admite una que "
                   "empiece por http:// o https://.",
    .noWebOpener = "%s no se abri\xF3: no se encontr\xF3 ning\xFAn programa que abra direcciones web (xdg-open).",
};
