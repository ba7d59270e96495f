// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What a connection string tells before any server is reached: where it
// points, whether it may be used, and that no password of it ever shows.

#include "store/connectionstring.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ParseCase {
    const char *name;
    QString text;
    StoreLocation location;
    bool usable;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

StoreLocation server(const char *host, const char *port, const char *database)
{
    return ServerLocation(host, port, database, {});
}

const StoreLocation kNamedByTheVariable = StoreVariableLocation();

class ConnectionStringParseTest : public testing::TestWithParam<ParseCase> {};

// Everything here that may be a password reads "s3cr...".
TEST_P(ConnectionStringParseTest, SaysWhereAndWhetherAndHidesEveryPassword)
{
    const ParseCase &c = GetParam();
    const ConnectionString parsed = ParseConnectionString(c.text);
    EXPECT_EQ(parsed.text, c.text.toUtf8());
    EXPECT_EQ(parsed.location, c.location);
    EXPECT_EQ(parsed.unusable.isEmpty(), c.usable) << parsed.unusable.toStdString();
    EXPECT_FALSE(parsed.unusable.contains("s3cr")) << parsed.unusable.toStdString();
    for (const QString &part : {parsed.location.host, parsed.location.port, parsed.location.service,
                                parsed.location.database})
        EXPECT_FALSE(part.contains("s3cr")) << part.toStdString();
    // Whatever libpq or the server may quote of the string is hidden too.
    const QString quoted = HideSecrets(QStringLiteral("could not parse \"%1\"").arg(c.text), parsed.secrets);
    EXPECT_FALSE(quoted.contains("s3cr")) << quoted.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConnectionStringParseTest,
    testing::Values(
        ParseCase{"KeyValue", "host=/run/postgresql port=5433 dbname=events",
                  server("/run/postgresql", "5433", "events"), true},
        ParseCase{"HostAddress", "hostaddr=192.0.2.1 dbname=events",
                  server("192.0.2.1", "", "events"), true},
        ParseCase{"Uri", "postgresql://db.example:6543/installation?connect_timeout=10",
                  server("db.example", "6543", "installation"), true},
        ParseCase{"Service", "service=varnel dbname=events", ServerLocation({}, {}, "events", "varnel"), true},
        ParseCase{"Nothing", "connect_timeout=5", ServerLocation({}, {}, {}, {}), true},
        ParseCase{"Password", "host=db.example dbname=events password=s3cr3t",
                  server("db.example", "", "events"), false},
        ParseCase{"QuotedPassword", "host=db.example password='s3cr3t x'", server("db.example", "", ""), false},
        ParseCase{"SslPassword", "host=db.example sslpassword=s3cr3t", server("db.example", "", ""), false},
        ParseCase{"UriPassword", "postgresql://varnel:s3cr%33t@db.example/events",
                  server("db.example", "", "events"), false},
        ParseCase{"NotValidUri", "postgresql://varnel:s3cr3t@[::1/events",
                  kNamedByTheVariable, false},
        ParseCase{"Unterminated", "host=x password=s3cr3t 'unterminated",
                  kNamedByTheVariable, false},
        ParseCase{"NotAConnectionString", "cfg.mdb", kNamedByTheVariable,
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ConnectionStringUnusableTest, AStringThatDoesNotParseNamesTheVariable)
{
    for (const QString &text : {QStringLiteral("cfg.mdb"), QStringLiteral("host=x 'unterminated"),
                                QStringLiteral("postgresql://[::1/events")}) {
        SCOPED_TRACE(text.toStdString());
        const QString unusable = ParseConnectionString(text).unusable;
        EXPECT_TRUE(unusable.startsWith("VARNEL_STORE is not a valid connection string: ")) << unusable.toStdString();
        EXPECT_FALSE(unusable.endsWith('\n'));
        EXPECT_FALSE(unusable.contains("\n\n"));
    }
}

TEST(HideSecretsTest, ReplacesEachSecretAndIgnoresEmptyOnes)
{
    EXPECT_EQ(HideSecrets(QStringLiteral("a s3cr3t and s3cr3t, or pw"), {"s3cr3t", "", "pw"}),
              QStringLiteral("a *** and ***, or ***"));
}

} // namespace
