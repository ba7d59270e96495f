// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "import/jetfile.h"
#include "import/jettext.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char *name;
    QByteArray stored;
    bool singleByte;
    QString text;
};

// By its name: ctest lists the cases with what this prints, and the bytes
// gtest prints otherwise hold pointers that change from run to run.
void PrintTo(const TextCase &textCase, std::ostream *out)
{
    *out << textCase.name;
}

class JetText : public testing::TestWithParam<TextCase> { };

TEST_P(JetText, DecodesAsJetStoresIt)
{
    EXPECT_EQ(DecodeJetText(GetParam().stored, GetParam().singleByte), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, JetText,
    testing::Values(
        // Jet 3: the Windows-1252 code page, its five undefined codes as the
        // characters of the same number.
        TextCase{"Jet3Western", QByteArray("Bol\xedvar \x80 \x96 \x81\x9d"), true,
                 QStringLiteral("Bolívar € – \u0081\u009d")},
        TextCase{"Jet3Empty", QByteArray(), true, QString()},
        TextCase{"Jet4Ucs2", QByteArray("H\0i\0\xac\x20", 6), false, QStringLiteral("Hi€")},
        // Compressed: one byte a character, and 00 switching to two and back.
        TextCase{"Jet4Compressed",
                 QByteArray("\xff\xfe"
                            "ab\0\xac\x20\x01\x04\0c",
                            11),
                 false, QStringLiteral("ab€Ёc")},
        TextCase{"Jet4CompressedOnly",
                 QByteArray("\xff\xfe"
                            "Year 1999"),
                 false, QStringLiteral("Year 1999")},
        TextCase{"Jet4CompressedEmptyRuns", QByteArray("\xff\xfe\0\0x", 5), false, QStringLiteral("x")},
        // A last byte without its pair is no character.
        TextCase{"Jet4OddLength", QByteArray("A\0B", 3), false, QStringLiteral("A")}),
    [](const testing::TestParamInfo<TextCase> &info) { return info.param.name; });

QByteArray head(const char *file)
{
    QFile source(QStringLiteral(VARNEL_TEST_ACCESS_FIXTURES "/") + QLatin1String(file));
    return source.open(QIODevice::ReadOnly) ? source.read(3 * 4096) : QByteArray();
}

TEST(JetFile, RealFilesPass)
{
    const JetFileCheck jet3 = CheckJetFile(head("nwind.mdb"), 3002368);
    EXPECT_TRUE(jet3.usable) << jet3.problem.toStdString();
    EXPECT_EQ(jet3.version, 0);
    EXPECT_EQ(jet3.pageSize, 2048);
    const JetFileCheck jet4 = CheckJetFile(head("DateTestDatabase.mdb"), 274432);
    EXPECT_TRUE(jet4.usable) << jet4.problem.toStdString();
    EXPECT_EQ(jet4.version, 1);
    EXPECT_EQ(jet4.pageSize, 4096);
    EXPECT_EQ(JetVersionName(jet3.version), QStringLiteral("Jet 3"));
    EXPECT_EQ(JetVersionName(jet4.version), QStringLiteral("Jet 4"));
}

TEST(JetFile, ShortOrForeignFilesAreRefused)
{
    const struct {
        QByteArray head;
        qint64 size;
        const char *problem;
    } cases[] = {
        {head("nwind.mdb"), 3002368 - 1, "truncated"},
        {head("nwind.mdb"), 2 * 2048, "truncated"},
        {head("DateTestDatabase.mdb"), 274432 + 2048, "truncated"},
        {head("nwind.mdb").left(19), 19, "not an Access"},
        {QByteArray("SQLite format 3\0", 16), 8192, "not an Access"},
        {QByteArray(), 0, "not an Access"},
    };
    for (const auto &refused : cases) {
        const JetFileCheck check = CheckJetFile(refused.head, refused.size);
        EXPECT_FALSE(check.usable);
        EXPECT_TRUE(check.problem.contains(QLatin1String(refused.problem))) << check.problem.toStdString();
    }
}

} // namespace
