<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessImport</name>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>%1 is the module&apos;s file</extracomment>
        <translation>su módulo %1 pertenece a otra versión de la utilidad</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>%1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>su módulo %1 no está instalado en %2</translation>
    </message>
    <message>
        <source>Imports the table config of the Access (Jet) file into the store, which must be empty.</source>
        <translation>Importa la tabla config del archivo de Access (Jet) al almacén de configuración, que debe estar vacío.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The Access table to import.</source>
        <translation>La tabla de Access que se va a importar.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Its integer key field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>El campo clave entero de la tabla.</translation>
    </message>
    <message>
        <source>field</source>
        <translation>campo</translation>
    </message>
    <message>
        <source>Its text field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>El campo de texto de la tabla.</translation>
    </message>
    <message>
        <source>the import cannot run: %1</source>
        <extracomment>%1 says why the import&apos;s module cannot be used</extracomment>
        <translation>no se puede ejecutar la importación: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the Access file, %2 why it cannot be imported</extracomment>
        <translation>%1 no se puede importar: %2</translation>
    </message>
    <message>
        <source>it is not an Access (Jet) database file</source>
        <translation>no es una base de datos de Access (Jet)</translation>
    </message>
    <message>
        <source>it is an Access database file of an unknown version</source>
        <translation>es una base de datos de Access de una versión desconocida</translation>
    </message>
    <message>
        <source>the file is truncated: its length is not a whole number of pages</source>
        <translation>el archivo está truncado: su longitud no corresponde a un número entero de páginas</translation>
    </message>
    <message>
        <source>the file is damaged: its catalogue is not where a Jet file keeps it</source>
        <translation>el archivo está dañado: su catálogo no está donde lo guarda un archivo Jet</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: the table holds %1 records, %2 could be read</source>
        <extracomment>%1 is the number of records the table says it holds, %2 how many could be read</extracomment>
        <translation>el archivo está dañado o truncado: la tabla contiene %1 registros, se pudieron leer %2</translation>
    </message>
    <message>
        <source>the file is damaged: record %1 cannot be read</source>
        <extracomment>%1 is a record&apos;s number, counted from 1</extracomment>
        <translation>el archivo está dañado: el registro %1 no se puede leer</translation>
    </message>
    <message>
        <source>record %1 has no integer in its key field %2</source>
        <extracomment>%1 is a record&apos;s number, counted from 1; %2 the key field&apos;s name</extracomment>
        <translation>el registro %1 no contiene un número entero en su campo clave %2</translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database file</source>
        <translation>no se puede abrir como base de datos de Access</translation>
    </message>
    <message>
        <source>its texts are in code page %1, and the import reads Windows-1252 only</source>
        <extracomment>%1 is a Windows code page number, such as 1251</extracomment>
        <translation>sus textos están en la página de códigos %1, pero la importación solo lee Windows-1252</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <extracomment>%1 is a table&apos;s name</extracomment>
        <translation>el archivo no tiene la tabla %1</translation>
    </message>
    <message>
        <source>the file is damaged: the table&apos;s definition cannot be read</source>
        <translation>el archivo está dañado: la definición de la tabla no se puede leer</translation>
    </message>
    <message>
        <source>its table %1 has no field %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a field&apos;s name</extracomment>
        <translation>la tabla %1 no tiene el campo %2</translation>
    </message>
    <message>
        <source>the key field %1 of table %2 is not an integer field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>el campo clave %1 de la tabla %2 no es un campo entero</translation>
    </message>
    <message>
        <source>the field %1 of table %2 is not a text or memo field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>el campo %1 de la tabla %2 no es un campo de texto o memo</translation>
    </message>
    <message>
        <source>the text of key %1 holds a character of code 0, which a server&apos;s text cannot hold</source>
        <extracomment>%1 is a record&apos;s key</extracomment>
        <translation>el texto de la clave %1 contiene un carácter de código 0, que el servidor no puede almacenar en un texto</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and the server&apos;s table keeps its records in the order of id</source>
        <translation>las claves no son crecientes en el orden de los registros de la tabla de Access, y la tabla del servidor guarda sus registros en el orden de id</translation>
    </message>
    <message>
        <source>the store already holds records, and the import writes into an empty store only</source>
        <translation>el almacén de configuración ya contiene registros, y la importación solo escribe en un almacén vacío</translation>
    </message>
    <message>
        <source>the connection broke while the import was committed: whether the records were written is not known</source>
        <translation>la conexión se cortó mientras se confirmaba la importación: no se sabe si los registros se escribieron</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and an existing store may keep its records in the order of their keys; a new cfg.mdb keeps both</source>
        <translation>las claves no son crecientes en el orden de los registros de la tabla de Access, y un almacén de configuración existente puede guardar sus registros en el orden de sus claves; un cfg.mdb nuevo conserva el orden y las claves</translation>
    </message>
    <message>
        <source>no file can be created in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>no se puede crear ningún archivo en %1: %2</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>no se puede crear ningún archivo en %1</translation>
    </message>
    <message>
        <source>a file of that name appeared while the records were written</source>
        <translation>apareció un archivo con ese nombre mientras se escribían los registros</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb no es un archivo</translation>
    </message>
    <message>
        <source>it is an Access database file; move it aside first</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb es una base de datos de Access; renómbrelo primero</translation>
    </message>
    <message>
        <source>the file is damaged: the Access reader stopped on it</source>
        <translation>el archivo está dañado: la lectura del archivo de Access se interrumpió</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: its catalogue lists %1 objects, %2 could be read</source>
        <extracomment>%1 is how many objects (tables, queries, ...) the file&apos;s catalogue lists, %2 how many could be read</extracomment>
        <translation>el archivo está dañado o truncado: su catálogo enumera %1 objetos, se pudieron leer %2</translation>
    </message>
    <message>
        <source>nothing was imported: %1 (%2)</source>
        <extracomment>%1 says why nothing was written; %2 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>no se importó nada: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 records imported from table %2 of %3 (%4). %5</source>
        <extracomment>%1 is a number of records, %2 a table&apos;s name, %3 the Access file, %4 its engine (&quot;Jet 3&quot;, &quot;Jet 4&quot;); %5 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>Se importaron %1 registros de la tabla %2 de %3 (%4). %5</translation>
    </message>
</context>
<context>
    <name>ColumnFrame</name>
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
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Ancho de la columna %1 en caracteres</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Cambiar el ancho de la columna %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Establece cómo la impresora de eventos dispone cada línea de evento. Sin opciones, el programa abre su ventana con el almacén de configuración cfg.mdb del directorio de trabajo o con el servidor indicado en VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argumento inesperado «%1»; el programa no admite ninguno</translation>
    </message>
    <message>
        <source>%1 goes with --import-access</source>
        <extracomment>%1 is an option as typed, such as --table; --import-access is not to be translated</extracomment>
        <translation>%1 solo se usa con --import-access</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla donde abrir la ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>no se puede abrir la ventana: no se puede conectar con la pantalla indicada en %1</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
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
        <translation>Haga clic o pulse Alt+Abajo o F4 para elegir entre los tipos de letra instalados</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Tamaño del tipo de letra de la impresora</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the table is empty</source>
        <translation>la tabla está vacía</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>no hay ningún registro actual</translation>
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
        <translation>otro programa añadió o quitó registros desde que se leyeron</translation>
    </message>
    <message>
        <source>the table has no rowid left after its last record, so a new record cannot come last</source>
        <translation>la tabla no tiene ningún rowid libre tras su último registro, así que un registro nuevo no puede ir al final</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>su módulo %1 no está instalado en %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <extracomment>%1 says why, one or more reasons in these words, separated by semicolons</extracomment>
        <translation>no se puede usar el almacén PostgreSQL: %1</translation>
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
        <extracomment>%1 is a field&apos;s name, Options or Id</extracomment>
        <translation>la tabla «config» no tiene el campo «%1»</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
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
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s full path</extracomment>
        <translation>su módulo %1 pertenece a otra versión de la utilidad</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb</extracomment>
        <translation>%1 es una carpeta, no un archivo de base de datos</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb; what stands there is a FIFO or a device</extracomment>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>este usuario no puede escribir en el archivo</translation>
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
        <translation>no se leyó el archivo de contraseñas %1, porque otros pueden leerlo: sus permisos deberían ser u=rw (0600) o más restrictivos</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>el servidor no respondió en un plazo de %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>se perdió la conexión con el servidor</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>el servidor no respondió en un plazo de %1 s, así que se abandonó la operación; no se sabe si el servidor aún la llevará a cabo</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>el servidor tardó más de %1 s en la operación, así que la canceló</translation>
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
        <extracomment>%1 is a sequence&apos;s name</extracomment>
        <translation>el rol no puede usar la secuencia %1</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; to bring its records over, move it aside as cfg-access.mdb and run: varnel --import-access cfg-access.mdb</source>
        <translation>el archivo es una base de datos de Access, que esta utilidad no puede leer ni escribir; para importar sus registros, renómbrelo como cfg-access.mdb y ejecute: varnel --import-access cfg-access.mdb</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>el almacén de configuración está en modo WAL y este usuario no puede crear en la carpeta su archivo de memoria compartida</translation>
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
    <name>StoreConversation</name>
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
        <source>The font name, the font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardaron el nombre ni el tamaño del tipo de letra ni la disposición de impresión: %1.</translation>
    </message>
    <message>
        <source>The font name and the font size were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardaron el nombre ni el tamaño del tipo de letra: %1.</translation>
    </message>
    <message>
        <source>The font name and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardaron el nombre del tipo de letra ni la disposición de impresión: %1.</translation>
    </message>
    <message>
        <source>The font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>No se guardaron el tamaño del tipo de letra ni la disposición de impresión: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1.</source>
        <extracomment>%1 says what is wrong, in the store&apos;s words</extracomment>
        <translation>No se pudo leer la configuración: %1.</translation>
    </message>
    <message>
        <source>The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <translation>La ventana muestra la configuración predeterminada. «Reintentar» vuelve a leer el almacén; cuando se pueda leer, «Guardar» preguntará antes de sobrescribir la configuración guardada.</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>La configuración se leyó, pero «Guardar» no puede escribirla: %1.</translation>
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
        <translation>¿Cargar en la ventana la configuración guardada o sustituirla por la de la ventana?</translation>
    </message>
    <message>
        <source>&amp;Load Stored Settings</source>
        <translation>Ca&amp;rgar la configuración guardada</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>The font size box holds no number, so the font size was not taken from it.</source>
        <translation>El campo del tamaño no contiene ningún número, así que el tamaño del tipo de letra no se tomó de él.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is the full path of the store&apos;s file</extracomment>
        <translation>Almacén de configuración: %1</translation>
    </message>
    <message>
        <source>Settings store: database %2 on server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 a database&apos;s name</extracomment>
        <translation>Almacén de configuración: base de datos %2 en el servidor %1</translation>
    </message>
    <message>
        <source>Settings store: server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder</extracomment>
        <translation>Almacén de configuración: servidor %1</translation>
    </message>
    <message>
        <source>Settings store: database %3 on server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number; %3 a database&apos;s name</extracomment>
        <translation>Almacén de configuración: base de datos %3 en el servidor %1, puerto %2</translation>
    </message>
    <message>
        <source>Settings store: server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number</extracomment>
        <translation>Almacén de configuración: servidor %1, puerto %2</translation>
    </message>
    <message>
        <source>Settings store: database %2 of service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf); %2 a database&apos;s name</extracomment>
        <translation>Almacén de configuración: base de datos %2 del servicio %1</translation>
    </message>
    <message>
        <source>Settings store: service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf)</extracomment>
        <translation>Almacén de configuración: servicio %1</translation>
    </message>
    <message>
        <source>Settings store: database %1 on the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named; %1 is a database&apos;s name</extracomment>
        <translation>Almacén de configuración: base de datos %1 en el servidor predeterminado</translation>
    </message>
    <message>
        <source>Settings store: the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named</extracomment>
        <translation>Almacén de configuración: servidor predeterminado</translation>
    </message>
    <message>
        <source>Settings store: the PostgreSQL server that VARNEL_STORE names</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>Almacén de configuración: servidor PostgreSQL indicado en VARNEL_STORE</translation>
    </message>
</context>
<context>
    <name>StoreReasons</name>
    <message>
        <source>another program is using the settings store (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>otro programa está usando el almacén de configuración (%1)</translation>
    </message>
    <message>
        <source>the settings store can only be read (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>el almacén de configuración es de solo lectura (%1)</translation>
    </message>
    <message>
        <source>the settings store cannot be opened (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>no se puede abrir el almacén de configuración (%1)</translation>
    </message>
    <message>
        <source>the file is not a database (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>el archivo no es una base de datos (%1)</translation>
    </message>
    <message>
        <source>the settings store is damaged (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>el almacén de configuración está dañado (%1)</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>el disco está lleno (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read or written (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>error de lectura o escritura en el disco (%1)</translation>
    </message>
    <message>
        <source>access to the settings store was refused (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>se denegó el acceso al almacén de configuración (%1)</translation>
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
</context>
</TS>
