// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// What a libpq connection string (a URI or key=value pairs) tells before any
// connection is tried: where it points, in the words of a start-up report,
// whether it may be used at all, and what in it must never show in a message.
struct ConnectionString {
    QByteArray text; // as libpq takes it, UTF-8
    // "server HOST port PORT, database NAME", "service NAME, database NAME" or
    // "the default server"; never a password.
    QString location;
    // Why the string is never used (it does not parse, or it holds a
    // password), with any password hidden; empty when it may be used.
    QString unusable;
    // Whatever in the string may be a password.
    std::vector<QByteArray> secrets;
};

ConnectionString ParseConnectionString(const QString &text);

// "server HOST port PORT, database NAME", HOST being a host name or the
// folder of a Unix socket; a service or the default server when no host is
// named.
QString DescribeServer(const QString &host, const QString &port, const QString &database,
                       const QString &service);

// The text with every non-empty secret replaced by "***".
QString HideSecrets(QString text, const std::vector<QByteArray> &secrets);

// A message of libpq's or the server's, its lines trimmed and kept apart.
QString LibpqWords(const char *message);
