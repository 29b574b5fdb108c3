#pragma once
// The table engine: dBASE-format tables (.dbf with .fpt/.dbt memo files), held in memory and
// written through to their files on every change.
//
// Reading: versions 0x03, 0x30, 0x31, 0x83, 0x8B, 0xF5; field types C N D M G and L I F T B Y.
// Writing: the FoxPro form (0x30, memo file .fpt with 64-byte blocks, code page 1252). A table
// of another form that is packed or changed keeps its own form (0x83 with .dbt, ...).
// Records are numbered from 1 in file order. A deleted mark hides a row from every read,
// seek, count and scan until the table is packed.
//
// Every Table opened on one file in this process shares the file's records (a change through
// one is seen by the others at once); each has its own pointer, order, filter and tags. A file
// whose permissions make it read-only is never written (writes throw Error).
// Threads: a file's tables are used by one thread at a time; different files can be opened and
// used in threads side by side.
//
// Crash safety: a record change writes the record, then the header's date; an append writes the
// record and the end mark, then the count (an append of many rows writes all their records at
// once). Whole-file rewrites write name.fpt.tmp and name.dbf.tmp, rename the table file into
// place, then the memo file; both carry one stamp in their headers, so an open after a crash
// between the two renames puts the right memo file in place (and removes .tmp files of a
// rewrite that never reached its table's rename).

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dbf {

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Date = 'D',
    Memo = 'M',
    General = 'G',
    Logical = 'L',
    Integer = 'I',
    Float = 'F',
    DateTime = 'T',
    Double = 'B',
    Currency = 'Y',
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Character;
    int width = 0;     // C and N: as declared; D 8, M/G 4 (FoxPro) or 10 (dBASE); L 1
    int decimals = 0;  // N only

    static FieldDef C(const QString& n, int w) { return {n, FieldType::Character, w, 0}; }
    static FieldDef N(const QString& n, int w, int d = 0) { return {n, FieldType::Numeric, w, d}; }
    static FieldDef D(const QString& n) { return {n, FieldType::Date, 8, 0}; }
    static FieldDef M(const QString& n) { return {n, FieldType::Memo, 4, 0}; }
    static FieldDef G(const QString& n) { return {n, FieldType::General, 4, 0}; }
    bool operator==(const FieldDef&) const = default;
};
using Schema = QList<FieldDef>;

// One part of an index key expression. Key parts are concatenated in order:
//  Number: the field's value right-aligned in `width` characters (leading blanks),
//  Date:   yyyymmdd (8 blanks for an empty date),
//  Lower:  the text lower-cased, padded to the field's width,
//  AsIs:   the text as stored, padded to the field's width,
//  Descending: a number with `decimals` decimals written as 10^width - 1 minus the value in
//          units of its last decimal, in `width` digits with leading zeros, so that larger
//          values come first ("9999 minus the count"); for values 0 to 10^(width-decimals) - 1.
struct KeyPart {
    enum Kind { Number, Date, Lower, AsIs, Descending };
    QString field;
    Kind kind = AsIs;
    int width = 0;     // Number and Descending
    int decimals = 0;  // Descending only

    static KeyPart num(const QString& f, int w) { return {f, Number, w, 0}; }
    static KeyPart date(const QString& f) { return {f, Date, 8, 0}; }
    static KeyPart lower(const QString& f) { return {f, Lower, 0, 0}; }
    static KeyPart asIs(const QString& f) { return {f, AsIs, 0, 0}; }
    static KeyPart descending(const QString& f, int w, int d = 0) { return {f, Descending, w, d}; }
};

struct TagDef {
    QString name;
    QList<KeyPart> parts;
};

// Key texts built the way the tags build them, for seek().
QString numKey(double value, int width);   // "       7" for (7, 8)
QString descendingKey(double value, int width, int decimals = 0);  // "9992" for (7, 4), "999985" for (1.5, 6, 1)
QString dateKey(const QDate& d);           // "20240131", or 8 blanks
QString padKey(const QString& text, int width);  // text cut/padded to width

// Every failure of the engine: damaged or missing files, bad field names, I/O errors.
// what() names the file.
class Error : public std::runtime_error {
public:
    Error(const QString& file, const QString& message);
    QString file() const { return m_file; }
    QString message() const { return m_message; }
private:
    QString m_file;
    QString m_message;
};

enum class OpenMode { Shared, Exclusive };

class Table;
namespace detail {
class Store;
}

// The values of one new record for Table::appendRecords, set by field number, each encoded as
// replace() encodes a value of that kind; a field not set stays blank. Not for memo fields.
class RecordValues {
public:
    void setText(int field, QStringView text);
    void setNumber(int field, double value);
    void setDate(int field, const QDate& date);
private:
    friend class Table;
    // Dates written in D fields with their bytes, kept for the records of one call (rows
    // written together share few dates): slot day % 64.
    struct Dates {
        static constexpr int kSlots = 64;
        qint64 day[kSlots];
        char bytes[kSlots][8];
        Dates() { std::fill(std::begin(day), std::end(day), std::numeric_limits<qint64>::min()); }
    };
    RecordValues(detail::Store& s, char* rec, Dates& dates) : m_s(s), m_rec(rec), m_dates(dates) {}
    int checked(int field) const;
    detail::Store& m_s;
    char* m_rec;
    Dates& m_dates;
};

// A read view of one record. A record number outside 1..recCount() (end of file) reads as
// blank values: empty text, 0, an invalid date.
class Row {
public:
    Row(const Table* t, int recNo) : m_t(t), m_rec(recNo) {}
    int recNo() const { return m_rec; }
    bool isDeleted() const;
    QVariant value(int field) const;
    QVariant value(const QString& name) const;
    // C: trailing blanks cut; M/G: the memo text; N/I/F/B/Y: the number as text; D: yyyymmdd.
    QString str(const QString& name) const;
    QString str(int field) const;
    double num(const QString& name) const;
    double num(int field) const;
    int integer(const QString& name) const { return int(num(name)); }
    QDate date(const QString& name) const;
    QDate date(int field) const;
    // The field's bytes as the record holds them (a memo field: its block pointer); empty past
    // the end of the file. For checks that need no decoding.
    QByteArrayView raw(int field) const;
private:
    const Table* m_t;
    int m_rec;
};

class Table {
public:
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Writes a new, empty table file (replacing one that exists) and opens it.
    static std::unique_ptr<Table> create(const QString& path, const Schema& schema,
                                         OpenMode mode = OpenMode::Shared);
    // Opens a table file; the name's case does not matter (DETAILS.DBF opens as details.dbf).
    static std::unique_ptr<Table> open(const QString& path, OpenMode mode = OpenMode::Shared);
    // A temporary table (a cursor) without a file.
    static std::unique_ptr<Table> createTemporary(const Schema& schema);

    QString path() const;       // empty for a temporary table
    QString memoPath() const;   // empty when the table has no memo file
    bool isTemporary() const;
    bool isExclusive() const;
    // Lets other opens in again: an exclusive table becomes shared, its file lock too.
    void share();
    int version() const;        // the version byte
    QDate lastUpdate() const;
    void close();

    const Schema& fields() const;
    int fieldIndex(const QString& name) const;  // case-insensitive; -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    int recordLength() const;

    // Counts.
    int recCount() const;             // every record, deleted ones included
    int count() const;                // records visible: not deleted and passing the filter
    int countIf(const std::function<bool(const Row&)>& pred) const;  // visible ones for which pred holds

    // Record pointer. Reads, skips and seeks pass over hidden records (deleted or filtered out).
    int recNo() const;                // recCount()+1 at end of file, 0 on an empty table
    bool eof() const;
    bool bof() const;
    void goTop();
    void goBottom();
    void go(int recNo);               // any record 1..recCount(), hidden or not; others throw
    void skip(int n = 1);

    // Current record.
    Row current() const { return Row(this, recNo()); }
    Row row(int recNo) const { return Row(this, recNo); }
    QVariant value(const QString& name) const { return current().value(name); }
    QString str(const QString& name) const { return current().str(name); }
    double num(const QString& name) const { return current().num(name); }
    int integer(const QString& name) const { return current().integer(name); }
    QDate date(const QString& name) const { return current().date(name); }
    bool isDeleted() const { return current().isDeleted(); }

    // Writing (each call is written through to the file before it returns). A change of the
    // current record at end of file, of a record outside 1..recCount(), or a value that does not
    // suit its field throws Error and changes nothing.
    // Values: QString for C/M/G, a number for N/I/F/B/Y, QDate for D/T, bool for L.
    // Texts longer than a C field are cut; numbers that do not fit their width are written
    // as asterisks as dBASE does.
    void replace(const QString& name, const QVariant& v);
    void replace(const QList<QPair<QString, QVariant>>& values);
    void setValue(int recNo, int field, const QVariant& v);
    void setValues(int recNo, const QList<QPair<int, QVariant>>& values);
    int appendBlank();                                           // returns the new record number; pointer on it
    int append(const QList<QPair<QString, QVariant>>& values);   // appendBlank + replace in one write
    // Appends the rows in their order, all or none: their records are written at once, and a
    // crash before the call returns leaves none of them. Returns the first one's number (0 for
    // no rows); the pointer goes to the last.
    int appendRows(const QList<QList<QPair<QString, QVariant>>>& rows);
    // The same for `count` rows whose values fill(i, values) sets by field number (i from 0):
    // for many rows written by a program rather than typed, without naming each value.
    int appendRecords(int count, const std::function<void(int, RecordValues&)>& fill);
    void deleteRecord();          // current record
    void deleteRecord(int recNo);
    void deleteRecords(const std::vector<int>& recNos);  // in few writes however many there are
    void recall();
    void recall(int recNo);
    void pack();                  // remove deleted records and unused memo blocks (rewrites the file)
    bool hasDeleted() const;
    void zap();                   // remove every record

    // Index tags, built in memory from their key expressions; ties in record order. A tag is
    // built when a read first needs its order (a move of the pointer, a seek, a scan, its keys),
    // not when it is added or set as the order; a rewrite (pack, structure changes) leaves it
    // to be built again at its next use.
    void addTag(const TagDef& tag);
    bool hasTag(const QString& name) const;
    bool isTagBuilt(const QString& name) const;  // whether its keys are built yet
    QList<TagDef> tags() const;
    void setOrder(const QString& tag);   // empty: record order; builds nothing
    QString order() const;
    QString keyOf(const QString& tag, int recNo) const;
    // Exact seek in the current order (trailing blanks ignored, no prefix match). On success
    // the pointer is on the first visible record with that key; otherwise at end of file.
    bool seek(const QString& key);
    bool seek(const QString& tag, const QString& key);  // seek in another order; sets that order
    // The records whose key in `tag` begins with `prefix`, in key order, deleted ones left out;
    // neither the pointer, the order nor the filter is used or changed.
    std::vector<int> recordsWithKeyPrefix(const QString& tag, const QString& prefix) const;
    // The record seek(tag, key) would stand on, 0 when none; the pointer and the order stay.
    int find(const QString& tag, const QString& key) const;

    // Filter honoured by every read, skip, seek, count and scan.
    void setFilter(std::function<bool(const Row&)> filter);
    void clearFilter();
    bool hasFilter() const;

    // Visible records in the current order.
    std::vector<int> records() const;
    void scan(const std::function<void(const Row&)>& f) const;

    // Structure changes (each rewrites the file through a new file renamed into place; deleted
    // rows keep their mark). Tags on a dropped field, or on one that became a memo, are removed.
    void addField(const FieldDef& field, const QVariant& valueForEveryRow = {});
    void dropField(const QString& name);
    void changeToMemo(const QString& name);        // C -> M, keeping the text (trailing blanks cut)
    void widenField(const QString& name, int width);  // C or N to a larger width
    // Writes a copy of the visible records, in the current order, to a new table file in our own
    // form (replacing one that exists and is not open).
    void copyTo(const QString& path) const;

    struct Impl;
private:
    explicit Table(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
    friend class Row;
};

}  // namespace dbf
