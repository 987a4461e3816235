// The German texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// The German table follows the same member order as the Catalan one, and each printf-style field
// keeps the same conversions in the same order: dvbtChannelRange, for example, has %d, then %.*s,
// then %d in both. The same hex-escape splitting applies here. "ge\xF6" "ffnet", "\xFC"
// "bertragung", "h\xF6" "chstens", "Sch\xE4" "den" and "au\xDF" "erhalb" each end the escape
// before a letter from a to f that would otherwise be read as part of it. Letters outside that
// range, as in "Kan\xE4le", need no split.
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
    .dbNoAnswer = "Keine Antwort des Servers innerhalb von %s (%d s).",
    .dbRefused = "Verbindung abgelehnt: An dieser Adresse und diesem Port antwortet kein Datenbankserver, oder er ist nicht erreichbar.",
    .dbTooSlow = "Der Server sendet zu langsam: Der Download wurde nach DB_DOWNLOAD_TIMEOUT Sekunden plus 1 s je empfangenem KiB beendet, sp\xE4testens nach dem Zehnfachen von DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "Ein Ordner gleichen Namens war schon vorhanden und bleibt unver\xE4ndert. Die Liste wurde geschrieben in:",
    .remoteUnchanged = "Auf dem Receiver wurde nichts ersetzt: er beh\xE4lt seine alten Dateien.",
    .remoteNewFiles = "Neu auf dem Receiver:",
    .remoteUnsureFiles = "Alt oder neu (die Verbindung brach beim Umbenennen ab):",
    .remoteOldFiles = "Noch alt auf dem Receiver:",
    .nothingSent = "Es wurde keine Datei gesendet.",
    .replacesInput = "Die neue Datei w\xFCrde die Datei ersetzen, aus der sie erstellt wird; w\xE4hlen "
                     "Sie einen anderen Namen.",
    .linkToNothing = "Es ist ein Link auf %s; dieses Ziel existiert nicht.",
    .linkNotReplaced = "Es ist ein Link auf %s; dieses Ziel konnte in seinem Ordner %s nicht ersetzt werden: %s.",
    .leftOutChFav = "%d Kan\xE4le und %d Favoriteneintr\xE4ge wurden ausgelassen: ihr Transponder "
                    "oder Satellit fehlt in der Liste.",
    .leftOutTps = "%d Transponder wurden ausgelassen: ihr Satellit fehlt in der Liste.",
    .leftOutFakes = "%d Dummy-Kan\xE4le wurden ausgelassen: ihr Transponder fehlt in der Liste.",
    .leftOutFavEntries = "%d Favoriteneintr\xE4ge wurden ausgelassen: ihr Kanal ist nicht in der Liste.",
    .leftOutUserbouquets = "%d Userbouquets wurden ausgelassen: ein Listenordner fasst die Nummern 00 "
                           "bis %d jeder Art.",
    .circularAsLinear = "Die zirkulare Polarisation wurde als lineare geschrieben: rechts als "
                        "vertikal (13 V), links als horizontal (18 V).",
    .tooManyBou = "Zu viele Bouquets f\xFCr dieses Format.",
    .dvbtChannelRange = "Der DVB-T-Kanal %d von \"%.*s\" kann in diesem Format nicht geschrieben "
                        "werden. (0 bis %d)",
    .aliFieldFit = "Ein Wert der Liste passt nicht in sein Feld des Images (bei 0x%zX).",
    .aliChainOut = "Unbrauchbares Backup-Image: Verweis %d der Chunk-Kette (bei 0x%zX) f\xFChrt "
                   "aus dem Image hinaus.",
    .aliTooShort = "Unbrauchbares Backup-Image: es ist zu kurz f\xFCr einen Chunk.",
    .aliNoDefaultdb = "Unbrauchbares Backup-Image: die Chunk-Kette hat keinen defaultdb-Chunk (03 "
                      "FC) dort, wo dieses Format ihn erwartet (0x%zX).",
    .aliUserdbOut = "Unbrauchbares Backup-Image: der userdb-Chunk (0x%zX) liegt au\xDF" "erhalb des "
                    "Images.",
    .aliNoUserdb = "Unbrauchbares Backup-Image: auf den defaultdb-Chunk folgt kein "
                   "userdb-Chunk (04 FB) (0x%zX).",
    .aliUserdbSectors = "Unbrauchbares Backup-Image: sein userdb-Chunk hat %d Sektoren; dieses "
                        "Format fasst h\xF6" "chstens %d.",
    .aliUserdbLength = "Unbrauchbares Backup-Image: die userdb-Chunk-L\xE4nge %06X ist keine ganze "
                       "Zahl von Sektoren.",
    .aliUserdbPastEnd = "Unbrauchbares Backup-Image: sein userdb-Chunk reicht \xFC" "ber das Ende des "
                        "Images hinaus.",
    .aliUserdbLink = "Unbrauchbares Backup-Image: der userdb-Chunk verweist in sich selbst oder "
                     "aus dem Image hinaus.",
    .aliUserMissing = "Die Einstellung %s fehlt in Settings.ini: das Backup hat keine eigenen "
                      "Einstellungen, und die an ihrer Stelle geschriebenen Werkseinstellungen "
                      "des Receivers brauchen seinen FTP-Benutzer.",
    .aliPasswordMissing = "Die Einstellung %s fehlt in Settings.ini: das Backup hat keine eigenen "
                          "Einstellungen, und die an ihrer Stelle geschriebenen Werkseinstellungen "
                          "des Receivers brauchen sein FTP-Passwort.",
    .aliUserForm = "Die Einstellung %s muss den FTP-Benutzer der Werkseinstellungen des "
                   "Receivers enthalten: 1 bis 15 einfache Zeichen.",
    .aliPasswordLetters = "Die Einstellung %s muss das FTP-Passwort der Werkseinstellungen des "
                          "Receivers enthalten: f\xFCnf Kleinbuchstaben.",
    .aliPasswordForm = "Die Einstellung %s muss das FTP-Passwort der Werkseinstellungen des "
                       "Receivers enthalten: 1 bis 15 einfache Zeichen.",
    .aliSysBlockErr = "Der Systemdatenblock der Werkseinstellungen konnte nicht erstellt werden.",
    .inputSizeOne = "Die Datei ist %lld Bytes lang; dieses Format liest Dateien von %zu Bytes.",
    .inputSizeRange = "Die Datei ist %lld Bytes lang; dieses Format liest Dateien von %zu bis %zu "
                      "Bytes.",
    .reportNotWritten = "Der Bericht %s konnte nicht geschrieben werden.",
    .fileNotMadeAt = "Die Datei %s konnte nicht erstellt werden: %s (bei Byte %zu).",
    .fileNotMadeMemory = "Die Datei %s konnte nicht erstellt werden: ihre Bytes passen nicht in den "
                         "Speicher.",
    .faultPastEnd = "ein Feld liegt hinter dem Ende seines Aufbaus",
    .faultTooBig = "ein Wert passt nicht in sein Feld",
    .faultOverlap = "ein Teil der Datei reicht in den n\xE4" "chsten hinein",
    .faultUnset = "ein Feld blieb ohne seinen Wert",
    .jobRunning = "Ein Download oder das Schreiben einer Liste l\xE4uft noch.\r\n"
                  "Warten Sie, bis er beendet ist.",
    .emptyListRefused = "Die Liste enth\xE4lt keinen Kanal: es gibt nichts zu schreiben.",
    .unknownListType = "Der Listentyp %d der Konfigurationsdatei ist unbekannt.\r\n"
                       "Es wurde nichts gestartet.",
    .unknownFormat = "Das Ausgabeformat %d der Konfigurationsdatei ist unbekannt.\r\n"
                     "Es wurde nichts gestartet.",
    .longSetting = "Diese Einstellung ist l\xE4nger, als das Programm fassen kann, und wurde "
                   "nicht verwendet:\r\n"
                   "%s (h\xF6" "chstens %d Zeichen)",
    .reportIsList = "Der Bericht wurde nicht geschrieben: sein Dateiname ist der der Liste "
                    "selbst (%s).",
    .emptyDownload = "Kein Kanal entsprach der Auswahl: die Liste ist leer.",
    .listCut = "Die Liste wurde gek\xFCrzt: sie fasst keine weiteren %s.",
    .tablesFull = "Mehr, als die Tabellen fassen; ausgelassen: %s.",
    .rowsSat = "Satelliten",
    .rowsTp = "Transponder",
    .rowsCh = "Kan\xE4le",
    .rowsChFav = "Favoritenzugeh\xF6rigkeiten",
    .rowsAudio = "Audiospuren",
    .rowsCas = "CA-Systeme",
    .rowsFav = "Favoritengruppen",
    .rowsServerSat = "Server-Satelliten",
    .rowsServerTp = "Server-Transponder",
    .rowsCat = "Kategorien",
    .rowsBou = "Bouquets",
    .rowsNat = "Nationen",
    .rowsNewSat = "neue Satelliten",
    .rowsNewZones = "neue DVB-T-Zonen",
    .excludedFull = "Neue Favoritengruppen konnten nicht ausgeschlossen werden: die Liste der "
                    "ausgeschlossenen Gruppen ist voll.",
    .bouKeyRefused = "Kan\xE4le von Bouquets mit einer ID von %d oder mehr wurden ausgelassen: ihre "
                     "Listen w\xFCrden mit denen anderer Bouquets vermischt.",
    .favKeyRefused = "Kan\xE4le von Favoritengruppen mit einer ID von %d oder mehr wurden "
                     "ausgelassen: ihre Listen w\xFCrden mit denen anderer Favoritengruppen vermischt.",
    .leftOutTpRows = "Mit ihren Kan\xE4len ausgelassene Transponder, eine Liste kann ihre Werte "
                     "nicht fassen:",
    .leftOutChRows = "Ausgelassene Kan\xE4le, eine Liste kann ihre Service-ID nicht fassen:",
    .leftOutAudioRows = "Ausgelassene Audiospuren, eine Liste kann ihre PID nicht fassen:",
    .andMore = "und %d weitere.",
    .listMayBeIncomplete = "Dateien auf dem Receiver wurden bereits ersetzt: seine Kanalliste kann "
                           "unvollst\xE4ndig sein.",
    .cfgMayBeMixed = "Dateien auf dem Receiver wurden bereits ersetzt: die Konfiguration des "
                     "Plug-ins kann gemischt sein.",
    .notReloadedStatus = "Dateien gesendet; der Receiver wurde nicht neu geladen.",
    .notReloaded = "Die Dateien wurden gesendet, aber der Receiver wurde nicht neu geladen.",
    .folderOpenErr = "Der Ordner %s kann nicht ge\xF6" "ffnet werden (%s).",
    .folderReadErr = "Der Ordner %s kann nicht gelesen werden (%s).",
    .nothingToSend = "Keine Datei des Ordners %s geh\xF6rt auf einen Receiver mit dem Ordner %s; es "
                     "wurde nichts gesendet.",
    .reloadTooLong = "Die Anmeldedaten des Receivers passen nicht in die Befehle zum Neuladen; "
                     "es wurde nichts gesendet.",
    .noRemoteFolder = "Der Receiver hat keinen Ordner %s; auf ihm wurde nichts ge\xE4ndert.",
    .notRegularFile = "%s ist keine normale Datei",
    .pathTooLongShort = "%s: Pfad zu lang",
    .cannotCreateIn = "in %s kann keine Datei angelegt werden (%s)",
    .cannotReplace = "%s kann nicht ersetzt werden (%s)",
    .downloadCounts = "%d von %d Dateien fehlgeschlagen, %d von %d Namenslisten fehlgeschlagen",
    .telnetBadAddress = "die Adresse des Receivers ist keine IPv4-Adresse in Punktschreibweise",
    .telnetNoConnection = "keine Telnet-Verbindung zu %s:%d (%s)",
    .telnetNoPrompt = "Die Shell-Eingabeaufforderung des Receivers kam nicht innerhalb von %d s "
                      "nach einem Befehl zur\xFC" "ck",
    .telnetLoginLate = "Der Receiver gab innerhalb von %d s nach der Anmeldung keine "
                       "Shell-Eingabeaufforderung",
    .telnetReadFailed = "Lesen vom Receiver fehlgeschlagen (%s)",
    .telnetRefused = "Der Receiver hat die Telnet-Anmeldung abgelehnt",
    .telnetSilent = "Der Receiver antwortet nicht (keine Antwort innerhalb von %d s)",
    .telnetClosedLogin = "Der Receiver hat die Telnet-Verbindung w\xE4hrend der Anmeldung geschlossen",
    .telnetClosedEarly = "Der Receiver hat die Telnet-Verbindung geschlossen, bevor \"exit\" gesendet "
                         "wurde",
    .telnetSendFailed = "Senden an den Receiver fehlgeschlagen (%s)",
    .pluginServerUnset = "Der Paketserver des Plug-ins ist nicht gesetzt (%s in Settings.ini).",
    .pluginServerInvalid = "Der Paketserver des Plug-ins %s ist ung\xFCltig: er nimmt nur ein Schema und "
                           "einen Host, etwa https://packages.example.org.",
    .pluginServerLong = "Der Paketserver des Plug-ins %s ist zu lang f\xFCr die Befehlszeile des "
                        "Receivers.",
    .localPathLong = "Der Pfad %s ist zu lang.",
    .remotePathLong = "Der entfernte Pfad %s ist zu lang.",
    .remoteFileBroken = "%s auf dem Receiver kann fehlen oder unvollst\xE4ndig sein.",
    .remoteFileBrokenKept = "%s auf dem Receiver kann fehlen oder unvollst\xE4ndig sein; die ganze neue "
                            "Datei ist %s.",
    .remoteSizeDiffers = "Der Receiver hat %lld Bytes von %s, nicht die %lld gesendeten.",
    .telnetAsksLogin = "er fragt erneut nach dem Benutzernamen",
    .telnetAsksPassword = "er fragt erneut nach dem Passwort",
    .telnetNotQuiet = "Der Receiver wurde innerhalb von %d s nach einem Befehl nicht still",
    .opkgNoStatus = "Der Receiver hat nicht gemeldet, wie die Installation endete",
    .opkgNotInstalled = "Der Receiver hat das Plug-in nicht installiert (Exit-Status von opkg %s)",
    .dbSlowAnswer = "Der Server hat zu langsam geantwortet: Die Verbindung war nicht rechtzeitig bereit (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "Der Server hat die Verbindung geschlossen.",
    .dbTooMuch = "Der Server hat mehr gesendet, als eine Liste fassen kann.",
    .dbNoReason = "Die Antwort des Servers lie\xDF sich nicht lesen, und der Datenbank-Client nannte keinen Grund.",
    .dbOtherColumns = "Die Antwort des Servers hat nicht die Spalten, die die Abfrage verlangt.",
    .dbStrayAnswer = "Die Antwort des Servers geh\xF6rt nicht zur Abfrage.",
    .noRoundTrip = "Keine Zufallszahl, mit der sich die Antworten des Servers pr\xFC" "fen lassen: %s",
    .cfgNotPutBack = "Die neue Benutzerkonfiguration bleibt; die alte konnte nicht zur\xFC" "ckgelegt werden:",
    .cfgTakenMeanwhile = "Eine andere Datei hat inzwischen den Platz der Benutzerkonfiguration eingenommen; die alte "
                         "wurde nicht dar\xFC" "ber zur\xFC" "ckgelegt:",
    .forumUnset = "Die Webadresse des Forums ist nicht gesetzt (%s in Settings.ini).",
    .forumNotWeb = "Die Adresse des Forums %s ist keine Webadresse: %s in Settings.ini nimmt eine, die mit "
                   "http:// oder https:// beginnt.",
    .noWebOpener = "%s wurde nicht ge\xF6" "ffnet: Es wurde kein Programm gefunden, das Webadressen \xF6" "ffnet "
                   "(xdg-open).",
};
