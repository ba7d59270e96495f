// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "jetfile.h"

#include <QCoreApplication>

namespace {

// The version byte sits 20 bytes in, just past the kJetSignatureLength bytes that HasJetSignature
// needs, so a head of only those 20 bytes passes the signature but gets version -1 and is refused
// as unknown.
constexpr int kVersionOffset = 0x14;
// Pages 0 (the header), 1 and 2 (the catalogue's table definition) at least.
constexpr int kFewestPages = 3;
// CheckJetFile tests this page's first byte against kTableDefinition only when the head it is
// given reaches that far.
constexpr int kTableDefinitionPage = 2;
constexpr char kTableDefinition = 0x02;

} // namespace

bool HasJetSignature(const QByteArray &head)
{
    // Bytes 4 to 19 name the engine, padded with a NUL; a shorter head yields a shorter slice,
    // which matches neither name.
    const QByteArray engine = head.mid(4, 16);
    return head.startsWith(QByteArray("\x00\x01\x00\x00", 4))
           && (engine == QByteArray("Standard Jet DB\0", 16)
               || engine == QByteArray("Standard ACE DB\0", 16));
}

JetFileCheck CheckJetFile(const QByteArray &head, qint64 size)
{
    JetFileCheck check;
    if (!HasJetSignature(head)) {
        check.problem
            = QCoreApplication::translate("AccessImport", "it is not an Access (Jet) database file");
        return check;
    }
    check.version = head.size() > kVersionOffset ? quint8(head.at(kVersionOffset)) : -1;
    if (check.version < 0 || check.version > 6) {
        check.problem = QCoreApplication::translate("AccessImport",
                                                    "it is an Access database file of an unknown version");
        return check;
    }
    // Example: version 1 sets 4096-byte pages, so a 10000-byte file fails (not whole pages), 8192
    // bytes fail (two pages only), and 12288 bytes pass.
    check.pageSize = check.version == 0 ? 2048 : 4096;
    if (size % check.pageSize != 0 || size < qint64(kFewestPages) * check.pageSize) {
        check.problem = QCoreApplication::translate(
            "AccessImport", "the file is truncated: its length is not a whole number of pages");
        return check;
    }
    if (head.size() > kTableDefinitionPage * check.pageSize
        && head.at(kTableDefinitionPage * check.pageSize) != kTableDefinition) {
        check.problem = QCoreApplication::translate(
            "AccessImport", "the file is damaged: its catalogue is not where a Jet file keeps it");
        return check;
    }
    check.usable = true;
    return check;
}

QString JetVersionName(int version)
{
    switch (version) {
    case 0:
        return QStringLiteral("Jet 3");
    case 1:
        return QStringLiteral("Jet 4");
    case 2:
        return QStringLiteral("ACE 12");
    case 3:
        return QStringLiteral("ACE 14");
    case 4:
        return QStringLiteral("ACE 15");
    case 5:
        return QStringLiteral("ACE 16");
    // Version 6 lands here, as does any other value; CheckJetFile lets no version above 6 through.
    default:
        return QStringLiteral("ACE 17");
    }
}
