// The Spanish texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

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
    .dbNoAnswer = "Sin respuesta del servidor dentro de DB_CONNECT_TIMEOUT",
    .dbRefused = "Conexi\xF3n rechazada: ning\xFAn servidor de base de datos escucha en esa direcci\xF3n y puerto, o no se puede alcanzar.",
    .dbTooSlow = "El servidor env\xED" "a demasiado despacio: la descarga termin\xF3 tras DB_DOWNLOAD_TIMEOUT segundos m\xE1s 1 s por KiB recibido.",
    .folderBeside = "Ya exist\xED" "a una carpeta con el mismo nombre y se queda como estaba. La lista se ha escrito en:",
    .remoteUnchanged = "No se ha sustituido nada en el receptor: conserva sus archivos anteriores.",
    .remoteNewFiles = "Nuevos en el receptor:",
    .remoteUnsureFiles = "Antiguo o nuevo (la conexi\xF3n se cort\xF3 durante el cambio de nombre):",
    .remoteOldFiles = "Todav\xED" "a antiguos en el receptor:",
    .nothingSent = "No se ha enviado ning\xFAn archivo.",
};
