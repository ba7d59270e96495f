// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storelocation.h"

#include <QCoreApplication>

// Where the store is, in a sentence of its own under a message: one whole
// sentence for each kind of location, so that no translation has to fit
// a phrase it cannot see into a sentence.
QString LocationSentence(const StoreLocation &where)
{
    const bool database = !where.database.isEmpty();
    switch (where.kind) {
    case StoreLocation::Kind::None:
        break;
    case StoreLocation::Kind::File:
        //: %1 is the full path of the store's file
        return QCoreApplication::translate("StoreLocation", "Settings store: %1").arg(where.path);
    case StoreLocation::Kind::Server:
        if (where.port.isEmpty() && database)
            //: %1 is a server's host name, address or Unix socket folder; %2 a database's name
            return QCoreApplication::translate("StoreLocation", "Settings store: database %2 on server %1").arg(where.host, where.database);
        if (where.port.isEmpty())
            //: %1 is a server's host name, address or Unix socket folder
            return QCoreApplication::translate("StoreLocation", "Settings store: server %1").arg(where.host);
        if (database)
            //: %1 is a server's host name, address or Unix socket folder; %2 its port number; %3 a database's name
            return QCoreApplication::translate("StoreLocation", "Settings store: database %3 on server %1, port %2")
                .arg(where.host, where.port, where.database);
        //: %1 is a server's host name, address or Unix socket folder; %2 its port number
        return QCoreApplication::translate("StoreLocation", "Settings store: server %1, port %2").arg(where.host, where.port);
    case StoreLocation::Kind::Service:
        if (database)
            //: %1 is the name of a PostgreSQL service (of pg_service.conf); %2 a database's name
            return QCoreApplication::translate("StoreLocation", "Settings store: database %2 of service %1").arg(where.service, where.database);
        //: %1 is the name of a PostgreSQL service (of pg_service.conf)
        return QCoreApplication::translate("StoreLocation", "Settings store: service %1").arg(where.service);
    case StoreLocation::Kind::DefaultServer:
        if (database)
            //: The PostgreSQL server that libpq reaches when none is named; %1 is a database's name
            return QCoreApplication::translate("StoreLocation", "Settings store: database %1 on the default server").arg(where.database);
        //: The PostgreSQL server that libpq reaches when none is named
        return QCoreApplication::translate("StoreLocation", "Settings store: the default server");
    case StoreLocation::Kind::StoreVariable:
        //: VARNEL_STORE is the name of an environment variable, not to be translated
        return QCoreApplication::translate("StoreLocation", "Settings store: the PostgreSQL server that VARNEL_STORE names");
    }
    return {};
}
