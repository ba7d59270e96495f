// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// What a Jet (Access) file's first page says before any reader is trusted
// with it: a file that fails here is never handed to libmdb, which reads
// whatever offsets a damaged file holds.
struct JetFileCheck {
    bool usable = false;
    int version = -1; // the engine's version byte: 0 Jet 3, 1 Jet 4, 2 and later ACE
    int pageSize = 0;
    QString problem; // why the file is refused, when it is
};

// Whether the bytes begin as a Jet or ACE database file does, with the
// engine's name; kJetSignatureLength of them say it.
inline constexpr int kJetSignatureLength = 20;
bool HasJetSignature(const QByteArray &head);

// head: at least the file's first page (what a shorter file has); size: the
// file's length in bytes.
JetFileCheck CheckJetFile(const QByteArray &head, qint64 size);

// "Jet 3", "Jet 4", "ACE 12", ... as the version byte names the engine.
QString JetVersionName(int version);
