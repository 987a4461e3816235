// The German texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

const LangStruct langGerman = {
    .errTitle = " Fehler",
    .warnTitle = "Warnung",
    .msgTitle = "Meldung",
    .appError = "Application Error!",
    .cfgOpenErr = "Die Konfigurationsdatei kann nicht ge\xF6" "ffnet werden.",
    .fileOpenErr = "Die Datei kann nicht ge\xF6" "ffnet werden.",
    .writing = "Writing",
    .fileSaveErr = "Die Datei kann nicht gespeichert werden.",
    .loading = "Loading",
    .memAllocErr = "Fehler bei der Speicherzuweisung.",
    .written = "Written",
    .selectOneSat = "Sie m\xFCssen mindestens einen Satelliten ausw\xE4hlen!",
    .saveTitle = "Save",
    .dbConnecting = "Verbindung zum Datenbankserver wird hergestellt. Bitte warten ...",
    .dbReading = "Daten werden vom Datenbankserver gelesen. Bitte warten ...",
    .dbReadErr = "Fehler beim Lesen der Daten vom Datenbankserver!",
    .dbReadOk = "Alle Daten wurden korrekt gelesen.\r\n"
                "Sie k\xF6nnen die Liste jetzt im gew\xFCnschten Format speichern.",
    .appCfgUpdated = "Alle Daten wurden korrekt gelesen.\r\n"
                     "Die Datei OVconfig.ovc wurde erfolgreich aktualisiert.",
    .oldVersion = "Dies ist eine alte Version von Ostravell!\r\n"
                  "Besuchen Sie unser Forum und laden Sie eine neue Version herunter.",
    .opCanceled = "Vorgang abgebrochen.",
    .fileWrittenOk = "Die Datei wurde korrekt geschrieben.",
    .testFavOn = "Testmodus f\xFCr neue Favoritengruppen aktiviert.",
    .over10000Ch = "Diese Liste enth\xE4lt mehr als 10000 Kan\xE4le.\r\n"
                   "Pr\xFC" "fen Sie, ob Ihr Receiver so viele Kan\xE4le unterst\xFCtzt.",
    .dishPosGrp = " Dish Position ",
    .listTypeFSat = "Favoriten als Satelliten",
    .satellitesCap = " Satellites ",
    .noSatSelGrp = " Kein Satellit ausgew\xE4hlt ",
    .dishSetupGrp = " Antennen-Setup ",
    .categoriesCap = " Kategorien ",
    .bouInclLbl = "Eingeschlossene Bouquets",
    .bouExclLbl = "Ausgeschlossene Bouquets",
    .listTypeGrp = " List Type ",
    .listTypeBSat = "Bouquets als Satelliten",
    .listTypeCh = "Bouquets als Kan\xE4le",
    .writeFakeChk = "Dummy-Kan\xE4le schreiben? ",
    .limitsGrp = " Limits (max) ",
    .maxFavGrpLbl = "Anz. Favoritengruppen (0=Alle):",
    .maxBouLbl = "Anz. Bouquets (0=Alle):",
    .maxTvLbl = "Anz. TV-Kan\xE4le (0=Alle):",
    .maxRadioLbl = "Anz. Radiokan\xE4le (0=Alle):",
    .writeLogChk = "Protokolldatei schreiben? ",
    .tpFeedChk = "Gelegentliche TP oder Feeds",
    .parentalChk = "Jugendschutz verwenden",
    .sortByLbl = "Sortieren nach:",
    .sortName = "Name",
    .sortNation = "Nation",
    .cfgFileOpenErr = "Die Konfigurationsdatei l\xE4sst sich nicht \xF6" "ffnen.",
    .listTypeNotAllowed = "Listentyp f\xFCr dieses Format nicht zul\xE4ssig.",
    .dttAreaGrp = " DVB-T-Gebiet ",
    .dttListTypeErr = "DVB-T-Auswahl ist mit Listen Bouquets/Favoriten als Satelliten nicht "
                      "vereinbar",
    .switch11Warn = "Switch 1.0/1.1 wird nicht unterst\xFCtzt. Es wird der Port von Switch 1.0 "
                    "verwendet.",
    .tooManySat = "Zu viele Satelliten f\xFCr dieses Format.",
    .tooManyTp = "Zu viele Transponder f\xFCr dieses Format.",
    .tooManyCh = "Zu viele Kan\xE4le f\xFCr dieses Format.",
    .tooManyTv = "Zu viele TV-Kan\xE4le f\xFCr dieses Format.",
    .tooManyRadio = "Zu viele RADIO-Kan\xE4le f\xFCr dieses Format.",
    .tooManyFavGrp = "Zu viele Favoritengruppen f\xFCr dieses Format.",
    .tooManyFavCh99 = "Zu viele Favoritenkan\xE4le pro Gruppe f\xFCr dieses Format. (max. 99)\r\n"
                      "Es werden nur die ersten 99 Kan\xE4le der Gruppe geschrieben:",
    .tooManyFavCh100 = "Zu viele Favoritenkan\xE4le pro Gruppe f\xFCr dieses Format. (max. "
                       "100)\r\n"
                       "Es werden nur die ersten 100 Kan\xE4le der Gruppe geschrieben:",
    .tooManyFavCh120 = "Zu viele Favoritenkan\xE4le pro Gruppe f\xFCr dieses Format. (max. "
                       "120)\r\n"
                       "Es werden nur die ersten 120 Kan\xE4le der Gruppe geschrieben:",
    .favoriteCap = " Favoriten ",
    .bouquetsCap = " Bouquets ",
    .useWord = "Verwenden Sie",
    .max5000Warn = "Warnung!\r\n"
                   "Bei den Modellen 1500, 2000 und 2100 (nicht Plus) verwaltet der Receiver "
                   "h\xF6" "chstens 5000 Kan\xE4le.",
    .imageFullErr = "Im Backup-Image ist kein Platz mehr f\xFCr die ausgew\xE4hlten Kan\xE4le.\r\n"
                    "Versuchen Sie es mit einem neuen Backup-Image mit mehr freiem Speicher\r\n"
                    "oder verringern Sie die Anzahl der ausgew\xE4hlten Kan\xE4le.",
    .dttFormatErr = "DVB-T-Auswahl ist mit diesem Format nicht vereinbar.",
    .satParamInvalid = "Satellitenparameter f\xFCr dieses Format ung\xFCltig",
    .tooManyFavChMax = "Zu viele Favoritenkan\xE4le pro Gruppe f\xFCr dieses Format.\r\n"
                       "Es wird nur die h\xF6" "chstm\xF6gliche Anzahl Kan\xE4le der Gruppe "
                       "geschrieben",
    .transferDone = "Datei\xFC" "bertragung abgeschlossen.",
    .askReboot = "M\xF6" "chten Sie den Receiver neu starten, damit die \xC4nderungen wirksam "
                 "werden?",
    .transferFailed = "Datei\xFC" "bertragung fehlgeschlagen.",
    .ftpPutDesc = "Die ausgew\xE4hlte Kanalliste an den Receiver senden.",
    .ftpGetDesc = "Die Kanalliste des Receivers in den ausgew\xE4hlten Ordner kopieren.",
    .pathNotManaged = "Pfad wird nicht unterst\xFCtzt.",
    .sendCfgLbl = "Aktuelle Konfiguration auf den Receiver \xFC" "bertragen",
    .sendBtn = "Senden",
    .installPluginLbl = "OVE2Plugin auf dem Receiver installieren",
    .installBtn = "Installieren",
    .chDeleted = "Der ausgew\xE4hlte Kanal wurde gel\xF6scht.",
    .disclaimer1 = "Dieses Programm erstellt automatisch Kanallisten (Settings) f\xFCr "
                   "Satellitenreceiver.\r\n"
                   "\r\n",
    .disclaimer2 = "Die Listen entstehen aus den Daten unseres Datenbankservers, den seine "
                   "Benutzer aktuell halten: Sie k\xF6nnen unvollst\xE4ndig sein oder Fehler "
                   "enthalten.\r\n"
                   "\r\n",
    .disclaimer3 = "Das Programm ist kostenlos und wird ohne jede Gew\xE4hrleistung so "
                   "bereitgestellt, wie es ist.\r\n"
                   "\r\n",
    .disclaimer4 = "Die Autoren haften nicht f\xFCr Sch\xE4" "den am Receiver, f\xFCr verlorene "
                   "Daten oder f\xFCr andere Folgen der Nutzung des Programms oder der damit "
                   "erstellten Listen.\r\n"
                   "\r\n",
    .disclaimer5 = "Bevor Sie eine neue Liste an Ihren Receiver senden, sichern Sie bitte seine "
                   "aktuelle Liste.\r\n"
                   "\r\n",
    .disclaimer6 = "Mit der Nutzung dieses Programms akzeptieren Sie diese Bedingungen.\r\n"
                   "\r\n",
    .exportTxtOn = "Modus \"Export TXT\" aktiviert.",
    .exitNoSave = "Die Konfiguration wurde ge\xE4ndert.\r\n"
                  "Ohne Speichern beenden?",
    .dbNoAnswer = "Keine Antwort des Servers innerhalb von DB_CONNECT_TIMEOUT",
    .dbRefused = "Verbindung abgelehnt: An dieser Adresse und diesem Port antwortet kein Datenbankserver, oder er ist nicht erreichbar.",
    .dbTooSlow = "Der Server sendet zu langsam: Der Download wurde nach DB_DOWNLOAD_TIMEOUT Sekunden plus 1 s je empfangenem KiB beendet.",
    .folderBeside = "Ein Ordner gleichen Namens war schon vorhanden und bleibt unver\xE4ndert. Die Liste wurde geschrieben in:",
    .remoteUnchanged = "Auf dem Receiver wurde nichts ersetzt: er beh\xE4lt seine alten Dateien.",
    .remoteNewFiles = "Neu auf dem Receiver:",
    .remoteUnsureFiles = "Alt oder neu (die Verbindung brach beim Umbenennen ab):",
    .remoteOldFiles = "Noch alt auf dem Receiver:",
    .nothingSent = "Es wurde keine Datei gesendet.",
};
