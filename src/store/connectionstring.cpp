// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "connectionstring.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>

namespace {

// Whatever in a connection string may be a password, found without trusting
// it to parse: messages about a string that does not parse may quote it.
std::vector<QByteArray> passwordsIn(const QByteArray &connectionString)
{
    std::vector<QByteArray> found;
    // Catches password= and sslpassword= at the start or after white space, ? or &, so key=value
    // pairs and URI query parameters alike; a quoted value may lack its closing quote.
    static const QRegularExpression keyword(
        QStringLiteral(R"((?:^|[\s?&])(?:ssl)?password\s*=\s*('(?:[^'\\]|\\.)*'?|[^\s&]+))"));
    static const QRegularExpression userInfo(
        QStringLiteral(R"(^\s*postgres(?:ql)?://[^:@/?#]*:([^@/?#]*)@)"));
    const QString text = QString::fromUtf8(connectionString);
    for (auto match = keyword.globalMatch(text); match.hasNext();) {
        const QString value = match.next().captured(1);
        found.push_back(value.toUtf8());
        // A quoted value is kept with and without its quotes, as a message may show either: 'a b'
        // also gives a b, and an unclosed 'ab gives ab.
        if (value.startsWith(u'\''))
            found.push_back(value.mid(1).chopped(value.endsWith(u'\'') ? 1 : 0).toUtf8());
    }
    if (const auto match = userInfo.match(text); match.hasMatch())
        found.push_back(match.captured(1).toUtf8());
    return found;
}

} // namespace

QString LibpqWords(const char *message)
{
    QStringList lines;
    // Splitting on line breaks and dropping the blank lines also drops the line break that ends
    // libpq's messages.
    for (const QString &line : QString::fromUtf8(message).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines.join(u'\n');
}

QString HideSecrets(QString text, const std::vector<QByteArray> &secrets)
{
    for (const QByteArray &secret : secrets) {
        // Each secret is replaced in turn over the text as the earlier ones left it.
        if (!secret.isEmpty())
            text.replace(QString::fromUtf8(secret), QStringLiteral("***"));
    }
    return text;
}

ConnectionString ParseConnectionString(const QString &text)
{
    ConnectionString parsed;
    parsed.text = text.toUtf8();
    // Found before parsing, so that the parse error below, which may quote the string, can already
    // be masked.
    parsed.secrets = passwordsIn(parsed.text);
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(parsed.text.constData(), &error);
    if (!options) {
        parsed.location = StoreVariableLocation();
        parsed.unusable = HideSecrets(
            //: VARNEL_STORE is the name of an environment variable, not to be translated
            QCoreApplication::translate("RecordSet", "VARNEL_STORE is not a valid connection string: %1")
                .arg(error ? LibpqWords(error) : QCoreApplication::translate("RecordSet", "out of memory")),
            parsed.secrets);
        // The error text is libpq's to free.
        PQfreemem(error);
        return parsed;
    }
    QString host, port, database, service;
    bool givesPassword = false;
    // libpq's array ends with an entry whose keyword is null; options the string does not set come
    // with a null or empty value and are skipped.
    for (const PQconninfoOption *option = options; option->keyword; ++option) {
        if (!option->val || !*option->val)
            continue;
        const QByteArray keyword = option->keyword;
        const QString value = QString::fromUtf8(option->val);
        // host overwrites any earlier value, while hostaddr is taken only as long as no host has
        // been seen.
        if (keyword == "host" || (keyword == "hostaddr" && host.isEmpty()))
            host = value;
        else if (keyword == "port")
            port = value;
        else if (keyword == "dbname")
            database = value;
        else if (keyword == "service")
            service = value;
        else if (keyword == "password" || keyword == "sslpassword") {
            givesPassword = true;
            // The value as libpq parsed it, unquoted and unescaped, which may differ from what the
            // pattern found in the raw text.
            parsed.secrets.push_back(option->val);
        }
    }
    PQconninfoFree(options);
    // A string that holds a password still gets its location, so the report can say where it
    // points while refusing it.
    parsed.location = ServerLocation(host, port, database, service);
    // The connection string shows in desktop entries, process listings and
    // shell histories: a password there is never used, lest it be kept there.
    if (givesPassword)
        parsed.unusable = QCoreApplication::translate(
            "RecordSet", "the connection string holds a password, which is never used "
                         "from there: keep it in ~/.pgpass or the service file");
    return parsed;
}
