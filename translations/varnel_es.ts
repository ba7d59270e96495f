<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Establece cómo la impresora de eventos dispone cada línea de evento. Sin opciones abre su ventana sobre el almacén cfg.mdb del directorio de trabajo, o sobre el servidor que indica VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argumento inesperado «%1»; el programa no admite ninguno</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla donde abrir la ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>no se puede abrir la ventana: no se puede alcanzar la pantalla que indica %1</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the record set is not available</source>
        <translation>el conjunto de registros no está disponible</translation>
    </message>
    <message>
        <source>the table is empty</source>
        <translation>la tabla está vacía</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>no hay ningún registro actual</translation>
    </message>
    <message>
        <source>no record is being added or changed</source>
        <translation>no se está añadiendo ni modificando ningún registro</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>el archivo no tiene la tabla «config»</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;Options&quot;</source>
        <translation>la tabla «config» no tiene el campo «Options»</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; the installation&apos;s store has to be converted to an SQLite file with a table config (Id INTEGER PRIMARY KEY, Options TEXT), its records in their old order</source>
        <translation>el archivo es una base de datos de Access, que esta utilidad no puede leer ni escribir; el almacén de la instalación debe convertirse en un archivo SQLite con una tabla config (Id INTEGER PRIMARY KEY, Options TEXT), con sus registros en su orden original</translation>
    </message>
    <message>
        <source>the file is not an SQLite database</source>
        <translation>el archivo no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>&quot;config&quot; is a view, not a table</source>
        <translation>«config» es una vista, no una tabla</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; is a WITHOUT ROWID table: its records are kept in the order of their key, not in the order they were added</source>
        <translation>la tabla «config» es una tabla WITHOUT ROWID: sus registros se guardan en el orden de su clave, no en el orden en que se añadieron</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has columns named rowid, _rowid_ and oid, which hide the order of its records</source>
        <translation>la tabla «config» tiene columnas llamadas rowid, _rowid_ y oid, que ocultan el orden de sus registros</translation>
    </message>
    <message>
        <source>the record was deleted by another program</source>
        <translation>otro programa eliminó el registro</translation>
    </message>
    <message>
        <source>another program added or removed records since they were read</source>
        <translation>otro programa añadió o quitó registros después de leerlos</translation>
    </message>
    <message>
        <source>the table has no rowid left after its last record, so a new record cannot come last</source>
        <translation>la tabla no tiene ningún rowid libre tras su último registro, así que un registro nuevo no puede ir al final</translation>
    </message>
    <message>
        <source>the PostgreSQL server that VARNEL_STORE names</source>
        <translation>el servidor PostgreSQL que indica VARNEL_STORE</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>su módulo %1 no está instalado en %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <translation>no se puede usar el almacén PostgreSQL: %1</translation>
    </message>
    <message>
        <source>server %1 port %2</source>
        <translation>servidor %1 puerto %2</translation>
    </message>
    <message>
        <source>server %1</source>
        <translation>servidor %1</translation>
    </message>
    <message>
        <source>service %1</source>
        <translation>servicio %1</translation>
    </message>
    <message>
        <source>the default server</source>
        <translation>el servidor predeterminado</translation>
    </message>
    <message>
        <source>%1, database %2</source>
        <translation>%1, base de datos %2</translation>
    </message>
    <message>
        <source>the server that the connection string names</source>
        <translation>el servidor que indica la cadena de conexión</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>la cadena de conexión contiene una contraseña, que nunca se usa desde ahí: guárdela en ~/.pgpass o en el archivo de servicios</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>la base de datos no tiene la tabla «config»</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <translation>la tabla «config» no tiene el campo «%1»</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <translation>otro programa mantuvo un bloqueo durante más de %1 ms</translation>
    </message>
    <message>
        <source>the text holds a character of code 0, which the server cannot store</source>
        <translation>el texto contiene un carácter de código 0, que el servidor no puede almacenar</translation>
    </message>
    <message>
        <source>another program deleted records since the save began</source>
        <translation>otro programa eliminó registros desde que empezó el guardado</translation>
    </message>
    <message>
        <source>another program deleted records since the save began, so a new record would not come in its place</source>
        <translation>otro programa eliminó registros desde que empezó el guardado, así que un registro nuevo no quedaría en su sitio</translation>
    </message>
    <message>
        <source>another program added or deleted records since the save began</source>
        <translation>otro programa añadió o eliminó registros desde que empezó el guardado</translation>
    </message>
    <message>
        <source>the server returned no key for the new record</source>
        <translation>el servidor no devolvió ninguna clave para el registro nuevo</translation>
    </message>
    <message>
        <source>the table&apos;s Id sequence gave a new record a key below the last</source>
        <translation>la secuencia Id de la tabla dio a un registro nuevo una clave menor que la última</translation>
    </message>
    <message>
        <source>the record before it could not be added, so this one would not come in its place</source>
        <translation>no se pudo añadir el registro anterior, así que este no quedaría en su lugar</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <translation>su módulo %1 pertenece a otra versión de la utilidad</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <translation>%1 es una carpeta, no un archivo de base de datos</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>este usuario no puede escribir el archivo</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>este usuario no puede escribir en la carpeta %1, donde SQLite escribe su diario</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE no es una cadena de conexión válida: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>el archivo de contraseñas %1 no se ha leído, porque otros pueden leerlo: sus permisos deberían ser u=rw (0600) o menos</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>el servidor no respondió en %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>se perdió la conexión con el servidor</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <translation>el servidor no respondió en %1 s, así que se abandonó el paso; no se sabe si el servidor aún lo llevará a cabo</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <translation>el servidor tardó más de %1 s en el paso, así que lo canceló</translation>
    </message>
    <message>
        <source>the role&apos;s sessions may only read (default_transaction_read_only)</source>
        <translation>las sesiones del rol solo pueden leer (default_transaction_read_only)</translation>
    </message>
    <message>
        <source>the connection to the server broke while the record was being committed, so whether it was written is not known</source>
        <translation>la conexión con el servidor se cortó mientras se confirmaba el registro, así que no se sabe si se escribió</translation>
    </message>
    <message>
        <source>the role may not insert into the table &quot;config&quot;</source>
        <translation>el rol no puede insertar en la tabla «config»</translation>
    </message>
    <message>
        <source>the role may not update the table &quot;config&quot;</source>
        <translation>el rol no puede actualizar la tabla «config»</translation>
    </message>
    <message>
        <source>the role may not use the sequence %1</source>
        <translation>el rol no puede usar la secuencia %1</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>el almacén está en modo WAL y este usuario no puede crear su archivo de memoria compartida en la carpeta</translation>
    </message>
</context>
<context>
    <name>SetFont</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Elegir tipo de letra</translation>
    </message>
    <message>
        <source>Sample of the selected font</source>
        <translation>Muestra del tipo de letra seleccionado</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Tipos de letra instalados</translation>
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
        <translation>Configuración de impresión de eventos</translation>
    </message>
    <message>
        <source>Per. Description</source>
        <translation>Descr. periférico</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The format of the regional settings</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Time format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as hh:mm, or System</extracomment>
        <translation>Formato de hora %1</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Date format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as dd/mm/yy, or System</extracomment>
        <translation>Formato de fecha %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Print the separator character</source>
        <translation>Imprimir el carácter separador</translation>
    </message>
    <message>
        <source>Separator character</source>
        <translation>Carácter separador</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Printer font name</source>
        <translation>Nombre del tipo de letra de la impresora</translation>
    </message>
    <message>
        <source>Click, or press Alt+Down or F4, to choose from the installed fonts</source>
        <translation>Haga clic, o pulse Alt+Abajo o F4, para elegir entre los tipos de letra instalados</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Tamaño del tipo de letra de la impresora</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>print</source>
        <extracomment>A check box: the column is printed</extracomment>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>Print the %1 column</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Imprimir la columna %1</translation>
    </message>
    <message>
        <source>%1 width in characters</source>
        <translation>Ancho de la columna %1 en caracteres</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <translation>Cambiar el ancho de la columna %1</translation>
    </message>
    <message>
        <source>2° row</source>
        <extracomment>A check box: the event goes on a second row of its own</extracomment>
        <translation>2.ª línea</translation>
    </message>
    <message>
        <source>Print the event on a second row</source>
        <translation>Imprimir el evento en una segunda línea</translation>
    </message>
    <message>
        <source>Column ruler</source>
        <translation>Regla de columnas</translation>
    </message>
    <message>
        <source>Preview of the print line</source>
        <translation>Vista previa de la línea de impresión</translation>
    </message>
    <message>
        <source>Preview of the second row</source>
        <translation>Vista previa de la segunda línea</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>The font name was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardó el nombre del tipo de letra: %1.</translation>
    </message>
    <message>
        <source>The font size was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardó el tamaño del tipo de letra: %1.</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardó la disposición de impresión: %1.</translation>
    </message>
    <message>
        <source>The settings store could not be used: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se pudo usar el almacén de configuración: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.
The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <extracomment>%1 is where the store is and what is wrong with it</extracomment>
        <translation>No se pudo leer la configuración de %1.
La ventana muestra la configuración predeterminada. «Reintentar» vuelve a leer el almacén; cuando se pueda leer, «Guardar» preguntará antes de sobrescribir la configuración guardada.</translation>
    </message>
    <message>
        <source>The settings were read from %1, but Save cannot write them there: %2.</source>
        <extracomment>%1 is where the store is, %2 why it cannot be written</extracomment>
        <translation>La configuración se leyó desde %1, pero «Guardar» no puede escribirla allí: %2.</translation>
    </message>
    <message>
        <source>The settings store holds no record, not even the first one, which belongs to the other programs.
The window shows the default settings; Save stores nothing until that record exists.</source>
        <translation>El almacén de configuración no contiene ningún registro, ni siquiera el primero, que pertenece a los otros programas.
La ventana muestra la configuración predeterminada; «Guardar» no almacena nada hasta que exista ese registro.</translation>
    </message>
    <message>
        <source>The settings store can be read now, but it could not be read when the window opened: the window does not show the stored settings.</source>
        <translation>Ahora se puede leer el almacén de configuración, pero no se podía cuando se abrió la ventana: la ventana no muestra la configuración guardada.</translation>
    </message>
    <message>
        <source>Load the stored settings into the window, or save the window&apos;s settings over them?</source>
        <translation>¿Cargar la configuración guardada en la ventana o guardar encima la configuración de la ventana?</translation>
    </message>
    <message>
        <source>&amp;Load Stored Settings</source>
        <translation>&amp;Cargar la configuración guardada</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>The font size box holds no number, so the font size was not taken from it.</source>
        <translation>El campo del tamaño no contiene ningún número, así que el tamaño del tipo de letra no se tomó de él.</translation>
    </message>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is where the store is: a file, or a server and its database</extracomment>
        <translation>Almacén de configuración: %1</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>La configuración se leyó, pero «Guardar» no puede escribirla: %1.</translation>
    </message>
</context>
</TS>
