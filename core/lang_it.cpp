// The Italian texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

// Designated initializers fill LangStruct's texts, which are char arrays (loggedText takes them as
// char (LangStruct::*)[N]). C++ needs them in the struct's declaration order, a literal longer
// than its array does not compile, and a field left out is zero-filled. Adjacent literals join
// into one text. loggedText formats the same arguments into a text here and into langEnglish's
// text of the same field, so each %d, %s, %zu, %lld, %zX or %.*s must match the English text in
// number, order and type.
const LangStruct langItalian = {
    .errTitle = " Errore",
    .warnTitle = "Attenzione",
    .msgTitle = "Messaggio",
    .appError = "Application Error!",
    .cfgOpenErr = "Impossibile aprire il file di configurazione.",
    .fileOpenErr = "Impossibile aprire il file.",
    .writing = "Writing",
    .fileSaveErr = "Impossibile salvare il file.",
    .loading = "Loading",
    .memAllocErr = "Errore di allocazione della Memoria.",
    .written = "Written",
    .selectOneSat = "Devi selezionare almeno un satellite!",
    .saveTitle = "Save",
    .dbConnecting = "Connessione al Database Server in corso. Attendere prego...",
    .dbReading = "Lettura dei dati dal Database Server. Attendere prego...",
    .dbReadErr = "Errore durante la lettura dei dati dal Database Server!",
    .dbReadOk = "Tutti i dati sono stati letti correttamente.\r\n"
                "Ora puoi salvare la lista nel formato desiderato.",
    .appCfgUpdated = "Tutti i dati sono stati letti correttamente.\r\n"
                     "Il file OVconfig.ovc \xE8 stato aggiornato con successo.",
    .oldVersion = "Questa \xE8 una vecchia versione di Ostravell!\r\n"
                  "Visita il nostro Forum e scarica una nuova versione.",
    .opCanceled = "Operazione annullata.",
    .fileWrittenOk = "Il file \xE8 stato scritto correttamente.",
    .testFavOn = "Modalit\xE0 di test dei nuovi gruppi favoriti attivata.",
    .over10000Ch = "Questa lista contiene pi\xF9 di 10000 canali.\r\n"
                   "Verifica che il tuo STB supporti questa condizione.",
    .dishPosGrp = " Posizione Parabola ",
    .listTypeFSat = "Favoriti come satelliti",
    .satellitesCap = " Satelliti ",
    .noSatSelGrp = " Nessun satellite selezionato ",
    .dishSetupGrp = " Configurazione Parabola ",
    .categoriesCap = " Categorie ",
    .bouInclLbl = "Bouquet Inclusi",
    .bouExclLbl = "Bouquet Esclusi",
    .listTypeGrp = " Tipo Lista ",
    .listTypeBSat = "Bouquet come Satelliti",
    .listTypeCh = "Bouquet come Canali",
    .writeFakeChk = "Scrivere i canali fittizi? ",
    .limitsGrp = " Limiti (max) ",
    .maxFavGrpLbl = "Nr. Gruppi Favoriti (0=Tutti):",
    .maxBouLbl = "Nr. Bouquet (0=Tutti):",
    .maxTvLbl = "Nr. Canali Tv (0=Tutti):",
    .maxRadioLbl = "Nr. Canali Radio (0=Tutti):",
    .writeLogChk = "Scrivere il file di log? ",
    .tpFeedChk = "TP occasionali o Feed",
    .parentalChk = "Usa il Controllo Parentale",
    .sortByLbl = "Ordina per:",
    .sortName = "Nome",
    .sortNation = "Nazione",
    .cfgFileOpenErr = "Impossibile aprire il file della configurazione.",
    .listTypeNotAllowed = "Tipo Lista non consentito per questo formato.",
    .dttAreaGrp = " Area DTT ",
    .dttListTypeErr = "Selezione DTT incompatibile con le liste Bouquet/Favoriti come satelliti",
    .switch11Warn = "Lo switch 1.0/1.1 non \xE8 supportato. Verr\xE0 usata la porta dello switch "
                    "1.0.",
    .tooManySat = "Numero eccessivo di satelliti per questo formato.",
    .tooManyTp = "Numero eccessivo di transponder per questo formato.",
    .tooManyCh = "Numero eccessivo di canali per questo formato.",
    .tooManyTv = "Numero eccessivo di canali TV per questo formato.",
    .tooManyRadio = "Numero eccessivo di canali RADIO per questo formato.",
    .tooManyFavGrp = "Numero eccessivo di gruppi favoriti per questo formato.",
    .tooManyFavCh99 = "Numero eccessivo di canali favoriti per gruppo per questo formato. (max "
                      "99)\r\n"
                      "Verranno scritti solo i primi 99 canali del gruppo:",
    .tooManyFavCh100 = "Numero eccessivo di canali favoriti per gruppo per questo formato. (max "
                       "100)\r\n"
                       "Verranno scritti solo i primi 100 canali del gruppo:",
    .tooManyFavCh120 = "Numero eccessivo di canali favoriti per gruppo per questo formato. (max "
                       "120)\r\n"
                       "Verranno scritti solo i primi 120 canali del gruppo:",
    .favoriteCap = " Favoriti ",
    .bouquetsCap = " Bouquet ",
    .useWord = "Usa",
    .max5000Warn = "Attenzione!\r\n"
                   "Per i modelli 1500, 2000 e 2100 (non plus) il numero massimo di canali "
                   "gestiti dal decoder \xE8 5000.",
    .imageFullErr = "Non c'\xE8 pi\xF9 spazio per scrivere i canali selezionati in questa "
                    "immagine di backup.\r\n"
                    "Prova a usare una nuova immagine di backup con pi\xF9 spazio disponibile\r\n"
                    "oppure riduci il numero di canali selezionati.",
    .dttFormatErr = "Selezione DTT incompatibile con questo formato.",
    .satParamInvalid = "Parametro del satellite non valido per questo formato",
    .tooManyFavChMax = "Numero eccessivo di canali favoriti per gruppo per questo formato.\r\n"
                       "Verr\xE0 scritto il numero massimo di canali del gruppo",
    .transferDone = "Trasferimento dei file completato.",
    .askReboot = "Vuoi riavviare lo STB per rendere operative le modifiche?",
    .transferFailed = "Trasferimento dei file non riuscito.",
    .ftpPutDesc = "Invia la lista canali selezionata al decoder.",
    .ftpGetDesc = "Copia la lista canali del decoder nella cartella selezionata.",
    .pathNotManaged = "Percorso non gestito.",
    .sendCfgLbl = "Trasferisci la configurazione corrente sullo STB",
    .sendBtn = "Invia",
    .installPluginLbl = "Installazione di OVE2Plugin sullo STB",
    .installBtn = "Installa",
    .chDeleted = "Il canale selezionato \xE8 stato eliminato.",
    .disclaimer1 = "Questo programma genera automaticamente le liste canali (settings) per i "
                   "ricevitori satellitari.\r\n"
                   "\r\n",
    .disclaimer2 = "Le liste sono create dai dati del nostro database server, che i suoi utenti "
                   "tengono aggiornato: possono essere incomplete o contenere errori.\r\n"
                   "\r\n",
    .disclaimer3 = "Il programma \xE8 gratuito ed \xE8 fornito cos\xEC com'\xE8, senza alcuna "
                   "garanzia.\r\n"
                   "\r\n",
    .disclaimer4 = "Gli autori non rispondono di alcun danno al ricevitore, della perdita di dati "
                   "n\xE9 di altre conseguenze dell'uso del programma o delle liste che crea.\r\n"
                   "\r\n",
    .disclaimer5 = "Prima di inviare una nuova lista al ricevitore, conserva una copia di backup "
                   "della lista che contiene ora.\r\n"
                   "\r\n",
    .disclaimer6 = "Usando questo programma accetti queste condizioni.\r\n"
                   "\r\n",
    .exportTxtOn = "Modalit\xE0 \"Export TXT\" attivata.",
    .exitNoSave = "La configurazione \xE8 stata modificata.\r\n"
                  "Uscire senza salvare?",
    .dbNoAnswer = "Nessuna risposta dal server entro %s (%d s).",
    .dbRefused = "Connessione rifiutata: nessun server di database risponde a quell'indirizzo e porta, oppure non \xE8 raggiungibile.",
    .dbTooSlow = "Il server invia troppo lentamente: il download \xE8 terminato dopo DB_DOWNLOAD_TIMEOUT secondi pi\xF9 1 s per KiB ricevuto, al massimo 10 volte DB_DOWNLOAD_TIMEOUT.",
    .folderBeside = "Una cartella con lo stesso nome esisteva gi\xE0 e resta com'era. La lista \xE8 stata scritta in:",
    .remoteUnchanged = "Nulla \xE8 stato sostituito sul ricevitore: conserva i suoi file precedenti.",
    .remoteNewFiles = "Nuovi sul ricevitore:",
    .remoteUnsureFiles = "Vecchio o nuovo (la connessione si \xE8 interrotta durante la rinomina):",
    .remoteOldFiles = "Ancora vecchi sul ricevitore:",
    .nothingSent = "Nessun file \xE8 stato inviato.",
    .replacesInput = "Il nuovo file sostituirebbe il file da cui \xE8 ricavato; scegli un altro nome.",
    .linkToNothing = "\xC8 un collegamento a %s, che non esiste.",
    .linkNotReplaced = "\xC8 un collegamento a %s, che non \xE8 stato possibile sostituire nella sua cartella %s: %s.",
    .leftOutChFav = "%d canali e %d voci dei favoriti sono stati esclusi: il loro transponder o "
                    "satellite manca nella lista.",
    .leftOutTps = "%d transponder sono stati esclusi: il loro satellite manca nella lista.",
    .leftOutFakes = "%d canali fittizi sono stati esclusi: il loro transponder manca nella lista.",
    .leftOutFavEntries = "%d voci dei favoriti sono state escluse: il loro canale non \xE8 nella lista.",
    .leftOutUserbouquets = "%d userbouquet sono stati esclusi: una cartella della lista contiene i "
                           "numeri da 00 a %d di ogni tipo.",
    .circularAsLinear = "La polarizzazione circolare \xE8 stata scritta come lineare: destra come "
                        "verticale (13 V), sinistra come orizzontale (18 V).",
    .tooManyBou = "Numero eccessivo di bouquet per questo formato.",
    .dvbtChannelRange = "Il canale DVB-T %d di \"%.*s\" non pu\xF2 essere scritto in questo formato. (da "
                        "0 a %d)",
    .aliFieldFit = "Un valore della lista non entra nel suo campo dell'immagine (a 0x%zX).",
    .aliChainOut = "Immagine di backup inutilizzabile: il collegamento %d della catena dei "
                   "chunk (a 0x%zX) porta fuori dall'immagine.",
    .aliTooShort = "Immagine di backup inutilizzabile: \xE8 troppo corta per contenere un chunk.",
    .aliNoDefaultdb = "Immagine di backup inutilizzabile: la catena dei chunk non ha un chunk "
                      "defaultdb (03 FC) dove questo formato lo attende (0x%zX).",
    .aliUserdbOut = "Immagine di backup inutilizzabile: il chunk userdb (0x%zX) \xE8 fuori "
                    "dall'immagine.",
    .aliNoUserdb = "Immagine di backup inutilizzabile: nessun chunk userdb (04 FB) segue il "
                   "chunk defaultdb (0x%zX).",
    .aliUserdbSectors = "Immagine di backup inutilizzabile: il suo chunk userdb ha %d settori; "
                        "questo formato ne contiene al massimo %d.",
    .aliUserdbLength = "Immagine di backup inutilizzabile: la lunghezza %06X del chunk userdb non "
                       "\xE8 un numero intero di settori.",
    .aliUserdbPastEnd = "Immagine di backup inutilizzabile: il suo chunk userdb va oltre la fine "
                        "dell'immagine.",
    .aliUserdbLink = "Immagine di backup inutilizzabile: il chunk userdb rimanda a se stesso o "
                     "fuori dall'immagine.",
    .aliUserMissing = "L'impostazione %s manca in Settings.ini: il backup non contiene "
                      "impostazioni proprie e le impostazioni di fabbrica del ricevitore scritte "
                      "al loro posto richiedono il suo utente FTP.",
    .aliPasswordMissing = "L'impostazione %s manca in Settings.ini: il backup non contiene "
                          "impostazioni proprie e le impostazioni di fabbrica del ricevitore scritte "
                          "al loro posto richiedono la sua password FTP.",
    .aliUserForm = "L'impostazione %s deve contenere l'utente FTP di fabbrica del ricevitore: "
                   "da 1 a 15 caratteri semplici.",
    .aliPasswordLetters = "L'impostazione %s deve contenere la password FTP di fabbrica del "
                          "ricevitore: cinque lettere minuscole.",
    .aliPasswordForm = "L'impostazione %s deve contenere la password FTP di fabbrica del "
                       "ricevitore: da 1 a 15 caratteri semplici.",
    .aliSysBlockErr = "Non \xE8 stato possibile costruire il blocco dei dati di sistema di fabbrica.",
    .inputSizeOne = "Il file \xE8 lungo %lld byte; questo formato legge file di %zu byte.",
    .inputSizeRange = "Il file \xE8 lungo %lld byte; questo formato legge file da %zu a %zu byte.",
    .reportNotWritten = "Non \xE8 stato possibile scrivere il rapporto %s.",
    .fileNotMadeAt = "Non \xE8 stato possibile creare il file %s: %s (al byte %zu).",
    .fileNotMadeMemory = "Non \xE8 stato possibile creare il file %s: i suoi byte non entrano in memoria.",
    .faultPastEnd = "un campo si trova oltre la fine del suo schema",
    .faultTooBig = "un valore non entra nel suo campo",
    .faultOverlap = "una parte del file si sovrappone alla successiva",
    .faultUnset = "un campo \xE8 rimasto senza il suo valore",
    .jobRunning = "Uno scaricamento o una scrittura della lista \xE8 ancora in corso.\r\n"
                  "Attendi che sia terminato.",
    .emptyListRefused = "La lista non contiene alcun canale: non c'\xE8 niente da scrivere.",
    .unknownListType = "Il tipo di lista %d del file di configurazione non \xE8 noto.\r\n"
                       "Non \xE8 stato avviato nulla.",
    .unknownFormat = "Il formato di uscita %d del file di configurazione non \xE8 noto.\r\n"
                     "Non \xE8 stato avviato nulla.",
    .longSetting = "Questa impostazione \xE8 pi\xF9 lunga di quanto il programma possa contenere e "
                   "non \xE8 stata usata:\r\n"
                   "%s (al massimo %d caratteri)",
    .reportIsList = "Il rapporto non \xE8 stato scritto: il nome del suo file \xE8 quello della lista "
                    "stessa (%s).",
    .emptyDownload = "Nessun canale corrisponde alla selezione: la lista \xE8 vuota.",
    .listCut = "La lista \xE8 stata troncata: non contiene altri %s.",
    .tablesFull = "Pi\xF9 di quanto contengono le tabelle; esclusi: %s.",
    .rowsSat = "satelliti",
    .rowsTp = "transponder",
    .rowsCh = "canali",
    .rowsChFav = "appartenenze ai favoriti",
    .rowsAudio = "tracce audio",
    .rowsCas = "sistemi CA",
    .rowsFav = "gruppi favoriti",
    .rowsServerSat = "satelliti del server",
    .rowsServerTp = "transponder del server",
    .rowsCat = "categorie",
    .rowsBou = "bouquet",
    .rowsNat = "nazioni",
    .rowsNewSat = "nuovi satelliti",
    .rowsNewZones = "nuove zone DVB-T",
    .excludedFull = "Non \xE8 stato possibile escludere i nuovi gruppi favoriti: la lista dei "
                    "gruppi esclusi \xE8 piena.",
    .bouKeyRefused = "I canali dei bouquet con un id di %d o pi\xF9 sono stati esclusi: le loro "
                     "liste si mescolerebbero con quelle di altri bouquet.",
    .favKeyRefused = "I canali dei gruppi favoriti con un id di %d o pi\xF9 sono stati esclusi: le "
                     "loro liste si mescolerebbero con quelle di altri gruppi favoriti.",
    .leftOutTpRows = "Transponder esclusi con i loro canali, una lista non pu\xF2 contenerne i valori:",
    .leftOutChRows = "Canali esclusi, una lista non pu\xF2 contenerne il service id:",
    .leftOutAudioRows = "Tracce audio escluse, una lista non pu\xF2 contenerne il PID:",
    .andMore = "e altri %d.",
    .listMayBeIncomplete = "Alcuni file sul ricevitore erano gi\xE0 stati sostituiti: la sua lista dei "
                           "canali potrebbe essere incompleta.",
    .cfgMayBeMixed = "Alcuni file sul ricevitore erano gi\xE0 stati sostituiti: la configurazione "
                     "del plug-in potrebbe essere mista.",
    .notReloadedStatus = "File inviati; il ricevitore non \xE8 stato ricaricato.",
    .notReloaded = "I file sono stati inviati, ma il ricevitore non \xE8 stato ricaricato.",
    .folderOpenErr = "Impossibile aprire la cartella %s (%s).",
    .folderReadErr = "Impossibile leggere la cartella %s (%s).",
    .nothingToSend = "Nessun file della cartella %s va a un ricevitore con la cartella %s; non \xE8 "
                     "stato inviato nulla.",
    .reloadTooLong = "L'accesso al ricevitore non entra nei comandi di ricarica; non \xE8 stato "
                     "inviato nulla.",
    .noRemoteFolder = "Il ricevitore non ha la cartella %s; su di esso non \xE8 stato cambiato nulla.",
    .notRegularFile = "%s non \xE8 un file normale",
    .pathTooLongShort = "%s: percorso troppo lungo",
    .cannotCreateIn = "impossibile creare un file in %s (%s)",
    .cannotReplace = "impossibile sostituire %s (%s)",
    .downloadCounts = "%d file su %d non riusciti, %d liste di nomi su %d non riuscite",
    .telnetBadAddress = "l'indirizzo del ricevitore non \xE8 un indirizzo IPv4 puntato",
    .telnetNoConnection = "nessuna connessione telnet a %s:%d (%s)",
    .telnetNoPrompt = "Il prompt della shell del ricevitore non \xE8 tornato entro %d s da un comando",
    .telnetLoginLate = "Il ricevitore non ha dato il prompt della shell entro %d s dall'accesso",
    .telnetReadFailed = "Lettura dal ricevitore non riuscita (%s)",
    .telnetRefused = "Il ricevitore ha rifiutato l'accesso telnet",
    .telnetSilent = "Il ricevitore non risponde (nessuna risposta entro %d s)",
    .telnetClosedLogin = "Il ricevitore ha chiuso la connessione telnet durante l'accesso",
    .telnetClosedEarly = "Il ricevitore ha chiuso la connessione telnet prima dell'invio di \"exit\"",
    .telnetSendFailed = "Invio al ricevitore non riuscito (%s)",
    .pluginServerUnset = "Il server dei pacchetti del plug-in non \xE8 impostato (%s in Settings.ini).",
    .pluginServerInvalid = "Il server dei pacchetti del plug-in %s non \xE8 valido: accetta solo uno "
                           "schema e un host, come https://packages.example.org.",
    .pluginServerLong = "Il server dei pacchetti del plug-in %s \xE8 troppo lungo per la riga di "
                        "comando del ricevitore.",
    .localPathLong = "Il percorso %s \xE8 troppo lungo.",
    .remotePathLong = "Il percorso remoto %s \xE8 troppo lungo.",
    .remoteFileBroken = "%s sul ricevitore potrebbe mancare o essere incompleto.",
    .remoteFileBrokenKept = "%s sul ricevitore potrebbe mancare o essere incompleto; il nuovo file "
                            "intero \xE8 %s.",
    .remoteSizeDiffers = "Il ricevitore ha %lld byte di %s, non i %lld inviati.",
    .telnetAsksLogin = "chiede di nuovo il nome utente",
    .telnetAsksPassword = "chiede di nuovo la password",
    .telnetNotQuiet = "Il ricevitore non ha smesso di inviare entro %d s da un comando",
    .opkgNoStatus = "Il ricevitore non ha comunicato come si \xE8 conclusa l'installazione",
    .opkgNotInstalled = "Il ricevitore non ha installato il plug-in (stato di uscita di opkg %s)",
    .dbSlowAnswer = "Il server ha risposto troppo lentamente: la connessione non era pronta in tempo (DB_CONNECT_TIMEOUT, DB_DOWNLOAD_TIMEOUT).",
    .dbClosed = "Il server ha chiuso la connessione.",
    .dbTooMuch = "Il server ha inviato pi\xF9 di quanto possa contenere una lista.",
    .dbNoReason = "Impossibile leggere la risposta del server, e il client del database non ha indicato il motivo.",
    .dbOtherColumns = "La risposta del server non ha le colonne richieste dalla query.",
    .dbStrayAnswer = "La risposta del server non appartiene alla query.",
    .noRoundTrip = "Nessun numero casuale con cui verificare le risposte del server: %s",
    .cfgNotPutBack = "Resta la nuova configurazione utente; non \xE8 stato possibile ripristinare quella vecchia:",
    .cfgTakenMeanwhile = "Un altro file ha preso nel frattempo il posto della configurazione utente; quella vecchia non "
                         "\xE8 stata ripristinata sopra di esso:",
    .forumUnset = "L'indirizzo web del forum non \xE8 impostato (%s in Settings.ini).",
    .forumNotWeb = "L'indirizzo del forum %s non \xE8 un indirizzo web: %s in Settings.ini ne richiede uno "
                   "che inizi con http:// o https://.",
    .noWebOpener = "%s non \xE8 stato aperto: non \xE8 stato trovato alcun programma che apra gli indirizzi web "
                   "(xdg-open).",
};
