<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Imposta come la stampante degli eventi dispone ogni riga di evento. Senza opzioni apre la sua finestra sull&apos;archivio cfg.mdb nella cartella di lavoro, o sul server indicato da VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argomento inatteso «%1»; il programma non ne accetta</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nessuno schermo su cui aprire la finestra: né DISPLAY né WAYLAND_DISPLAY è impostata</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>impossibile aprire la finestra: lo schermo indicato da %1 non è raggiungibile</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the record set is not available</source>
        <translation>l&apos;insieme di record non è disponibile</translation>
    </message>
    <message>
        <source>the table is empty</source>
        <translation>la tabella è vuota</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>non c&apos;è un record corrente</translation>
    </message>
    <message>
        <source>no record is being added or changed</source>
        <translation>nessun record è in corso di aggiunta o modifica</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>il file non contiene la tabella “config”</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;Options&quot;</source>
        <translation>la tabella “config” non ha il campo “Options”</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; the installation&apos;s store has to be converted to an SQLite file with a table config (Id INTEGER PRIMARY KEY, Options TEXT), its records in their old order</source>
        <translation>il file è un database Access, che questo programma non può né leggere né scrivere; l&apos;archivio dell&apos;installazione va convertito in un file SQLite con una tabella config (Id INTEGER PRIMARY KEY, Options TEXT), con i record nel loro ordine originale</translation>
    </message>
    <message>
        <source>the file is not an SQLite database</source>
        <translation>il file non è un database SQLite</translation>
    </message>
    <message>
        <source>&quot;config&quot; is a view, not a table</source>
        <translation>“config” è una vista, non una tabella</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; is a WITHOUT ROWID table: its records are kept in the order of their key, not in the order they were added</source>
        <translation>la tabella “config” è una tabella WITHOUT ROWID: i suoi record sono tenuti nell&apos;ordine della loro chiave, non in quello in cui sono stati aggiunti</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has columns named rowid, _rowid_ and oid, which hide the order of its records</source>
        <translation>la tabella “config” ha colonne chiamate rowid, _rowid_ e oid, che nascondono l&apos;ordine dei suoi record</translation>
    </message>
    <message>
        <source>the record was deleted by another program</source>
        <translation>il record è stato eliminato da un altro programma</translation>
    </message>
    <message>
        <source>another program added or removed records since they were read</source>
        <translation>un altro programma ha aggiunto o rimosso record dopo la loro lettura</translation>
    </message>
    <message>
        <source>the table has no rowid left after its last record, so a new record cannot come last</source>
        <translation>la tabella non ha più rowid liberi dopo il suo ultimo record, quindi un nuovo record non può andare in fondo</translation>
    </message>
    <message>
        <source>the PostgreSQL server that VARNEL_STORE names</source>
        <translation>il server PostgreSQL indicato da VARNEL_STORE</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>il suo modulo %1 non è installato in %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <translation>l&apos;archivio PostgreSQL non può essere usato: %1</translation>
    </message>
    <message>
        <source>server %1 port %2</source>
        <translation>server %1 porta %2</translation>
    </message>
    <message>
        <source>server %1</source>
        <translation>server %1</translation>
    </message>
    <message>
        <source>service %1</source>
        <translation>servizio %1</translation>
    </message>
    <message>
        <source>the default server</source>
        <translation>il server predefinito</translation>
    </message>
    <message>
        <source>%1, database %2</source>
        <translation>%1, database %2</translation>
    </message>
    <message>
        <source>the server that the connection string names</source>
        <translation>il server indicato dalla stringa di connessione</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>la stringa di connessione contiene una password, che da lì non viene mai usata: tenerla in ~/.pgpass o nel file dei servizi</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>il database non contiene la tabella “config”</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <translation>la tabella “config” non ha il campo “%1”</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <translation>un altro programma ha tenuto un blocco per più di %1 ms</translation>
    </message>
    <message>
        <source>the text holds a character of code 0, which the server cannot store</source>
        <translation>il testo contiene un carattere di codice 0, che il server non può memorizzare</translation>
    </message>
    <message>
        <source>another program deleted records since the save began</source>
        <translation>un altro programma ha eliminato record dall&apos;inizio del salvataggio</translation>
    </message>
    <message>
        <source>another program deleted records since the save began, so a new record would not come in its place</source>
        <translation>un altro programma ha eliminato record dall&apos;inizio del salvataggio, quindi un nuovo record non finirebbe al suo posto</translation>
    </message>
    <message>
        <source>another program added or deleted records since the save began</source>
        <translation>un altro programma ha aggiunto o eliminato record dall&apos;inizio del salvataggio</translation>
    </message>
    <message>
        <source>the server returned no key for the new record</source>
        <translation>il server non ha restituito alcuna chiave per il nuovo record</translation>
    </message>
    <message>
        <source>the table&apos;s Id sequence gave a new record a key below the last</source>
        <translation>la sequenza Id della tabella ha dato a un nuovo record una chiave inferiore all&apos;ultima</translation>
    </message>
    <message>
        <source>the record before it could not be added, so this one would not come in its place</source>
        <translation>non è stato possibile aggiungere il record precedente, quindi questo non andrebbe al suo posto</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <translation>il suo modulo %1 appartiene a un&apos;altra versione dell&apos;utilità</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <translation>%1 è una cartella, non un file di database</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>il file non può essere scritto da questo utente</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>la cartella %1, dove SQLite scrive il suo journal, non può essere scritta da questo utente</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE non è una stringa di connessione valida: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>il file delle password %1 non è stato letto, perché altri possono leggerlo: i suoi permessi dovrebbero essere u=rw (0600) o meno</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>il server non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>la connessione al server è stata persa</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <translation>il server non ha risposto entro %1 s, quindi il passo è stato abbandonato; non si sa se il server lo esegua ancora</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <translation>il server ha impiegato più di %1 s per il passo, quindi lo ha annullato</translation>
    </message>
    <message>
        <source>the role&apos;s sessions may only read (default_transaction_read_only)</source>
        <translation>le sessioni del ruolo possono solo leggere (default_transaction_read_only)</translation>
    </message>
    <message>
        <source>the connection to the server broke while the record was being committed, so whether it was written is not known</source>
        <translation>la connessione al server si è interrotta mentre il record veniva confermato, quindi non si sa se sia stato scritto</translation>
    </message>
    <message>
        <source>the role may not insert into the table &quot;config&quot;</source>
        <translation>il ruolo non può inserire nella tabella “config”</translation>
    </message>
    <message>
        <source>the role may not update the table &quot;config&quot;</source>
        <translation>il ruolo non può aggiornare la tabella “config”</translation>
    </message>
    <message>
        <source>the role may not use the sequence %1</source>
        <translation>il ruolo non può usare la sequenza %1</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>l&apos;archivio è in modalità WAL e questo utente non può creare il suo file di memoria condivisa nella cartella</translation>
    </message>
</context>
<context>
    <name>SetFont</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Scegli il carattere</translation>
    </message>
    <message>
        <source>Sample of the selected font</source>
        <translation>Esempio del carattere selezionato</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Caratteri installati</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1: %2</source>
        <comment>where the store is: what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Varnel</name>
    <message>
        <source>Events Print Setting</source>
        <translation>Impostazioni stampa eventi</translation>
    </message>
    <message>
        <source>Per. Description</source>
        <translation>Descr. periferica</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The format of the regional settings</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Time format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as hh:mm, or System</extracomment>
        <translation>Formato ora %1</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Date format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as dd/mm/yy, or System</extracomment>
        <translation>Formato data %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Print the separator character</source>
        <translation>Stampa il carattere separatore</translation>
    </message>
    <message>
        <source>Separator character</source>
        <translation>Carattere separatore</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo di carattere</translation>
    </message>
    <message>
        <source>Printer font name</source>
        <translation>Nome del carattere della stampante</translation>
    </message>
    <message>
        <source>Click, or press Alt+Down or F4, to choose from the installed fonts</source>
        <translation>Fare clic, o premere Alt+Giù o F4, per scegliere tra i caratteri installati</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Dimensione del carattere della stampante</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A check box: the column is printed</extracomment>
        <translation>stampa</translation>
    </message>
    <message>
        <source>Print the %1 column</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Stampa la colonna %1</translation>
    </message>
    <message>
        <source>%1 width in characters</source>
        <translation>Larghezza della colonna %1 in caratteri</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <translation>Cambia la larghezza della colonna %1</translation>
    </message>
    <message>
        <source>2° row</source>
        <extracomment>A check box: the event goes on a second row of its own</extracomment>
        <translation>2ª riga</translation>
    </message>
    <message>
        <source>Print the event on a second row</source>
        <translation>Stampa l&apos;evento su una seconda riga</translation>
    </message>
    <message>
        <source>Column ruler</source>
        <translation>Righello delle colonne</translation>
    </message>
    <message>
        <source>Preview of the print line</source>
        <translation>Anteprima della riga di stampa</translation>
    </message>
    <message>
        <source>Preview of the second row</source>
        <translation>Anteprima della seconda riga</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>The font name was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Il nome del carattere non è stato salvato: %1.</translation>
    </message>
    <message>
        <source>The font size was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La dimensione del carattere non è stata salvata: %1.</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Il layout di stampa non è stato salvato: %1.</translation>
    </message>
    <message>
        <source>The settings store could not be used: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Impossibile usare l&apos;archivio delle impostazioni: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.
The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <extracomment>%1 is where the store is and what is wrong with it</extracomment>
        <translation>Impossibile leggere le impostazioni da %1.
La finestra mostra le impostazioni predefinite. “Riprova” legge di nuovo l&apos;archivio; quando sarà leggibile, “Salva” chiederà conferma prima di sovrascrivere le impostazioni memorizzate.</translation>
    </message>
    <message>
        <source>The settings were read from %1, but Save cannot write them there: %2.</source>
        <extracomment>%1 is where the store is, %2 why it cannot be written</extracomment>
        <translation>Le impostazioni sono state lette da %1, ma “Salva” non può scriverle lì: %2.</translation>
    </message>
    <message>
        <source>The settings store holds no record, not even the first one, which belongs to the other programs.
The window shows the default settings; Save stores nothing until that record exists.</source>
        <translation>L&apos;archivio delle impostazioni non contiene alcun record, nemmeno il primo, che appartiene agli altri programmi.
La finestra mostra le impostazioni predefinite; “Salva” non memorizza nulla finché quel record non esiste.</translation>
    </message>
    <message>
        <source>The settings store can be read now, but it could not be read when the window opened: the window does not show the stored settings.</source>
        <translation>Ora l&apos;archivio delle impostazioni è leggibile, ma non lo era all&apos;apertura della finestra: la finestra non mostra le impostazioni memorizzate.</translation>
    </message>
    <message>
        <source>Load the stored settings into the window, or save the window&apos;s settings over them?</source>
        <translation>Caricare nella finestra le impostazioni memorizzate o salvare al loro posto quelle della finestra?</translation>
    </message>
    <message>
        <source>&amp;Load Stored Settings</source>
        <translation>&amp;Carica impostazioni memorizzate</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>The font size box holds no number, so the font size was not taken from it.</source>
        <translation>La casella della dimensione non contiene un numero, quindi la dimensione del carattere non è stata presa da lì.</translation>
    </message>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is where the store is: a file, or a server and its database</extracomment>
        <translation>Archivio delle impostazioni: %1</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Le impostazioni sono state lette, ma “Salva” non può scriverle: %1.</translation>
    </message>
</context>
</TS>
