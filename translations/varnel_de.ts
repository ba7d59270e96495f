<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessImport</name>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>%1 is the module&apos;s file</extracomment>
        <translation>sein Modul %1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>%1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>sein Modul %1 ist nicht in %2 installiert</translation>
    </message>
    <message>
        <source>Imports the table config of the Access (Jet) file into the store, which must be empty.</source>
        <translation>Importiert die Tabelle config der Access-Datei (Jet) in den Einstellungsspeicher, der leer sein muss.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The Access table to import.</source>
        <translation>Die zu importierende Access-Tabelle.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Its integer key field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Das ganzzahlige Schlüsselfeld der Tabelle.</translation>
    </message>
    <message>
        <source>field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Its text field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Das Textfeld der Tabelle.</translation>
    </message>
    <message>
        <source>the import cannot run: %1</source>
        <extracomment>%1 says why the import&apos;s module cannot be used</extracomment>
        <translation>der Import kann nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the Access file, %2 why it cannot be imported</extracomment>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>it is not an Access (Jet) database file</source>
        <translation>die Datei ist keine Access-Datenbankdatei (Jet)</translation>
    </message>
    <message>
        <source>it is an Access database file of an unknown version</source>
        <translation>die Datei ist eine Access-Datenbankdatei unbekannter Version</translation>
    </message>
    <message>
        <source>the file is truncated: its length is not a whole number of pages</source>
        <translation>die Datei ist abgeschnitten: ihre Länge ist kein ganzzahliges Vielfaches der Seitengröße</translation>
    </message>
    <message>
        <source>the file is damaged: its catalogue is not where a Jet file keeps it</source>
        <translation>die Datei ist beschädigt: ihr Katalog steht nicht an der Stelle, an der eine Jet-Datei ihn führt</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: the table holds %1 records, %2 could be read</source>
        <extracomment>%1 is the number of records the table says it holds, %2 how many could be read</extracomment>
        <translation>die Datei ist beschädigt oder abgeschnitten: die Tabelle enthält %1 Datensätze, %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>the file is damaged: record %1 cannot be read</source>
        <extracomment>%1 is a record&apos;s number, counted from 1</extracomment>
        <translation>die Datei ist beschädigt: Datensatz %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>record %1 has no integer in its key field %2</source>
        <extracomment>%1 is a record&apos;s number, counted from 1; %2 the key field&apos;s name</extracomment>
        <translation>Datensatz %1 enthält in seinem Schlüsselfeld %2 keine ganze Zahl</translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database file</source>
        <translation>die Datei lässt sich nicht als Access-Datenbankdatei öffnen</translation>
    </message>
    <message>
        <source>its texts are in code page %1, and the import reads Windows-1252 only</source>
        <extracomment>%1 is a Windows code page number, such as 1251</extracomment>
        <translation>ihre Texte sind in Codepage %1 kodiert, der Import liest aber nur Windows-1252</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <extracomment>%1 is a table&apos;s name</extracomment>
        <translation>die Datei enthält keine Tabelle %1</translation>
    </message>
    <message>
        <source>the file is damaged: the table&apos;s definition cannot be read</source>
        <translation>die Datei ist beschädigt: die Definition der Tabelle kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its table %1 has no field %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a field&apos;s name</extracomment>
        <translation>die Tabelle %1 hat kein Feld %2</translation>
    </message>
    <message>
        <source>the key field %1 of table %2 is not an integer field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>das Schlüsselfeld %1 der Tabelle %2 ist kein ganzzahliges Feld</translation>
    </message>
    <message>
        <source>the field %1 of table %2 is not a text or memo field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>das Feld %1 der Tabelle %2 ist kein Text- oder Memofeld</translation>
    </message>
    <message>
        <source>the text of key %1 holds a character of code 0, which a server&apos;s text cannot hold</source>
        <extracomment>%1 is a record&apos;s key</extracomment>
        <translation>der Text zum Schlüssel %1 enthält ein Zeichen mit dem Code 0, das der Server in einem Text nicht speichern kann</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and the server&apos;s table keeps its records in the order of id</source>
        <translation>die Schlüssel steigen in der Reihenfolge der Datensätze der Access-Tabelle nicht an, und die Tabelle auf dem Server ordnet ihre Datensätze nach id</translation>
    </message>
    <message>
        <source>the store already holds records, and the import writes into an empty store only</source>
        <translation>der Einstellungsspeicher enthält bereits Datensätze, und der Import schreibt nur in einen leeren Einstellungsspeicher</translation>
    </message>
    <message>
        <source>the connection broke while the import was committed: whether the records were written is not known</source>
        <translation>die Verbindung ist abgebrochen, während der Import festgeschrieben wurde: ob die Datensätze geschrieben wurden, ist nicht bekannt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and an existing store may keep its records in the order of their keys; a new cfg.mdb keeps both</source>
        <translation>die Schlüssel steigen in der Reihenfolge der Datensätze der Access-Tabelle nicht an, und ein vorhandener Einstellungsspeicher kann seine Datensätze nach ihren Schlüsseln ordnen; eine neue cfg.mdb bewahrt Reihenfolge und Schlüssel</translation>
    </message>
    <message>
        <source>no file can be created in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>in %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>in %1 kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>a file of that name appeared while the records were written</source>
        <translation>während die Datensätze geschrieben wurden, ist eine Datei dieses Namens entstanden</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb ist keine Datei</translation>
    </message>
    <message>
        <source>it is an Access database file; move it aside first</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb ist eine Access-Datenbankdatei; benennen Sie sie zuerst um</translation>
    </message>
    <message>
        <source>the file is damaged: the Access reader stopped on it</source>
        <translation>die Datei ist beschädigt: das Lesen der Access-Datei wurde abgebrochen</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: its catalogue lists %1 objects, %2 could be read</source>
        <extracomment>%1 is how many objects (tables, queries, ...) the file&apos;s catalogue lists, %2 how many could be read</extracomment>
        <translation>die Datei ist beschädigt oder abgeschnitten: ihr Katalog führt %1 Objekte auf, %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>nothing was imported: %1 (%2)</source>
        <extracomment>%1 says why nothing was written; %2 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>es wurde nichts importiert: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 records imported from table %2 of %3 (%4). %5</source>
        <extracomment>%1 is a number of records, %2 a table&apos;s name, %3 the Access file, %4 its engine (&quot;Jet 3&quot;, &quot;Jet 4&quot;); %5 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>%1 Datensätze aus der Tabelle %2 in %3 (%4) importiert. %5</translation>
    </message>
</context>
<context>
    <name>ColumnFrame</name>
    <message>
        <source>print</source>
        <extracomment>A check box: the column is printed</extracomment>
        <translation>drucken</translation>
    </message>
    <message>
        <source>Print the %1 column</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Spalte %1 drucken</translation>
    </message>
    <message>
        <source>%1 width in characters</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Breite der Spalte %1 in Zeichen</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Breite der Spalte %1 ändern</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Legt fest, wie der Ereignisdrucker jede Ereigniszeile anordnet. Ohne Optionen öffnet das Programm sein Fenster mit dem Einstellungsspeicher cfg.mdb im Arbeitsverzeichnis oder mit dem in VARNEL_STORE angegebenen Server.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>unerwartetes Argument „%1“; das Programm erwartet keine Argumente</translation>
    </message>
    <message>
        <source>%1 goes with --import-access</source>
        <extracomment>%1 is an option as typed, such as --table; --import-access is not to be translated</extracomment>
        <translation>%1 ist nur zusammen mit --import-access möglich</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>das Fenster kann nicht geöffnet werden: die in %1 angegebene Anzeige ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Printer font name</source>
        <translation>Name der Druckerschriftart</translation>
    </message>
    <message>
        <source>Click, or press Alt+Down or F4, to choose from the installed fonts</source>
        <translation>Klicken oder Alt+Herunter oder F4 drücken, um aus den installierten Schriftarten zu wählen</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Größe der Druckerschriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the table is empty</source>
        <translation>die Tabelle ist leer</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>es gibt keinen aktuellen Datensatz</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>die Datei enthält keine Tabelle „config“</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;Options&quot;</source>
        <translation>die Tabelle „config“ hat kein Feld „Options“</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is not an SQLite database</source>
        <translation>die Datei ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>&quot;config&quot; is a view, not a table</source>
        <translation>„config“ ist eine Sicht, keine Tabelle</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; is a WITHOUT ROWID table: its records are kept in the order of their key, not in the order they were added</source>
        <translation>die Tabelle „config“ ist eine WITHOUT-ROWID-Tabelle: ihre Datensätze stehen in der Reihenfolge ihres Schlüssels, nicht in der Reihenfolge, in der sie hinzugefügt wurden</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has columns named rowid, _rowid_ and oid, which hide the order of its records</source>
        <translation>die Tabelle „config“ hat Spalten namens rowid, _rowid_ und oid, die die Reihenfolge ihrer Datensätze verdecken</translation>
    </message>
    <message>
        <source>the record was deleted by another program</source>
        <translation>der Datensatz wurde von einem anderen Programm gelöscht</translation>
    </message>
    <message>
        <source>another program added or removed records since they were read</source>
        <translation>ein anderes Programm hat seit dem Lesen Datensätze hinzugefügt oder entfernt</translation>
    </message>
    <message>
        <source>the table has no rowid left after its last record, so a new record cannot come last</source>
        <translation>die Tabelle hat nach ihrem letzten Datensatz keine rowid mehr frei, daher kann ein neuer Datensatz nicht ans Ende kommen</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>sein Modul %1 ist nicht in %2 installiert</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <extracomment>%1 says why, one or more reasons in these words, separated by semicolons</extracomment>
        <translation>der PostgreSQL-Speicher kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>die Verbindungszeichenfolge enthält ein Passwort, das von dort nie verwendet wird: Bewahren Sie es in ~/.pgpass oder in der Dienstdatei auf</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>die Datenbank enthält keine Tabelle „config“</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <extracomment>%1 is a field&apos;s name, Options or Id</extracomment>
        <translation>die Tabelle „config“ hat kein Feld „%1“</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>ein anderes Programm hat eine Sperre länger als %1 ms gehalten</translation>
    </message>
    <message>
        <source>the text holds a character of code 0, which the server cannot store</source>
        <translation>der Text enthält ein Zeichen mit dem Code 0, das der Server nicht speichern kann</translation>
    </message>
    <message>
        <source>another program deleted records since the save began</source>
        <translation>ein anderes Programm hat seit Beginn des Speicherns Datensätze gelöscht</translation>
    </message>
    <message>
        <source>another program deleted records since the save began, so a new record would not come in its place</source>
        <translation>ein anderes Programm hat seit Beginn des Speicherns Datensätze gelöscht, daher käme ein neuer Datensatz nicht an seine Stelle</translation>
    </message>
    <message>
        <source>another program added or deleted records since the save began</source>
        <translation>ein anderes Programm hat seit Beginn des Speicherns Datensätze hinzugefügt oder gelöscht</translation>
    </message>
    <message>
        <source>the server returned no key for the new record</source>
        <translation>der Server hat keinen Schlüssel für den neuen Datensatz zurückgegeben</translation>
    </message>
    <message>
        <source>the table&apos;s Id sequence gave a new record a key below the last</source>
        <translation>die Id-Sequenz der Tabelle hat einem neuen Datensatz einen Schlüssel unter dem letzten gegeben</translation>
    </message>
    <message>
        <source>the record before it could not be added, so this one would not come in its place</source>
        <translation>der Datensatz davor konnte nicht hinzugefügt werden, daher käme dieser nicht an seine Stelle</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s full path</extracomment>
        <translation>sein Modul %1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb</extracomment>
        <translation>%1 ist ein Ordner, keine Datenbankdatei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb; what stands there is a FIFO or a device</extracomment>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>dieser Benutzer hat keine Schreibrechte für die Datei</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>dieser Benutzer hat keine Schreibrechte für den Ordner %1, in den SQLite sein Journal schreibt</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE ist keine gültige Verbindungszeichenfolge: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>die Passwortdatei %1 wurde nicht gelesen, da andere sie lesen können: ihre Zugriffsrechte sollten u=rw (0600) oder enger sein</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>die Verbindung zum Server wurde unterbrochen</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet, daher wurde der Vorgang abgebrochen; ob der Server ihn noch ausführt, ist nicht bekannt</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>der Server hat für den Vorgang länger als %1 s gebraucht und ihn daher abgebrochen</translation>
    </message>
    <message>
        <source>the role&apos;s sessions may only read (default_transaction_read_only)</source>
        <translation>die Sitzungen der Rolle dürfen nur lesen (default_transaction_read_only)</translation>
    </message>
    <message>
        <source>the connection to the server broke while the record was being committed, so whether it was written is not known</source>
        <translation>die Verbindung zum Server ist abgebrochen, während der Datensatz festgeschrieben wurde, daher ist nicht bekannt, ob er geschrieben wurde</translation>
    </message>
    <message>
        <source>the role may not insert into the table &quot;config&quot;</source>
        <translation>die Rolle darf nicht in die Tabelle „config“ einfügen</translation>
    </message>
    <message>
        <source>the role may not update the table &quot;config&quot;</source>
        <translation>die Rolle darf die Tabelle „config“ nicht ändern</translation>
    </message>
    <message>
        <source>the role may not use the sequence %1</source>
        <extracomment>%1 is a sequence&apos;s name</extracomment>
        <translation>die Rolle darf die Sequenz %1 nicht verwenden</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; to bring its records over, move it aside as cfg-access.mdb and run: varnel --import-access cfg-access.mdb</source>
        <translation>die Datei ist eine Access-Datenbankdatei, die dieses Programm weder lesen noch schreiben kann; um ihre Datensätze zu importieren, benennen Sie sie in cfg-access.mdb um und führen Sie Folgendes aus: varnel --import-access cfg-access.mdb</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>der Einstellungsspeicher ist im WAL-Modus, und dieser Benutzer kann die zugehörige Shared-Memory-Datei im Ordner nicht anlegen</translation>
    </message>
</context>
<context>
    <name>SetFont</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Sample of the selected font</source>
        <translation>Beispiel der gewählten Schriftart</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Installierte Schriftarten</translation>
    </message>
</context>
<context>
    <name>StoreConversation</name>
    <message>
        <source>The font name was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Der Name der Schriftart wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The font size was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Die Schriftgröße wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Das Drucklayout wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The settings store could not be used: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Der Einstellungsspeicher konnte nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>The font name, the font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Der Name der Schriftart, die Schriftgröße und das Drucklayout wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The font name and the font size were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Der Name der Schriftart und die Schriftgröße wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The font name and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Der Name der Schriftart und das Drucklayout wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Die Schriftgröße und das Drucklayout wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1.</source>
        <extracomment>%1 says what is wrong, in the store&apos;s words</extracomment>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <translation>Das Fenster zeigt die Standardeinstellungen. „Wiederholen“ liest den Einstellungsspeicher erneut; sobald er lesbar ist, fragt „Speichern“ nach, bevor es die gespeicherten Einstellungen überschreibt.</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Die Einstellungen wurden gelesen, aber „Speichern“ kann sie nicht schreiben: %1.</translation>
    </message>
    <message>
        <source>The settings store holds no record, not even the first one, which belongs to the other programs.
The window shows the default settings; Save stores nothing until that record exists.</source>
        <translation>Der Einstellungsspeicher enthält keinen Datensatz, nicht einmal den ersten, der den anderen Programmen gehört.
Das Fenster zeigt die Standardeinstellungen; „Speichern“ speichert nichts, solange dieser Datensatz nicht existiert.</translation>
    </message>
    <message>
        <source>The settings store can be read now, but it could not be read when the window opened: the window does not show the stored settings.</source>
        <translation>Der Einstellungsspeicher ist jetzt lesbar, war es aber beim Öffnen des Fensters nicht: Das Fenster zeigt nicht die gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>Load the stored settings into the window, or save the window&apos;s settings over them?</source>
        <translation>Die gespeicherten Einstellungen in das Fenster laden oder sie mit den Einstellungen des Fensters überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Load Stored Settings</source>
        <translation>Gespeicherte Einstellungen &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>The font size box holds no number, so the font size was not taken from it.</source>
        <translation>Das Feld für die Schriftgröße enthält keine Zahl, daher wurde die Schriftgröße nicht daraus übernommen.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is the full path of the store&apos;s file</extracomment>
        <translation>Einstellungsspeicher: %1</translation>
    </message>
    <message>
        <source>Settings store: database %2 on server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 a database&apos;s name</extracomment>
        <translation>Einstellungsspeicher: Datenbank %2 auf Server %1</translation>
    </message>
    <message>
        <source>Settings store: server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder</extracomment>
        <translation>Einstellungsspeicher: Server %1</translation>
    </message>
    <message>
        <source>Settings store: database %3 on server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number; %3 a database&apos;s name</extracomment>
        <translation>Einstellungsspeicher: Datenbank %3 auf Server %1, Port %2</translation>
    </message>
    <message>
        <source>Settings store: server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number</extracomment>
        <translation>Einstellungsspeicher: Server %1, Port %2</translation>
    </message>
    <message>
        <source>Settings store: database %2 of service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf); %2 a database&apos;s name</extracomment>
        <translation>Einstellungsspeicher: Datenbank %2 des Dienstes %1</translation>
    </message>
    <message>
        <source>Settings store: service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf)</extracomment>
        <translation>Einstellungsspeicher: Dienst %1</translation>
    </message>
    <message>
        <source>Settings store: database %1 on the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named; %1 is a database&apos;s name</extracomment>
        <translation>Einstellungsspeicher: Datenbank %1 auf dem Standardserver</translation>
    </message>
    <message>
        <source>Settings store: the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named</extracomment>
        <translation>Einstellungsspeicher: Standardserver</translation>
    </message>
    <message>
        <source>Settings store: the PostgreSQL server that VARNEL_STORE names</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>Einstellungsspeicher: der in VARNEL_STORE angegebene PostgreSQL-Server</translation>
    </message>
</context>
<context>
    <name>StoreReasons</name>
    <message>
        <source>another program is using the settings store (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>ein anderes Programm benutzt den Einstellungsspeicher (%1)</translation>
    </message>
    <message>
        <source>the settings store can only be read (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Einstellungsspeicher kann nur gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the settings store cannot be opened (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Einstellungsspeicher kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the file is not a database (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>die Datei ist keine Datenbank (%1)</translation>
    </message>
    <message>
        <source>the settings store is damaged (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Einstellungsspeicher ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Datenträger ist voll (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read or written (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden (%1)</translation>
    </message>
    <message>
        <source>access to the settings store was refused (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>der Zugriff auf den Einstellungsspeicher wurde verweigert (%1)</translation>
    </message>
</context>
<context>
    <name>Varnel</name>
    <message>
        <source>Events Print Setting</source>
        <translation>Druckeinstellungen für Ereignisse</translation>
    </message>
    <message>
        <source>Per. Description</source>
        <translation>Gerätebeschr.</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The format of the regional settings</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Time format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as hh:mm, or System</extracomment>
        <translation>Zeitformat %1</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Date format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as dd/mm/yy, or System</extracomment>
        <translation>Datumsformat %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Print the separator character</source>
        <translation>Trennzeichen drucken</translation>
    </message>
    <message>
        <source>Separator character</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>2° row</source>
        <extracomment>A check box: the event goes on a second row of its own</extracomment>
        <translation>2. Zeile</translation>
    </message>
    <message>
        <source>Print the event on a second row</source>
        <translation>Ereignis in einer zweiten Zeile drucken</translation>
    </message>
    <message>
        <source>Column ruler</source>
        <translation>Spaltenlineal</translation>
    </message>
    <message>
        <source>Preview of the print line</source>
        <translation>Vorschau der Druckzeile</translation>
    </message>
    <message>
        <source>Preview of the second row</source>
        <translation>Vorschau der zweiten Zeile</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
</TS>
