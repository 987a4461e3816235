// The Italian texts of the language table (Windows-1252 bytes).
#include "core/langTexts.h"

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
    .dbNoAnswer = "Nessuna risposta dal server entro DB_CONNECT_TIMEOUT",
    .dbRefused = "Connessione rifiutata: nessun server di database risponde a quell'indirizzo e porta, oppure non \xE8 raggiungibile.",
    .dbTooSlow = "Il server invia troppo lentamente: il download \xE8 terminato dopo DB_DOWNLOAD_TIMEOUT secondi pi\xF9 1 s per KiB ricevuto.",
    .folderBeside = "Una cartella con lo stesso nome esisteva gi\xE0 e resta com'era. La lista \xE8 stata scritta in:",
    .remoteUnchanged = "Nulla \xE8 stato sostituito sul ricevitore: conserva i suoi file precedenti.",
    .remoteNewFiles = "Nuovi sul ricevitore:",
    .remoteUnsureFiles = "Vecchio o nuovo (la connessione si \xE8 interrotta durante la rinomina):",
    .remoteOldFiles = "Ancora vecchi sul ricevitore:",
    .nothingSent = "Nessun file \xE8 stato inviato.",
};
