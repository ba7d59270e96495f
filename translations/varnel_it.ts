<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessImport</name>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>%1 is the module&apos;s file</extracomment>
        <translation>il suo modulo %1 appartiene a un&apos;altra versione del programma</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>%1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>il suo modulo %1 non è installato in %2</translation>
    </message>
    <message>
        <source>Imports the table config of the Access (Jet) file into the store, which must be empty.</source>
        <translation>Importa la tabella config del file Access (Jet) nell&apos;archivio delle impostazioni, che deve essere vuoto.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The Access table to import.</source>
        <translation>La tabella Access da importare.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Its integer key field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Il campo chiave intero della tabella.</translation>
    </message>
    <message>
        <source>field</source>
        <translation>campo</translation>
    </message>
    <message>
        <source>Its text field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Il campo di testo della tabella.</translation>
    </message>
    <message>
        <source>the import cannot run: %1</source>
        <extracomment>%1 says why the import&apos;s module cannot be used</extracomment>
        <translation>impossibile eseguire l&apos;importazione: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the Access file, %2 why it cannot be imported</extracomment>
        <translation>%1 non può essere importato: %2</translation>
    </message>
    <message>
        <source>it is not an Access (Jet) database file</source>
        <translation>non è un database Access (Jet)</translation>
    </message>
    <message>
        <source>it is an Access database file of an unknown version</source>
        <translation>è un database Access di una versione sconosciuta</translation>
    </message>
    <message>
        <source>the file is truncated: its length is not a whole number of pages</source>
        <translation>il file è troncato: la sua lunghezza non corrisponde a un numero intero di pagine</translation>
    </message>
    <message>
        <source>the file is damaged: its catalogue is not where a Jet file keeps it</source>
        <translation>il file è danneggiato: il suo catalogo non si trova dove lo tiene un file Jet</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: the table holds %1 records, %2 could be read</source>
        <extracomment>%1 is the number of records the table says it holds, %2 how many could be read</extracomment>
        <translation>il file è danneggiato o troncato: la tabella contiene %1 record, se ne sono potuti leggere %2</translation>
    </message>
    <message>
        <source>the file is damaged: record %1 cannot be read</source>
        <extracomment>%1 is a record&apos;s number, counted from 1</extracomment>
        <translation>il file è danneggiato: il record %1 non può essere letto</translation>
    </message>
    <message>
        <source>record %1 has no integer in its key field %2</source>
        <extracomment>%1 is a record&apos;s number, counted from 1; %2 the key field&apos;s name</extracomment>
        <translation>il record %1 non contiene un numero intero nel campo chiave %2</translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database file</source>
        <translation>non può essere aperto come database Access</translation>
    </message>
    <message>
        <source>its texts are in code page %1, and the import reads Windows-1252 only</source>
        <extracomment>%1 is a Windows code page number, such as 1251</extracomment>
        <translation>i suoi testi usano la code page %1, ma l&apos;importazione legge solo Windows-1252</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <extracomment>%1 is a table&apos;s name</extracomment>
        <translation>non contiene la tabella %1</translation>
    </message>
    <message>
        <source>the file is damaged: the table&apos;s definition cannot be read</source>
        <translation>il file è danneggiato: la definizione della tabella non può essere letta</translation>
    </message>
    <message>
        <source>its table %1 has no field %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a field&apos;s name</extracomment>
        <translation>la tabella %1 non ha il campo %2</translation>
    </message>
    <message>
        <source>the key field %1 of table %2 is not an integer field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>il campo chiave %1 della tabella %2 non è un campo intero</translation>
    </message>
    <message>
        <source>the field %1 of table %2 is not a text or memo field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>il campo %1 della tabella %2 non è un campo di testo o memo</translation>
    </message>
    <message>
        <source>the text of key %1 holds a character of code 0, which a server&apos;s text cannot hold</source>
        <extracomment>%1 is a record&apos;s key</extracomment>
        <translation>il testo della chiave %1 contiene un carattere di codice 0, che il server non può memorizzare in un testo</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and the server&apos;s table keeps its records in the order of id</source>
        <translation>le chiavi non sono crescenti nell&apos;ordine dei record della tabella Access, mentre la tabella del server tiene i record nell&apos;ordine di id</translation>
    </message>
    <message>
        <source>the store already holds records, and the import writes into an empty store only</source>
        <translation>l&apos;archivio delle impostazioni contiene già dei record, e l&apos;importazione scrive solo in un archivio vuoto</translation>
    </message>
    <message>
        <source>the connection broke while the import was committed: whether the records were written is not known</source>
        <translation>la connessione si è interrotta durante il commit dell&apos;importazione: non si sa se i record siano stati scritti</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and an existing store may keep its records in the order of their keys; a new cfg.mdb keeps both</source>
        <translation>le chiavi non sono crescenti nell&apos;ordine dei record della tabella Access, e un archivio delle impostazioni esistente può tenere i record nell&apos;ordine delle chiavi; un nuovo cfg.mdb mantiene sia l&apos;ordine sia le chiavi</translation>
    </message>
    <message>
        <source>no file can be created in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>non è possibile creare un file in %1: %2</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>non è possibile creare un file in %1</translation>
    </message>
    <message>
        <source>a file of that name appeared while the records were written</source>
        <translation>un file con quel nome è comparso mentre i record venivano scritti</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb non è un file</translation>
    </message>
    <message>
        <source>it is an Access database file; move it aside first</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb è un database Access; rinominarlo prima</translation>
    </message>
    <message>
        <source>the file is damaged: the Access reader stopped on it</source>
        <translation>il file è danneggiato: la lettura del file Access si è interrotta</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: its catalogue lists %1 objects, %2 could be read</source>
        <extracomment>%1 is how many objects (tables, queries, ...) the file&apos;s catalogue lists, %2 how many could be read</extracomment>
        <translation>il file è danneggiato o troncato: il suo catalogo elenca %1 oggetti, se ne sono potuti leggere %2</translation>
    </message>
    <message>
        <source>nothing was imported: %1 (%2)</source>
        <extracomment>%1 says why nothing was written; %2 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>non è stato importato nulla: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 records imported from table %2 of %3 (%4). %5</source>
        <extracomment>%1 is a number of records, %2 a table&apos;s name, %3 the Access file, %4 its engine (&quot;Jet 3&quot;, &quot;Jet 4&quot;); %5 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>Importati %1 record dalla tabella %2 di %3 (%4). %5</translation>
    </message>
</context>
<context>
    <name>ColumnFrame</name>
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
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Larghezza della colonna %1 in caratteri</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Cambia la larghezza della colonna %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Imposta come la stampante degli eventi dispone ogni riga di evento. Senza opzioni il programma apre la finestra sull&apos;archivio delle impostazioni cfg.mdb nella cartella di lavoro o sul server indicato in VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argomento non previsto “%1”; il programma non accetta argomenti</translation>
    </message>
    <message>
        <source>%1 goes with --import-access</source>
        <extracomment>%1 is an option as typed, such as --table; --import-access is not to be translated</extracomment>
        <translation>%1 si usa solo con --import-access</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nessuno schermo su cui aprire la finestra: non è impostata né DISPLAY né WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>impossibile aprire la finestra: lo schermo indicato da %1 non è raggiungibile</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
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
        <translation>Fare clic o premere Alt+Giù o F4 per scegliere tra i caratteri installati</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Dimensione del carattere della stampante</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the table is empty</source>
        <translation>la tabella è vuota</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>non c&apos;è un record corrente</translation>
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
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>il suo modulo %1 non è installato in %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <extracomment>%1 says why, one or more reasons in these words, separated by semicolons</extracomment>
        <translation>impossibile usare l&apos;archivio PostgreSQL: %1</translation>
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
        <extracomment>%1 is a field&apos;s name, Options or Id</extracomment>
        <translation>la tabella “config” non ha il campo “%1”</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>un altro programma ha tenuto un blocco per più di %1 ms</translation>
    </message>
    <message>
        <source>the text holds a character of code 0, which the server cannot store</source>
        <translation>il testo contiene un carattere di codice 0, che il server non può memorizzare</translation>
    </message>
    <message>
        <source>another program deleted records since the save began</source>
        <translation>un altro programma ha eliminato record da quando è iniziato il salvataggio</translation>
    </message>
    <message>
        <source>another program deleted records since the save began, so a new record would not come in its place</source>
        <translation>un altro programma ha eliminato record da quando è iniziato il salvataggio, quindi un nuovo record non finirebbe al suo posto</translation>
    </message>
    <message>
        <source>another program added or deleted records since the save began</source>
        <translation>un altro programma ha aggiunto o eliminato record da quando è iniziato il salvataggio</translation>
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
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s full path</extracomment>
        <translation>il suo modulo %1 appartiene a un&apos;altra versione del programma</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb</extracomment>
        <translation>%1 è una cartella, non un file di database</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb; what stands there is a FIFO or a device</extracomment>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>questo utente non ha i permessi di scrittura sul file</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>questo utente non ha i permessi di scrittura sulla cartella %1, dove SQLite scrive il suo journal</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE non è una stringa di connessione valida: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>il file delle password %1 non è stato letto, perché altri possono leggerlo: i suoi permessi dovrebbero essere u=rw (0600) o più restrittivi</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>il server non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>la connessione al server è stata persa</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>il server non ha risposto entro %1 s, quindi l&apos;operazione è stata abbandonata; non si sa se il server la eseguirà ancora</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>il server ha impiegato più di %1 s per l&apos;operazione, quindi l&apos;ha annullata</translation>
    </message>
    <message>
        <source>the role&apos;s sessions may only read (default_transaction_read_only)</source>
        <translation>le sessioni del ruolo possono solo leggere (default_transaction_read_only)</translation>
    </message>
    <message>
        <source>the connection to the server broke while the record was being committed, so whether it was written is not known</source>
        <translation>la connessione al server si è interrotta durante il commit del record, quindi non si sa se sia stato scritto</translation>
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
        <extracomment>%1 is a sequence&apos;s name</extracomment>
        <translation>il ruolo non può usare la sequenza %1</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; to bring its records over, move it aside as cfg-access.mdb and run: varnel --import-access cfg-access.mdb</source>
        <translation>il file è un database Access, che questo programma non può né leggere né scrivere; per importarne i record, rinominarlo in cfg-access.mdb ed eseguire: varnel --import-access cfg-access.mdb</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>l&apos;archivio delle impostazioni è in modalità WAL e questo utente non può crearne il file di memoria condivisa nella cartella</translation>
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
    <name>StoreConversation</name>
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
        <source>The font name, the font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Il nome del carattere, la dimensione del carattere e il layout di stampa non sono stati salvati: %1.</translation>
    </message>
    <message>
        <source>The font name and the font size were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Il nome e la dimensione del carattere non sono stati salvati: %1.</translation>
    </message>
    <message>
        <source>The font name and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Il nome del carattere e il layout di stampa non sono stati salvati: %1.</translation>
    </message>
    <message>
        <source>The font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La dimensione del carattere e il layout di stampa non sono stati salvati: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1.</source>
        <extracomment>%1 says what is wrong, in the store&apos;s words</extracomment>
        <translation>Impossibile leggere le impostazioni: %1.</translation>
    </message>
    <message>
        <source>The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <translation>La finestra mostra le impostazioni predefinite. “Riprova” legge di nuovo l&apos;archivio; quando sarà leggibile, “Salva” chiederà conferma prima di sovrascrivere le impostazioni memorizzate.</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Le impostazioni sono state lette, ma “Salva” non può scriverle: %1.</translation>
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
        <translation>La casella della dimensione non contiene un numero, quindi la dimensione del carattere non è stata presa dalla casella.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is the full path of the store&apos;s file</extracomment>
        <translation>Archivio delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Settings store: database %2 on server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 a database&apos;s name</extracomment>
        <translation>Archivio delle impostazioni: database %2 sul server %1</translation>
    </message>
    <message>
        <source>Settings store: server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder</extracomment>
        <translation>Archivio delle impostazioni: server %1</translation>
    </message>
    <message>
        <source>Settings store: database %3 on server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number; %3 a database&apos;s name</extracomment>
        <translation>Archivio delle impostazioni: database %3 sul server %1, porta %2</translation>
    </message>
    <message>
        <source>Settings store: server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number</extracomment>
        <translation>Archivio delle impostazioni: server %1, porta %2</translation>
    </message>
    <message>
        <source>Settings store: database %2 of service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf); %2 a database&apos;s name</extracomment>
        <translation>Archivio delle impostazioni: database %2 del servizio %1</translation>
    </message>
    <message>
        <source>Settings store: service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf)</extracomment>
        <translation>Archivio delle impostazioni: servizio %1</translation>
    </message>
    <message>
        <source>Settings store: database %1 on the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named; %1 is a database&apos;s name</extracomment>
        <translation>Archivio delle impostazioni: database %1 sul server predefinito</translation>
    </message>
    <message>
        <source>Settings store: the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named</extracomment>
        <translation>Archivio delle impostazioni: server predefinito</translation>
    </message>
    <message>
        <source>Settings store: the PostgreSQL server that VARNEL_STORE names</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>Archivio delle impostazioni: server PostgreSQL indicato in VARNEL_STORE</translation>
    </message>
</context>
<context>
    <name>StoreReasons</name>
    <message>
        <source>another program is using the settings store (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>un altro programma sta usando l&apos;archivio delle impostazioni (%1)</translation>
    </message>
    <message>
        <source>the settings store can only be read (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>l&apos;archivio delle impostazioni è di sola lettura (%1)</translation>
    </message>
    <message>
        <source>the settings store cannot be opened (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>impossibile aprire l&apos;archivio delle impostazioni (%1)</translation>
    </message>
    <message>
        <source>the file is not a database (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>il file non è un database (%1)</translation>
    </message>
    <message>
        <source>the settings store is damaged (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>l&apos;archivio delle impostazioni è danneggiato (%1)</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>il disco è pieno (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read or written (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>errore di lettura o scrittura sul disco (%1)</translation>
    </message>
    <message>
        <source>access to the settings store was refused (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>l&apos;accesso all&apos;archivio delle impostazioni è stato negato (%1)</translation>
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
</context>
</TS>
