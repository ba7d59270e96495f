<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sets how the event printer lays out each event line. Without options it opens its window on the store cfg.mdb in the working directory, or on the server that VARNEL_STORE names.</source>
        <translation>Définit la mise en page de chaque ligne d’événement sur l’imprimante d’événements. Sans option, il ouvre sa fenêtre sur le stockage cfg.mdb du répertoire de travail, ou sur le serveur que désigne VARNEL_STORE.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; the program takes none</source>
        <extracomment>%1 is the argument that was given, as typed.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; le programme n’en prend aucun</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun écran où ouvrir la fenêtre&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>the window cannot be opened: the display that %1 names cannot be reached</source>
        <extracomment>%1 lists the environment variables that name the display, with their values, as &quot;DISPLAY=:0&quot;.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: l’écran que désigne %1 est injoignable</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>the record set is not available</source>
        <translation>le jeu d’enregistrements n’est pas disponible</translation>
    </message>
    <message>
        <source>the table is empty</source>
        <translation>la table est vide</translation>
    </message>
    <message>
        <source>there is no current record</source>
        <translation>il n’y a pas d’enregistrement courant</translation>
    </message>
    <message>
        <source>no record is being added or changed</source>
        <translation>aucun enregistrement n’est en cours d’ajout ou de modification</translation>
    </message>
    <message>
        <source>the file has no table &quot;config&quot;</source>
        <translation>le fichier n’a pas de table «&#xa0;config&#xa0;»</translation>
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
        <source>the file is an Access database file, which this utility cannot read or write; the installation&apos;s store has to be converted to an SQLite file with a table config (Id INTEGER PRIMARY KEY, Options TEXT), its records in their old order</source>
        <translation>le fichier est une base de données Access, que cet utilitaire ne peut ni lire ni écrire&#xa0;; le stockage de l’installation doit être converti en un fichier SQLite avec une table config (Id INTEGER PRIMARY KEY, Options TEXT), ses enregistrements dans leur ordre d’origine</translation>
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
        <source>the PostgreSQL server that VARNEL_STORE names</source>
        <translation>le serveur PostgreSQL que désigne VARNEL_STORE</translation>
    </message>
    <message>
        <source>its module %1 is not installed in %2</source>
        <extracomment>Of the PostgreSQL store: %1 is the module&apos;s file name, %2 a folder</extracomment>
        <translation>son module %1 n’est pas installé dans %2</translation>
    </message>
    <message>
        <source>the PostgreSQL store cannot be used: %1</source>
        <translation>le stockage PostgreSQL ne peut pas être utilisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>server %1 port %2</source>
        <translation>serveur %1 port %2</translation>
    </message>
    <message>
        <source>server %1</source>
        <translation>serveur %1</translation>
    </message>
    <message>
        <source>service %1</source>
        <translation>service %1</translation>
    </message>
    <message>
        <source>the default server</source>
        <translation>le serveur par défaut</translation>
    </message>
    <message>
        <source>%1, database %2</source>
        <translation>%1, base de données %2</translation>
    </message>
    <message>
        <source>the server that the connection string names</source>
        <translation>le serveur que désigne la chaîne de connexion</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the connection string holds a password, which is never used from there: keep it in ~/.pgpass or the service file</source>
        <translation>la chaîne de connexion contient un mot de passe, qui n’est jamais utilisé à partir de là&#xa0;: gardez-le dans ~/.pgpass ou dans le fichier de services</translation>
    </message>
    <message>
        <source>the database has no table &quot;config&quot;</source>
        <translation>la base de données n’a pas de table «&#xa0;config&#xa0;»</translation>
    </message>
    <message>
        <source>the table &quot;config&quot; has no field &quot;%1&quot;</source>
        <translation>la table «&#xa0;config&#xa0;» n’a pas de champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>another program held a lock for longer than %1 ms</source>
        <translation>un autre programme a gardé un verrou plus de %1 ms</translation>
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
        <translation>son module %1 appartient à une autre version de l’utilitaire</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database file</source>
        <translation>%1 est un dossier, pas un fichier de base de données</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file cannot be written by this user</source>
        <translation>le fichier ne peut pas être écrit par cet utilisateur</translation>
    </message>
    <message>
        <source>the folder %1, where SQLite writes its journal, cannot be written by this user</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>le dossier %1, où SQLite écrit son journal, ne peut pas être écrit par cet utilisateur</translation>
    </message>
    <message>
        <source>VARNEL_STORE is not a valid connection string: %1</source>
        <extracomment>VARNEL_STORE is the name of an environment variable, not to be translated</extracomment>
        <translation>VARNEL_STORE n’est pas une chaîne de connexion valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the password file %1 was not read, as others may read it: its permissions should be u=rw (0600) or less</source>
        <extracomment>%1 is the password file&apos;s path</extracomment>
        <translation>le fichier de mots de passe %1 n’a pas été lu, car d’autres peuvent le lire&#xa0;: ses droits devraient être u=rw (0600) ou moins</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>le serveur n’a pas répondu dans les %1 s</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>la connexion au serveur a été perdue</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s, so the step was given up; whether the server still carries it out is not known</source>
        <translation>le serveur n’a pas répondu dans les %1 s, l’étape a donc été abandonnée&#xa0;; on ne sait pas si le serveur l’exécutera encore</translation>
    </message>
    <message>
        <source>the server took longer than %1 s over the step, so it cancelled it</source>
        <translation>le serveur a mis plus de %1 s pour l’étape, il l’a donc annulée</translation>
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
        <translation>le rôle ne peut pas utiliser la séquence %1</translation>
    </message>
    <message>
        <source>the store is in WAL mode and this user cannot create its shared-memory file in the folder</source>
        <translation>le stockage est en mode WAL et cet utilisateur ne peut pas créer son fichier de mémoire partagée dans le dossier</translation>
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
    <name>SettingsStore</name>
    <message>
        <source>%1: %2</source>
        <comment>where the store is: what is wrong</comment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Format de l’heure</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The format of the regional settings</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Time format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as hh:mm, or System</extracomment>
        <translation>Format de l’heure %1</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <source>Date format %1</source>
        <extracomment>%1 is an option&apos;s caption: a format code such as dd/mm/yy, or System</extracomment>
        <translation>Format de la date %1</translation>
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
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Printer font name</source>
        <translation>Nom de la police de l’imprimante</translation>
    </message>
    <message>
        <source>Click, or press Alt+Down or F4, to choose from the installed fonts</source>
        <translation>Cliquez, ou appuyez sur Alt+Bas ou F4, pour choisir parmi les polices installées</translation>
    </message>
    <message>
        <source>Printer font size</source>
        <translation>Taille de la police de l’imprimante</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille</translation>
    </message>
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
        <translation>Largeur de la colonne %1 en caractères</translation>
    </message>
    <message>
        <source>Change the %1 width</source>
        <translation>Modifier la largeur de la colonne %1</translation>
    </message>
    <message>
        <source>2° row</source>
        <extracomment>A check box: the event goes on a second row of its own</extracomment>
        <translation>2e ligne</translation>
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
        <translation>Le stockage des paramètres n’a pas pu être utilisé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.
The window shows the default settings. Retry reads the store again; once it can be read, Save asks before it writes over the stored settings.</source>
        <extracomment>%1 is where the store is and what is wrong with it</extracomment>
        <translation>Impossible de lire les paramètres depuis %1.
La fenêtre affiche les paramètres par défaut. «&#xa0;Réessayer&#xa0;» relit le stockage&#xa0;; dès qu’il sera lisible, «&#xa0;Enregistrer&#xa0;» demandera confirmation avant de remplacer les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>The settings were read from %1, but Save cannot write them there: %2.</source>
        <extracomment>%1 is where the store is, %2 why it cannot be written</extracomment>
        <translation>Les paramètres ont été lus depuis %1, mais «&#xa0;Enregistrer&#xa0;» ne peut pas les y écrire&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The settings store holds no record, not even the first one, which belongs to the other programs.
The window shows the default settings; Save stores nothing until that record exists.</source>
        <translation>Le stockage des paramètres ne contient aucun enregistrement, pas même le premier, qui appartient aux autres programmes.
La fenêtre affiche les paramètres par défaut&#xa0;; «&#xa0;Enregistrer&#xa0;» n’enregistre rien tant que cet enregistrement n’existe pas.</translation>
    </message>
    <message>
        <source>The settings store can be read now, but it could not be read when the window opened: the window does not show the stored settings.</source>
        <translation>Le stockage des paramètres est maintenant lisible, mais il ne l’était pas à l’ouverture de la fenêtre&#xa0;: la fenêtre n’affiche pas les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Load the stored settings into the window, or save the window&apos;s settings over them?</source>
        <translation>Charger les paramètres enregistrés dans la fenêtre, ou enregistrer ceux de la fenêtre à leur place&#xa0;?</translation>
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
    <message>
        <source>Settings store: %1</source>
        <extracomment>%1 is where the store is: a file, or a server and its database</extracomment>
        <translation>Stockage des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings were read, but Save cannot write them: %1.</source>
        <extracomment>%1 says why the store cannot be written</extracomment>
        <translation>Les paramètres ont été lus, mais «&#xa0;Enregistrer&#xa0;» ne peut pas les écrire&#xa0;: %1.</translation>
    </message>
</context>
</TS>
