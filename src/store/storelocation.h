// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the store is, in parts: the window words it as a whole sentence of
// its own for each kind, so the store gives no phrase to glue into one.
// Never holds a password.
struct StoreLocation {
    enum class Kind {
        None,          // not known, or not asked for
        File,          // the SQLite file at `path`
        Server,        // the PostgreSQL server at `host`, on `port` when named
        Service,       // the PostgreSQL server that the service file's `service` names
        DefaultServer, // libpq's default server (its Unix socket or PGHOST)
        StoreVariable, // the server that VARNEL_STORE names, when nothing more is known
    };

    Kind kind = Kind::None;
    QString path;     // File: the full path
    QString host;     // Server: a host name, an address, or the folder of a Unix socket
    QString port;     // Server: may be empty
    QString service;  // Service
    QString database; // Server, Service, DefaultServer: may be empty

    bool known() const { return kind != Kind::None; }
    bool operator==(const StoreLocation &) const = default;
};

inline StoreLocation FileLocation(const QString &fullPath)
{
    return {StoreLocation::Kind::File, fullPath, {}, {}, {}, {}};
}

// A server by its host and port, else the service, else the default server;
// the database where named.
inline StoreLocation ServerLocation(const QString &host, const QString &port, const QString &database,
                                    const QString &service)
{
    if (!host.isEmpty())
        return {StoreLocation::Kind::Server, {}, host, port, {}, database};
    if (!service.isEmpty())
        return {StoreLocation::Kind::Service, {}, {}, {}, service, database};
    return {StoreLocation::Kind::DefaultServer, {}, {}, {}, {}, database};
}

// Where the store is, as a line of its own under a message (the start-up
// report, the save message, the import's report): "Settings store: …", a
// whole sentence for each kind. Empty when the place is not known.
QString LocationSentence(const StoreLocation &where);

// The server that VARNEL_STORE names, where the variable tells nothing more.
inline StoreLocation StoreVariableLocation()
{
    return {StoreLocation::Kind::StoreVariable, {}, {}, {}, {}, {}};
}
