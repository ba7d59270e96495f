<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Legt fest, wie der Ereignisdrucker jede Ereigniszeile anordnet. Ohne Optionen öffnet es sein Fenster mit dem Speicher cfg.mdb im Arbeitsverzeichnis oder mit dem Server, den VARNEL_STORE nennt.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>unerwartetes Argument „%1“; das Programm nimmt keine Argumente</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>das Fenster kann nicht geöffnet werden: die Anzeige, die %1 nennt, ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the record set is not available</source>
        <translation>die Datensatzmenge ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the table is empty</source>
        <translation>die Tabelle ist leer</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>es gibt keinen aktuellen Datensatz</translation>
    </message>
    <message>
        <source>no record is being added or changed</source>
        <translation>es wird kein Datensatz hinzugefügt oder geändert</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>die Datei hat keine Tabelle „config“</translation>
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
        <source>the file is an Access database file, which this utility cannot read or write; the installation&apos;s store has to be converted to an SQLite file with a table config (Id INTEGER PRIMARY KEY, Options TEXT), its records in their old order</source>
        <translation>die Datei ist eine Access-Datenbankdatei, die dieses Programm weder lesen noch schreiben kann; der Einstellungsspeicher der Anlage muss in eine SQLite-Datei mit einer Tabelle config (Id INTEGER PRIMARY KEY, Options TEXT) umgewandelt werden, die Datensätze in ihrer bisherigen Reihenfolge</translation>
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
        <source>the PostgreSQL server that VARNEL_STORE names</source>
        <translation>der PostgreSQL-Server, den VARNEL_STORE nennt</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>sein Modul %1 ist nicht in %2 installiert</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <translation>der PostgreSQL-Speicher kann nicht benutzt werden: %1</translation>
    </message>
    <message>
        <source>server %1 port %2</source>
        <translation>Server %1 Port %2</translation>
    </message>
    <message>
        <source>server %1</source>
        <translation>Server %1</translation>
    </message>
    <message>
        <source>service %1</source>
        <translation>Dienst %1</translation>
    </message>
    <message>
        <source>the default server</source>
        <translation>der Standardserver</translation>
    </message>
    <message>
        <source>%1, database %2</source>
        <translation>%1, Datenbank %2</translation>
    </message>
    <message>
        <source>the server that the connection string names</source>
        <translation>der Server, den die Verbindungszeichenkette nennt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>die Verbindungszeichenkette enthält ein Passwort, das von dort nie verwendet wird: bewahren Sie es in ~/.pgpass oder in der Dienstdatei auf</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>die Datenbank hat keine Tabelle „config“</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <translation>die Tabelle „config“ hat kein Feld „%1“</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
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
        <translation>der Datensatz davor konnte nicht angefügt werden, daher käme dieser nicht an seine Stelle</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <translation>sein Modul %1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <translation>%1 ist ein Ordner, keine Datenbankdatei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>die Datei kann von diesem Benutzer nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>in den Ordner %1, in den SQLite sein Journal schreibt, kann dieser Benutzer nicht schreiben</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE ist keine gültige Verbindungszeichenkette: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>die Passwortdatei %1 wurde nicht gelesen, da andere sie lesen können: ihre Rechte sollten u=rw (0600) oder weniger sein</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>die Verbindung zum Server ist verloren gegangen</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet, daher wurde der Schritt aufgegeben; ob der Server ihn noch ausführt, ist nicht bekannt</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <translation>der Server hat für den Schritt länger als %1 s gebraucht und ihn daher abgebrochen</translation>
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
        <translation>die Rolle darf die Sequenz %1 nicht verwenden</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>der Speicher ist im WAL-Modus, und dieser Benutzer kann dessen Shared-Memory-Datei im Ordner nicht anlegen</translation>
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
        <translation>Breite der Spalte %1 in Zeichen</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <translation>Breite der Spalte %1 ändern</translation>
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
        <translation>Der Einstellungsspeicher konnte nicht benutzt werden: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.
The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <extracomment>%1 is where the store is and what is wrong with it</extracomment>
        <translation>Fehler beim Lesen der Einstellungen aus %1.
Das Fenster zeigt die Standardeinstellungen. „Wiederholen“ liest den Einstellungsspeicher erneut; sobald er lesbar ist, fragt „Speichern“ nach, bevor es die gespeicherten Einstellungen überschreibt.</translation>
    </message>
    <message>
        <source>The settings were read from %1, but Save cannot write them there: %2.</source>
        <extracomment>%1 is where the store is, %2 why it cannot be written</extracomment>
        <translation>Die Einstellungen wurden aus %1 gelesen, aber „Speichern“ kann sie dort nicht schreiben: %2.</translation>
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
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is where the store is: a file, or a server and its database</extracomment>
        <translation>Einstellungsspeicher: %1</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Die Einstellungen wurden gelesen, aber „Speichern“ kann sie nicht schreiben: %1.</translation>
    </message>
</context>
</TS>
