// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storelocation.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What a libpq connection string (a URI or key=value pairs) tells before any
// connection is tried: where it points, whether it may be used at all, and
// what in it must never show in a message.
struct ConnectionString {
    QByteArray text; // as libpq takes it, UTF-8
    // The server and database it names, a service, or the default server;
    // never a password.
    StoreLocation location;
    // Why the string is never used (it does not parse, or it holds a
    // password), with any password hidden; empty when it may be used.
    QString unusable;
    // Whatever in the string may be a password.
    std::vector<QByteArray> secrets;
};

ConnectionString ParseConnectionString(const QString &text);

// The text with every non-empty secret replaced by "***".
QString HideSecrets(QString text, const std::vector<QByteArray> &secrets);

// A message of libpq's or the server's, its lines trimmed and kept apart.
QString LibpqWords(const char *message);
