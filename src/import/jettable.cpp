// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "jettable.h"

#include "jetfile.h"
#include "jettext.h"

#include <QCoreApplication>
#include <QFile>

#include <mdbtools.h>

#include <QDataStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// Keeps the low 13 bits of a row's start, up to 8191, which covers every offset in a 4096-byte
// page; higher bits are not part of the offset.
constexpr int kOffsetMask = 0x1fff;
// A memo field's first four bytes hold these flags in the top two bits and the length in the low
// 30; the next four hold the page and row of data kept outside the row.
constexpr quint32 kMemoInline = 0x80000000;
constexpr quint32 kMemoOnePage = 0x40000000;
constexpr quint32 kMemoLengthMask = 0x3fffffff;
// Jet 3 files keep texts in one code page; only this one is accepted.
constexpr int kWindows1252 = 1252;

// libmdb writes its warnings to the standard error; the import reports
// failures in one line of its own, so they are kept off it while libmdb runs.
class QuietStandardError {
public:
    // Runs in the forked reader, so only that process's standard error is sent to /dev/null; if
    // /dev/null cannot be opened, the standard error is left as it was.
    QuietStandardError() : m_saved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    // Restores the saved standard error on every return from readInThisProcess, since the guard
    // lives on its stack.
    ~QuietStandardError()
    {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved;
};

// Deleters for unique_ptr, so each early return in readCatalogue and readInThisProcess still
// closes the handle and frees table definitions.
struct HandleCloser {
    void operator()(MdbHandle *handle) const { mdb_close(handle); }
};
struct TableFreer {
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};

// Access compares names without regard to letter case.
bool sameName(const char *stored, const QString &name)
{
    return QString::fromUtf8(stored).compare(name, Qt::CaseInsensitive) == 0;
}

// The catalogue, whole: as many objects as its table (MSysObjects, on page 2)
// says it holds, so that a file cut short is not taken for one without the
// table asked for. False with the reason otherwise.
bool readCatalogue(MdbHandle *mdb, QString &reason)
{
    // The catalogue's own table is described by hand, at page 2, because no catalogue has been
    // read yet to find it. Its row count is then compared with what mdb_read_catalog gathered.
    // Example: the table says 40 rows, 37 are read, so the reason says 40 listed, 37 read.
    MdbCatalogEntry objects{};
    objects.mdb = mdb;
    objects.object_type = MDB_TABLE;
    objects.table_pg = 2;
    std::snprintf(objects.object_name, sizeof objects.object_name, "MSysObjects");
    const std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(&objects));
    if (table && mdb_read_catalog(mdb, MDB_ANY) && mdb->num_catalog == table->num_rows)
        return true;
    //: %1 is how many objects (tables, queries, ...) the file's catalogue lists, %2 how many could be read
    reason = QCoreApplication::translate("AccessImport",
                                         "the file is damaged or truncated: its catalogue lists %1 objects, "
                                         "%2 could be read")
                 .arg(table ? table->num_rows : 0)
                 .arg(mdb->catalog ? mdb->num_catalog : 0);
    return false;
}

MdbCatalogEntry *findTable(MdbHandle *mdb, const QString &name)
{
    // Returns the first table entry whose name matches; a query or other object of the same name
    // is passed over.
    for (guint i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && sameName(entry->object_name, name))
            return entry;
    }
    return nullptr;
}

int findColumn(MdbTableDef *table, const QString &name)
{
    // The column's index in the table's columns, or -1 when no name matches, which
    // readInThisProcess turns into a missing-field reason.
    for (guint i = 0; i < table->num_cols; ++i) {
        if (sameName(static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i))->name, name))
            return int(i);
    }
    return -1;
}

// A memo's bytes: kept in its row, on one other page, or on a chain of them.
std::optional<QByteArray> memoBytes(MdbHandle *mdb, const unsigned char *field, int size)
{
    // Kept in the row: the text follows the 12-byte header and must fit in the field. Example:
    // length 10 in a field 8 bytes past the header is refused. Otherwise the page and row read at
    // byte 4 lead to the data.
    if (size < MDB_MEMO_OVERHEAD)
        return std::nullopt;
    const quint32 lengthAndFlags = quint32(mdb_get_int32(const_cast<unsigned char *>(field), 0));
    const qsizetype length = lengthAndFlags & kMemoLengthMask;
    qint32 pageRow = qint32(mdb_get_int32(const_cast<unsigned char *>(field), 4));
    if (lengthAndFlags & kMemoInline) {
        if (size - MDB_MEMO_OVERHEAD < length)
            return std::nullopt;
        return QByteArray(reinterpret_cast<const char *>(field) + MDB_MEMO_OVERHEAD, length);
    }
    const bool onePage = lengthAndFlags & kMemoOnePage;
    QByteArray bytes;
    // A chain that comes back on itself, or runs on past the memo's length,
    // belongs to a damaged file: every link adds bytes, so the loop ends.
    while (bytes.size() < length) {
        // A zero link before the length is reached means the chain ended early.
        if (pageRow == 0)
            return std::nullopt;
        void *page = nullptr;
        int offset = 0;
        size_t rowLength = 0;
        if (mdb_find_pg_row(mdb, pageRow, &page, &offset, &rowLength) != 0)
            return std::nullopt;
        const char *row = static_cast<const char *>(page) + offset;
        if (onePage) {
            // On one other page the whole memo is that row's first length bytes, with no link to
            // follow.
            if (qsizetype(rowLength) < length)
                return std::nullopt;
            return QByteArray(row, length);
        }
        // Each row of a chain starts with the four-byte link to the next and holds at least one
        // byte of text after it, which is why each turn of the loop grows bytes.
        if (rowLength <= 4)
            return std::nullopt;
        pageRow = qint32(mdb_get_int32(page, offset));
        bytes.append(row + 4, qsizetype(rowLength) - 4);
    }
    // A chain whose last row carries more than the length asked for is refused instead of cut
    // short.
    if (bytes.size() != length)
        return std::nullopt;
    return bytes;
}

// An integer only when the field's width matches its type: 1 byte, 2 or 4. Example: an MDB_INT
// field 4 bytes wide gives nothing, and takeRecord reports the record as having no integer key.
std::optional<qint64> keyValue(const MdbColumn *column, const unsigned char *field, int size)
{
    auto *bytes = const_cast<unsigned char *>(field);
    if (column->col_type == MDB_BYTE && size == 1)
        return mdb_get_byte(bytes, 0);
    if (column->col_type == MDB_INT && size == 2)
        return qint16(mdb_get_int16(bytes, 0));
    if (column->col_type == MDB_LONGINT && size == 4)
        return qint32(mdb_get_int32(bytes, 0));
    return std::nullopt;
}

// The same three types that keyValue can read; readInThisProcess refuses any other key field
// before the scan starts.
bool isIntegerType(int type)
{
    return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT;
}

// Holds the handle and table without owning them; readInThisProcess keeps both alive for the whole
// read.
class TableReader {
public:
    TableReader(MdbHandle *mdb, MdbTableDef *table, int keyColumn, int textColumn, bool singleByte)
        : m_mdb(mdb), m_table(table), m_keyColumn(keyColumn), m_textColumn(textColumn),
          m_singleByte(singleByte)
    {
    }

    // Every record of the scan into records; the reason when one cannot be read.
    bool read(std::vector<JetRecord> &records, QString &reason)
    {
        // One slot per column, filled in place by mdb_crack_row for each row.
        std::vector<MdbField> fields(m_table->num_cols);
        // Starts the scan at the table's first row whatever was read before.
        mdb_rewind_table(m_table);
        while (mdb_fetch_row(m_table)) {
            // The row the fetch just read, on the page it left in pg_buf.
            int start = 0;
            size_t size = 0;
            // mdb_fetch_row has already moved cur_row past the row it read, hence the minus one.
            if (mdb_find_row(m_mdb, int(m_table->cur_row) - 1, &start, &size) != 0
                || mdb_crack_row(m_table, start & kOffsetMask, size, fields.data()) < 0) {
                reason = damaged(records.size());
                return false;
            }
            JetRecord record;
            if (!takeRecord(fields, record, reason, records.size()))
                return false;
            records.push_back(std::move(record));
        }
        // A scan that stops early without an error, as on a truncated file, is caught here.
        // Example: the table says 500 records and 480 were read.
        if (records.size() != m_table->num_rows) {
            //: %1 is the number of records the table says it holds, %2 how many could be read
            reason = QCoreApplication::translate(
                         "AccessImport",
                         "the file is damaged or truncated: the table holds %1 records, %2 could be read")
                         .arg(m_table->num_rows)
                         .arg(records.size());
            return false;
        }
        return true;
    }

private:
    // No bounds check: the indices come from findColumn, already known to be valid.
    MdbColumn *column(int index) const
    {
        return static_cast<MdbColumn *>(g_ptr_array_index(m_table->columns, index));
    }

    // Numbers records from 1: with none read yet, the failing one is record 1.
    static QString damaged(std::size_t recordsRead)
    {
        //: %1 is a record's number, counted from 1
        return QCoreApplication::translate("AccessImport", "the file is damaged: record %1 cannot be read")
            .arg(recordsRead + 1);
    }

    bool takeRecord(const std::vector<MdbField> &fields, JetRecord &record, QString &reason,
                    std::size_t recordsRead)
    {
        // A row whose cracked fields lack the key column counts as damaged.
        bool keySeen = false;
        for (const MdbField &field : fields) {
            if (field.colnum != m_keyColumn && field.colnum != m_textColumn)
                continue;
            // Each field must lie inside the page buffer. Example: with 4096-byte pages, start
            // 4000 and size 200 end at 4200 and are refused.
            if (field.start < 0 || field.siz < 0 || field.start + field.siz > m_mdb->fmt->pg_size) {
                reason = damaged(recordsRead);
                return false;
            }
            const unsigned char *bytes = m_mdb->pg_buf + field.start;
            if (field.colnum == m_keyColumn) {
                const std::optional<qint64> key
                    = field.is_null ? std::nullopt : keyValue(column(m_keyColumn), bytes, field.siz);
                if (!key) {
                    //: %1 is a record's number, counted from 1; %2 the key field's name
                    reason = QCoreApplication::translate("AccessImport",
                                                         "record %1 has no integer in its key field %2")
                                 .arg(recordsRead + 1)
                                 .arg(QString::fromUtf8(column(m_keyColumn)->name));
                    return false;
                }
                record.key = *key;
                keySeen = true;
            } else if (!field.is_null) {
                const std::optional<QByteArray> text
                    = column(m_textColumn)->col_type == MDB_MEMO
                          ? memoBytes(m_mdb, bytes, field.siz)
                          : std::optional(QByteArray(reinterpret_cast<const char *>(bytes), field.siz));
                if (!text) {
                    reason = damaged(recordsRead);
                    return false;
                }
                // singleByte is true only for Jet 3 files, whose code page readInThisProcess has
                // already limited to 1252.
                record.text = DecodeJetText(*text, m_singleByte);
            }
        }
        if (!keySeen)
            reason = damaged(recordsRead);
        return keySeen;
    }

    MdbHandle *m_mdb;
    MdbTableDef *m_table;
    int m_keyColumn;
    int m_textColumn;
    bool m_singleByte;
};

} // namespace

namespace {

// Order matters: the header is checked before libmdb sees the file, then the code page, the whole
// catalogue, the table, its two fields and their types, and only then are rows read. Any failure
// stops with the reason.
bool readInThisProcess(const QString &path, const QString &tableName, const QString &keyField,
                       const QString &textField, JetTable &result, QString &reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    // 12288 bytes reach page 2 for either page size, so CheckJetFile can test the catalogue's
    // page; the file is closed before libmdb opens it by name.
    const JetFileCheck check = CheckJetFile(file.read(3 * 4096), file.size());
    file.close();
    if (!check.usable) {
        reason = check.problem;
        return false;
    }
    // Set before libmdb opens the file, so a later failure still carries the version through
    // serialised.
    result.version = check.version;

    const QuietStandardError quiet;
    const std::unique_ptr<MdbHandle, HandleCloser> mdb(
        mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb) {
        reason
            = QCoreApplication::translate("AccessImport", "it cannot be opened as an Access database file");
        return false;
    }
    const bool singleByte = mdb->f->jet_version == MDB_VER_JET3;
    if (singleByte && mdb->f->code_page != kWindows1252) {
        //: %1 is a Windows code page number, such as 1251
        reason = QCoreApplication::translate(
                     "AccessImport", "its texts are in code page %1, and the import reads Windows-1252 only")
                     .arg(mdb->f->code_page);
        return false;
    }
    if (!readCatalogue(mdb.get(), reason))
        return false;
    MdbCatalogEntry *entry = findTable(mdb.get(), tableName);
    if (!entry) {
        //: %1 is a table's name
        reason = QCoreApplication::translate("AccessImport", "it has no table %1").arg(tableName);
        return false;
    }
    const std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get())) {
        reason = QCoreApplication::translate("AccessImport",
                                             "the file is damaged: the table's definition cannot be read");
        return false;
    }
    // The table's name as stored, which may differ in letter case from the name asked for; the
    // report and later reasons use it.
    const QString name = QString::fromUtf8(entry->object_name);
    result.name = name;
    const int keyColumn = findColumn(table.get(), keyField);
    const int textColumn = findColumn(table.get(), textField);
    // The key field is checked first, so when both are missing only the key field is named.
    for (const auto &[index, field] : {std::pair{keyColumn, keyField}, std::pair{textColumn, textField}}) {
        if (index < 0) {
            //: %1 is a table's name, %2 a field's name
            reason = QCoreApplication::translate("AccessImport", "its table %1 has no field %2")
                         .arg(name, field);
            return false;
        }
    }
    const auto *key = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, keyColumn));
    const auto *text = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, textColumn));
    if (!isIntegerType(key->col_type)) {
        //: %1 is a field's name, %2 a table's name
        reason = QCoreApplication::translate("AccessImport",
                                             "the key field %1 of table %2 is not an integer field")
                     .arg(QString::fromUtf8(key->name), name);
        return false;
    }
    if (text->col_type != MDB_TEXT && text->col_type != MDB_MEMO) {
        //: %1 is a field's name, %2 a table's name
        reason = QCoreApplication::translate("AccessImport",
                                             "the field %1 of table %2 is not a text or memo field")
                     .arg(QString::fromUtf8(text->name), name);
        return false;
    }
    return TableReader(mdb.get(), table.get(), keyColumn, textColumn, singleByte)
        .read(result.records, reason);
}

// Writes the flag, reason, version, name and count, then three items per record; an absent text
// still writes an empty string so each record has the same shape. deserialise reads in this order.
QByteArray serialised(bool read, const QString &reason, const JetTable &table)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << read << reason << qint32(table.version) << table.name << quint64(table.records.size());
    for (const JetRecord &record : table.records)
        out << record.key << record.text.has_value() << record.text.value_or(QString());
    return bytes;
}

// Records are appended to table.records. A stream that runs short or is corrupt sets a status
// other than Ok, which stops the loop and gives the damaged-file reason. Otherwise the reader's
// own flag and reason are returned as they were.
bool deserialise(const QByteArray &bytes, JetTable &table, QString &reason)
{
    QDataStream in(bytes);
    bool read = false;
    qint32 version = -1;
    quint64 count = 0;
    in >> read >> reason >> version >> table.name >> count;
    table.version = version;
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        JetRecord record;
        bool hasText = false;
        QString text;
        in >> record.key >> hasText >> text;
        if (hasText)
            record.text = text;
        table.records.push_back(std::move(record));
    }
    if (in.status() != QDataStream::Ok) {
        reason = QCoreApplication::translate("AccessImport",
                                             "the file is damaged: the Access reader stopped on it");
        return false;
    }
    return read;
}

// Keeps writing after partial writes and retries when a signal interrupts the call; any other
// error returns false, and the reader then exits with status 1.
bool writeAll(int file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

// Returns what was read at end of file, which comes once every write end is closed, or on any
// error except an interrupted call.
QByteArray readAll(int file)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno != EINTR))
            return bytes;
        if (got > 0)
            bytes.append(buffer, got);
    }
}

} // namespace

// libmdb trusts the offsets it reads from the file, and a damaged file can
// make it read where nothing is mapped: the table is read in a process of
// its own, so that such a file ends that process and not the import, which
// reports it like any other damaged file.
bool ReadJetTable(const QString &path, const QString &tableName, const QString &keyField,
                  const QString &textField, JetTable &result, QString &reason)
{
    // O_CLOEXEC keeps both ends out of any program that either process might start.
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Output still buffered in stdio is written now, once, instead of being copied into the child.
    std::fflush(nullptr);
    const pid_t reader = fork();
    // The child reads, sends its result through the pipe, and leaves with _exit, so none of the
    // parent's exit handlers or Qt teardown run in it; status 1 means the write failed.
    if (reader == 0) {
        ::close(channel[0]);
        JetTable table;
        QString why;
        const bool read = readInThisProcess(path, tableName, keyField, textField, table, why);
        _exit(writeAll(channel[1], serialised(read, why, table)) ? 0 : 1);
    }
    ::close(channel[1]);
    if (reader < 0) {
        ::close(channel[0]);
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray bytes = readAll(channel[0]);
    ::close(channel[0]);
    int status = 0;
    while (waitpid(reader, &status, 0) < 0 && errno == EINTR) { }
    // A child killed by a signal, such as a fault in libmdb, is not WIFEXITED and is reported as a
    // damaged file, as is a failed write.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        reason = QCoreApplication::translate("AccessImport",
                                             "the file is damaged: the Access reader stopped on it");
        return false;
    }
    // Only a clean exit gets here; the child's own flag and reason decide the outcome.
    return deserialise(bytes, result, reason);
}

// True when each key is greater than the one before it; a repeated or falling key gives false.
// Example: keys 1, 3, 3 give false. An empty list or a single record gives true.
bool KeysRise(const std::vector<JetRecord> &records)
{
    return std::adjacent_find(records.begin(), records.end(),
                              [](const JetRecord &a, const JetRecord &b) { return a.key >= b.key; })
           == records.end();
}
