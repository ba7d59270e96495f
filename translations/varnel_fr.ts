<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessImport</name>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>%1 is the module&apos;s file</extracomment>
        <translation>son module %1 appartient à une autre version de l’utilitaire</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>%1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>son module %1 n’est pas installé dans %2</translation>
    </message>
    <message>
        <source>Imports the table config of the Access (Jet) file into the store, which must be empty.</source>
        <translation>Importe la table config du fichier Access (Jet) dans la base des paramètres, qui doit être vide.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The Access table to import.</source>
        <translation>La table Access à importer.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Its integer key field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Le champ clé de la table, de type entier.</translation>
    </message>
    <message>
        <source>field</source>
        <translation>champ</translation>
    </message>
    <message>
        <source>Its text field.</source>
        <extracomment>&quot;Its&quot; is the table&apos;s, the one --table names</extracomment>
        <translation>Le champ texte de la table.</translation>
    </message>
    <message>
        <source>the import cannot run: %1</source>
        <extracomment>%1 says why the import&apos;s module cannot be used</extracomment>
        <translation>impossible d’exécuter l’importation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <extracomment>%1 is the Access file, %2 why it cannot be imported</extracomment>
        <translation>%1 ne peut pas être importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not an Access (Jet) database file</source>
        <translation>ce n’est pas une base de données Access (Jet)</translation>
    </message>
    <message>
        <source>it is an Access database file of an unknown version</source>
        <translation>c’est une base de données Access d’une version inconnue</translation>
    </message>
    <message>
        <source>the file is truncated: its length is not a whole number of pages</source>
        <translation>le fichier est tronqué&#xa0;: sa longueur ne correspond pas à un nombre entier de pages</translation>
    </message>
    <message>
        <source>the file is damaged: its catalogue is not where a Jet file keeps it</source>
        <translation>le fichier est endommagé&#xa0;: son catalogue n’est pas à l’emplacement prévu dans un fichier Jet</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: the table holds %1 records, %2 could be read</source>
        <extracomment>%1 is the number of records the table says it holds, %2 how many could be read</extracomment>
        <translation>le fichier est endommagé ou tronqué&#xa0;: la table contient %1 enregistrements, %2 ont pu être lus</translation>
    </message>
    <message>
        <source>the file is damaged: record %1 cannot be read</source>
        <extracomment>%1 is a record&apos;s number, counted from 1</extracomment>
        <translation>le fichier est endommagé&#xa0;: l’enregistrement %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>record %1 has no integer in its key field %2</source>
        <extracomment>%1 is a record&apos;s number, counted from 1; %2 the key field&apos;s name</extracomment>
        <translation>l’enregistrement %1 ne contient pas d’entier dans son champ clé %2</translation>
    </message>
    <message>
        <source>it cannot be opened as an Access database file</source>
        <translation>le fichier ne peut pas être ouvert comme base de données Access</translation>
    </message>
    <message>
        <source>its texts are in code page %1, and the import reads Windows-1252 only</source>
        <extracomment>%1 is a Windows code page number, such as 1251</extracomment>
        <translation>ses textes sont codés dans la page de codes %1, alors que l’importation ne lit que Windows-1252</translation>
    </message>
    <message>
        <source>it has no table %1</source>
        <extracomment>%1 is a table&apos;s name</extracomment>
        <translation>le fichier ne contient pas de table %1</translation>
    </message>
    <message>
        <source>the file is damaged: the table&apos;s definition cannot be read</source>
        <translation>le fichier est endommagé&#xa0;: la définition de la table ne peut pas être lue</translation>
    </message>
    <message>
        <source>its table %1 has no field %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a field&apos;s name</extracomment>
        <translation>la table %1 n’a pas de champ %2</translation>
    </message>
    <message>
        <source>the key field %1 of table %2 is not an integer field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>le champ clé %1 de la table %2 n’est pas un champ entier</translation>
    </message>
    <message>
        <source>the field %1 of table %2 is not a text or memo field</source>
        <extracomment>%1 is a field&apos;s name, %2 a table&apos;s name</extracomment>
        <translation>le champ %1 de la table %2 n’est pas un champ texte ou mémo</translation>
    </message>
    <message>
        <source>the text of key %1 holds a character of code 0, which a server&apos;s text cannot hold</source>
        <extracomment>%1 is a record&apos;s key</extracomment>
        <translation>le texte de la clé %1 contient un caractère de code 0, que le serveur ne peut pas stocker dans un texte</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and the server&apos;s table keeps its records in the order of id</source>
        <translation>les clés ne sont pas croissantes dans l’ordre des enregistrements de la table Access, alors que la table du serveur range ses enregistrements dans l’ordre de id</translation>
    </message>
    <message>
        <source>the store already holds records, and the import writes into an empty store only</source>
        <translation>la base des paramètres contient déjà des enregistrements, et l’importation n’écrit que dans une base vide</translation>
    </message>
    <message>
        <source>the connection broke while the import was committed: whether the records were written is not known</source>
        <translation>la connexion a été coupée pendant la validation de l’importation&#xa0;: on ne sait pas si les enregistrements ont été écrits</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the keys do not rise in the order of the Access table&apos;s records, and an existing store may keep its records in the order of their keys; a new cfg.mdb keeps both</source>
        <translation>les clés ne sont pas croissantes dans l’ordre des enregistrements de la table Access, et une base des paramètres existante peut ranger ses enregistrements dans l’ordre de leurs clés&#xa0;; un nouveau fichier cfg.mdb conserve l’ordre et les clés</translation>
    </message>
    <message>
        <source>no file can be created in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>aucun fichier ne peut être créé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>aucun fichier ne peut être créé dans %1</translation>
    </message>
    <message>
        <source>a file of that name appeared while the records were written</source>
        <translation>un fichier de ce nom est apparu pendant l’écriture des enregistrements</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is an Access database file; move it aside first</source>
        <extracomment>&quot;it&quot; is the store&apos;s file, cfg.mdb in the working directory</extracomment>
        <translation>cfg.mdb est une base de données Access&#xa0;; renommez-le d’abord</translation>
    </message>
    <message>
        <source>the file is damaged: the Access reader stopped on it</source>
        <translation>le fichier est endommagé&#xa0;: la lecture du fichier Access s’est interrompue</translation>
    </message>
    <message>
        <source>the file is damaged or truncated: its catalogue lists %1 objects, %2 could be read</source>
        <extracomment>%1 is how many objects (tables, queries, ...) the file&apos;s catalogue lists, %2 how many could be read</extracomment>
        <translation>le fichier est endommagé ou tronqué&#xa0;: son catalogue répertorie %1 objets, %2 ont pu être lus</translation>
    </message>
    <message>
        <source>nothing was imported: %1 (%2)</source>
        <extracomment>%1 says why nothing was written; %2 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>rien n’a été importé&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 records imported from table %2 of %3 (%4). %5</source>
        <extracomment>%1 is a number of records, %2 a table&apos;s name, %3 the Access file, %4 its engine (&quot;Jet 3&quot;, &quot;Jet 4&quot;); %5 is a sentence of its own that says where the store is, such as &quot;Settings store: /var/lib/varnel/cfg.mdb&quot;</extracomment>
        <translation>%1 enregistrements importés de la table %2 de %3 (%4). %5</translation>
    </message>
</context>
<context>
    <name>ColumnFrame</name>
    <message>
        <source>print</source>
        <extracomment>A check box: the column is printed</extracomment>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>Print the %1 column</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Imprimer la colonne %1</translation>
    </message>
    <message>
        <source>%1 width in characters</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Largeur de la colonne %1 en caractères</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <extracomment>%1 is the column&apos;s caption, Event for one</extracomment>
        <translation>Modifier la largeur de la colonne %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Définit la mise en page de chaque ligne d’événement sur l’imprimante d’événements. Sans option, le programme ouvre sa fenêtre sur la base des paramètres cfg.mdb du répertoire de travail, ou sur le serveur indiqué par VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; le programme n’en prend aucun</translation>
    </message>
    <message>
        <source>%1 goes with --import-access</source>
        <extracomment>%1 is an option as typed, such as --table; --import-access is not to be translated</extracomment>
        <translation>%1 ne s’emploie qu’avec --import-access</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun écran où ouvrir la fenêtre&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: l’écran indiqué par %1 est injoignable</translation>
    </message>
</context>
<context>
    <name>FontFrame</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Printer font name</source>
        <translation>Nom de la police de l’imprimante</translation>
    </message>
    <message>
        <source>Click, or press Alt+Down or F4, to choose from the installed fonts</source>
        <translation>Cliquez ou appuyez sur Alt+Bas ou F4 pour choisir parmi les polices installées</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Taille de la police de l’imprimante</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the table is empty</source>
        <translation>la table est vide</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>il n’y a pas d’enregistrement courant</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>le fichier ne contient pas de table «&#xa0;config&#xa0;»</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;Options&quot;</source>
        <translation>la table «&#xa0;config&#xa0;» n’a pas de champ «&#xa0;Options&#xa0;»</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file is not an SQLite database</source>
        <translation>le fichier n’est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>&quot;config&quot; is a view, not a table</source>
        <translation>«&#xa0;config&#xa0;» est une vue, pas une table</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; is a WITHOUT ROWID table: its records are kept in the order of their key, not in the order they were added</source>
        <translation>la table «&#xa0;config&#xa0;» est une table WITHOUT ROWID&#xa0;: ses enregistrements sont rangés dans l’ordre de leur clé, et non dans l’ordre de leur ajout</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has columns named rowid, _rowid_ and oid, which hide the order of its records</source>
        <translation>la table «&#xa0;config&#xa0;» a des colonnes nommées rowid, _rowid_ et oid, qui masquent l’ordre de ses enregistrements</translation>
    </message>
    <message>
        <source>the record was deleted by another program</source>
        <translation>l’enregistrement a été supprimé par un autre programme</translation>
    </message>
    <message>
        <source>another program added or removed records since they were read</source>
        <translation>un autre programme a ajouté ou supprimé des enregistrements depuis leur lecture</translation>
    </message>
    <message>
        <source>the table has no rowid left after its last record, so a new record cannot come last</source>
        <translation>la table n’a plus de rowid libre après son dernier enregistrement&#xa0;: un nouvel enregistrement ne peut donc pas venir en dernier</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>son module %1 n’est pas installé dans %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <extracomment>%1 says why, one or more reasons in these words, separated by semicolons</extracomment>
        <translation>la base des paramètres PostgreSQL ne peut pas être utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>la chaîne de connexion contient un mot de passe, qui n’est jamais utilisé à partir de là&#xa0;: conservez-le dans ~/.pgpass ou dans le fichier de services</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>la base de données ne contient pas de table «&#xa0;config&#xa0;»</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <extracomment>%1 is a field&apos;s name, Options or Id</extracomment>
        <translation>la table «&#xa0;config&#xa0;» n’a pas de champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>un autre programme a maintenu un verrou pendant plus de %1 ms</translation>
    </message>
    <message>
        <source>the text holds a character of code 0, which the server cannot store</source>
        <translation>le texte contient un caractère de code 0, que le serveur ne peut pas stocker</translation>
    </message>
    <message>
        <source>another program deleted records since the save began</source>
        <translation>un autre programme a supprimé des enregistrements depuis le début de la sauvegarde</translation>
    </message>
    <message>
        <source>another program deleted records since the save began, so a new record would not come in its place</source>
        <translation>un autre programme a supprimé des enregistrements depuis le début de la sauvegarde, un nouvel enregistrement ne viendrait donc pas à sa place</translation>
    </message>
    <message>
        <source>another program added or deleted records since the save began</source>
        <translation>un autre programme a ajouté ou supprimé des enregistrements depuis le début de la sauvegarde</translation>
    </message>
    <message>
        <source>the server returned no key for the new record</source>
        <translation>le serveur n’a renvoyé aucune clé pour le nouvel enregistrement</translation>
    </message>
    <message>
        <source>the table&apos;s Id sequence gave a new record a key below the last</source>
        <translation>la séquence Id de la table a donné à un nouvel enregistrement une clé inférieure à la dernière</translation>
    </message>
    <message>
        <source>the record before it could not be added, so this one would not come in its place</source>
        <translation>l’enregistrement précédent n’a pas pu être ajouté, celui-ci ne viendrait donc pas à sa place</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the utility</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s full path</extracomment>
        <translation>son module %1 appartient à une autre version de l’utilitaire</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb</extracomment>
        <translation>%1 est un dossier, pas un fichier de base de données</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>%1 is the store&apos;s file name, cfg.mdb; what stands there is a FIFO or a device</extracomment>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>cet utilisateur n’a pas le droit d’écrire dans le fichier</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>cet utilisateur n’a pas le droit d’écrire dans le dossier %1, où SQLite écrit son journal</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE n’est pas une chaîne de connexion valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>le fichier de mots de passe %1 n’a pas été lu, car d’autres peuvent le lire&#xa0;: ses droits d’accès devraient être u=rw (0600) ou plus restrictifs</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>le serveur n’a pas répondu dans un délai de %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>la connexion au serveur a été perdue</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>le serveur n’a pas répondu dans un délai de %1 s, l’opération a donc été abandonnée&#xa0;; on ne sait pas si le serveur l’exécutera encore</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>le serveur a mis plus de %1 s à exécuter l’opération, il l’a donc annulée</translation>
    </message>
    <message>
        <source>the role&apos;s sessions may only read (default_transaction_read_only)</source>
        <translation>les sessions du rôle ne peuvent que lire (default_transaction_read_only)</translation>
    </message>
    <message>
        <source>the connection to the server broke while the record was being committed, so whether it was written is not known</source>
        <translation>la connexion au serveur a été coupée pendant la validation de l’enregistrement, on ne sait donc pas s’il a été écrit</translation>
    </message>
    <message>
        <source>the role may not insert into the table &quot;config&quot;</source>
        <translation>le rôle ne peut pas insérer dans la table «&#xa0;config&#xa0;»</translation>
    </message>
    <message>
        <source>the role may not update the table &quot;config&quot;</source>
        <translation>le rôle ne peut pas mettre à jour la table «&#xa0;config&#xa0;»</translation>
    </message>
    <message>
        <source>the role may not use the sequence %1</source>
        <extracomment>%1 is a sequence&apos;s name</extracomment>
        <translation>le rôle ne peut pas utiliser la séquence %1</translation>
    </message>
    <message>
        <source>the file is an Access database file, which this utility cannot read or write; to bring its records over, move it aside as cfg-access.mdb and run: varnel --import-access cfg-access.mdb</source>
        <translation>le fichier est une base de données Access, que cet utilitaire ne peut ni lire ni écrire&#xa0;; pour en importer les enregistrements, renommez-le en cfg-access.mdb et lancez&#xa0;: varnel --import-access cfg-access.mdb</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>la base des paramètres est en mode WAL et cet utilisateur ne peut pas créer dans le dossier le fichier de mémoire partagée qu’elle utilise</translation>
    </message>
</context>
<context>
    <name>SetFont</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Sample of the selected font</source>
        <translation>Aperçu de la police sélectionnée</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Polices installées</translation>
    </message>
</context>
<context>
    <name>StoreConversation</name>
    <message>
        <source>The font name was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Le nom de la police n’a pas été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The font size was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La taille de la police n’a pas été enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The layout was not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La mise en page n’a pas été enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The settings store could not be used: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La base des paramètres n’a pas pu être utilisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The font name, the font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Le nom de la police, la taille de la police et la mise en page n’ont pas été enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The font name and the font size were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Le nom et la taille de la police n’ont pas été enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The font name and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>Le nom de la police et la mise en page n’ont pas été enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The font size and the layout were not saved: %1.</source>
        <extracomment>%1 says why, in the words of the start-up report</extracomment>
        <translation>La taille de la police et la mise en page n’ont pas été enregistrées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read: %1.</source>
        <extracomment>%1 says what is wrong, in the store&apos;s words</extracomment>
        <translation>Impossible de lire les paramètres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <translation>La fenêtre affiche les paramètres par défaut. «&#xa0;Réessayer&#xa0;» relit la base des paramètres&#xa0;; dès qu’elle sera lisible, «&#xa0;Enregistrer&#xa0;» demandera confirmation avant de remplacer les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Les paramètres ont été lus, mais «&#xa0;Enregistrer&#xa0;» ne peut pas les écrire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The settings store holds no record, not even the first one, which belongs to the other programs.
The window shows the default settings; Save stores nothing until that record exists.</source>
        <translation>La base des paramètres ne contient aucun enregistrement, pas même le premier, qui appartient aux autres programmes.
La fenêtre affiche les paramètres par défaut&#xa0;; «&#xa0;Enregistrer&#xa0;» n’enregistre rien tant que cet enregistrement n’existe pas.</translation>
    </message>
    <message>
        <source>The settings store can be read now, but it could not be read when the window opened: the window does not show the stored settings.</source>
        <translation>La base des paramètres est maintenant lisible, mais elle ne l’était pas à l’ouverture de la fenêtre&#xa0;: la fenêtre n’affiche pas les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Load the stored settings into the window, or save the window&apos;s settings over them?</source>
        <translation>Charger les paramètres enregistrés dans la fenêtre ou enregistrer ceux de la fenêtre à leur place&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Load Stored Settings</source>
        <translation>&amp;Charger les paramètres enregistrés</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>The font size box holds no number, so the font size was not taken from it.</source>
        <translation>Le champ de la taille ne contient pas de nombre&#xa0;; la taille de la police n’en a donc pas été reprise.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is the full path of the store&apos;s file</extracomment>
        <translation>Emplacement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings store: database %2 on server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 a database&apos;s name</extracomment>
        <translation>Emplacement des paramètres&#xa0;: base de données %2 sur le serveur %1</translation>
    </message>
    <message>
        <source>Settings store: server %1</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder</extracomment>
        <translation>Emplacement des paramètres&#xa0;: serveur %1</translation>
    </message>
    <message>
        <source>Settings store: database %3 on server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number; %3 a database&apos;s name</extracomment>
        <translation>Emplacement des paramètres&#xa0;: base de données %3 sur le serveur %1, port %2</translation>
    </message>
    <message>
        <source>Settings store: server %1, port %2</source>
        <extracomment>%1 is a server&apos;s host name, address or Unix socket folder; %2 its port number</extracomment>
        <translation>Emplacement des paramètres&#xa0;: serveur %1, port %2</translation>
    </message>
    <message>
        <source>Settings store: database %2 of service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf); %2 a database&apos;s name</extracomment>
        <translation>Emplacement des paramètres&#xa0;: base de données %2 du service %1</translation>
    </message>
    <message>
        <source>Settings store: service %1</source>
        <extracomment>%1 is the name of a PostgreSQL service (of pg_service.conf)</extracomment>
        <translation>Emplacement des paramètres&#xa0;: service %1</translation>
    </message>
    <message>
        <source>Settings store: database %1 on the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named; %1 is a database&apos;s name</extracomment>
        <translation>Emplacement des paramètres&#xa0;: base de données %1 sur le serveur par défaut</translation>
    </message>
    <message>
        <source>Settings store: the default server</source>
        <extracomment>The PostgreSQL server that libpq reaches when none is named</extracomment>
        <translation>Emplacement des paramètres&#xa0;: serveur par défaut</translation>
    </message>
    <message>
        <source>Settings store: the PostgreSQL server that VARNEL_STORE names</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>Emplacement des paramètres&#xa0;: serveur PostgreSQL indiqué par VARNEL_STORE</translation>
    </message>
</context>
<context>
    <name>StoreReasons</name>
    <message>
        <source>another program is using the settings store (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>un autre programme utilise la base des paramètres (%1)</translation>
    </message>
    <message>
        <source>the settings store can only be read (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>la base des paramètres est en lecture seule (%1)</translation>
    </message>
    <message>
        <source>the settings store cannot be opened (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>la base des paramètres ne peut pas être ouverte (%1)</translation>
    </message>
    <message>
        <source>the file is not a database (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>le fichier n’est pas une base de données (%1)</translation>
    </message>
    <message>
        <source>the settings store is damaged (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>la base des paramètres est endommagée (%1)</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>le disque est plein (%1)</translation>
    </message>
    <message>
        <source>the disk could not be read or written (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>erreur de lecture ou d’écriture sur le disque (%1)</translation>
    </message>
    <message>
        <source>access to the settings store was refused (%1)</source>
        <extracomment>%1 is the database engine&apos;s own words, in English</extracomment>
        <translation>l’accès à la base des paramètres a été refusé (%1)</translation>
    </message>
</context>
<context>
    <name>Varnel</name>
    <message>
        <source>Events Print Setting</source>
        <translation>Paramètres d’impression des événements</translation>
    </message>
    <message>
        <source>Per. Description</source>
        <translation>Descr. périphérique</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format d’heure</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The format of the regional settings</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Time format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as hh:mm, or System</extracomment>
        <translation>Format d’heure %1</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Date format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as dd/mm/yy, or System</extracomment>
        <translation>Format de date %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Print the separator character</source>
        <translation>Imprimer le caractère séparateur</translation>
    </message>
    <message>
        <source>Separator character</source>
        <translation>Caractère séparateur</translation>
    </message>
    <message>
        <source>2° row</source>
        <extracomment>A check box: the event goes on a second row of its own</extracomment>
        <translation>2ᵉ ligne</translation>
    </message>
    <message>
        <source>Print the event on a second row</source>
        <translation>Imprimer l’événement sur une deuxième ligne</translation>
    </message>
    <message>
        <source>Column ruler</source>
        <translation>Règle des colonnes</translation>
    </message>
    <message>
        <source>Preview of the print line</source>
        <translation>Aperçu de la ligne imprimée</translation>
    </message>
    <message>
        <source>Preview of the second row</source>
        <translation>Aperçu de la deuxième ligne</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
</TS>
