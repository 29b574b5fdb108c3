#pragma once
// Inside of the table engine: the file layer. A Store holds one table's header, record bytes
// and memo file in memory and writes every change through to the files. Every Table opened on
// the same file in this process shares one Store; each Table keeps its own pointer, order,
// filter and tags.

#include "platform/cp1252.h"
#include "platform/dbf/codepage.h"
#include "platform/dbf/dbf.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct iovec;

namespace dbf::detail {

enum class MemoKind { None, Fpt, Dbt3, Dbt4 };

struct Layout {
    int offset = 0;  // from the record's start (the deleted flag is byte 0)
    int width = 0;
    char type = 'C';
    int decimals = 0;
};

// A Table's hooks for changes made through any Table sharing the store.
class StoreView {
public:
    virtual ~StoreView() = default;
    virtual void beforeChange() {}              // before a record is changed, appended or marked
    virtual void recordChanged(int recNo) = 0;  // after the record's bytes changed
    virtual void recordAppended(int recNo) = 0;
    // Records first..first+count-1 were appended in one write.
    virtual void recordsAppended(int first, int count)
    {
        for (int r = first; r < first + count; ++r)
            recordAppended(r);
    }
    virtual void storeRebuilt() = 0;            // records renumbered or fields changed
    // The deleted records were dropped: `kept` holds the old numbers of the records that stay,
    // in their order (the first is now record 1); their bytes are unchanged.
    virtual void storeCompacted(const std::vector<int>& kept) = 0;
};

class Store {
public:
    ~Store();

    // --- Construction ---
    static std::shared_ptr<Store> openFile(const QString& path, OpenMode mode);
    static std::shared_ptr<Store> createFile(const QString& path, const Schema& schema, OpenMode mode);
    static std::shared_ptr<Store> createTemporary(const Schema& schema);

    [[noreturn]] void fail(const QString& message) const;
    // Refuses a field definition that cannot be written (name, type, width).
    static void checkField(const QString& file, const FieldDef& f);
    QString name() const;  // the file, or "temporary table"

    // --- Layout ---
    QString path;       // empty for a temporary table
    QString memoPath;   // empty when there is no memo file
    bool exclusive = false;
    // An exclusive hold becomes a shared one, the file lock too.
    void share();
    bool readOnly = false;
    int version = 0x30;
    quint8 flags = 0;
    quint8 codePage = 0x03;
    // The code page the header's byte names: texts are read and written in it.
    const codepage::CodePage* cpage = &codepage::windows1252();
    // Text in the table's code page. Windows-1252 writes '?' for a character it cannot hold;
    // another code page refuses it (no table holds two code pages).
    void encodeText(const QString& s, char* out, qsizetype n) const { encodeText(s.constData(), out, n); }
    void encodeText(const QChar* c, char* out, qsizetype n) const;
    QString decodeText(const char* p, qsizetype n) const
    {
        return cpage->isWindows1252() ? cp1252::decode(p, n) : cpage->decode(p, n);
    }
    QByteArray encodeText(const QString& s) const;
    QDate lastUpdate;
    Schema schema;
    std::vector<Layout> layout;
    // Field names without regard to case: an open-addressing table of field numbers (-1 for
    // an empty slot), its size a power of two. The first of two equal names wins.
    std::vector<int> nameSlots;
    int headerLen = 0;
    int recLen = 1;
    int fieldIndex(const QString& name) const;

    // --- Records ---
    QByteArray data;  // recCount * recLen bytes
    int nrec = 0;
    int ndeleted = 0;
    // The first record of the latest append of many records, as the header holds it (0: none).
    quint32 appendFrom = 0;
    const char* rec(int recNo) const { return data.constData() + qsizetype(recNo - 1) * recLen; }

    // --- Memo ---
    MemoKind memoKind = MemoKind::None;
    int blockSize = 64;
    quint32 nextBlock = 0;
    QByteArray memo;  // the whole memo file
    bool hasMemoFields() const;
    quint32 memoPointer(int recNo, int field) const;  // 0: none
    QByteArray memoBytes(int recNo, int field) const;
    // The memo text in place (valid until the memo changes).
    void memoSpan(int recNo, int field, const char** text, qsizetype* length) const;

    // --- Field values ---
    QVariant value(int recNo, int field) const;
    QString text(int recNo, int field) const;
    double number(int recNo, int field) const;
    QDate date(int recNo, int field) const;
    // Encodes v into the field's bytes inside rec (memo texts are written to the memo file).
    void encode(char* rec, int field, const QVariant& v);
    // The same for a value of a known kind: a text into a C field (cut to its width), a number
    // into an N or F field, a date into a D field (false, nothing written, for a date whose
    // year has not four digits).
    void encodeChars(char* rec, int field, QStringView text) const;
    void encodeNumber(char* rec, int field, double x) const;
    bool encodeDate(char* rec, int field, const QDate& d) const;
    void putMemoBytes(char* rec, int field, const QByteArray& bytes);
    void blankRecord(char* rec) const;  // every field in the empty form of its type
    QByteArray blankRec;                 // a blank record, as blankRecord writes it

    // --- Writing through ---
    void writeRecord(int recNo, const char* bytes);  // existing record
    int appendRecord(const char* bytes);             // returns its number
    // `count` records (count * recLen bytes) in three writes; returns the first one's number.
    int appendRecords(const char* bytes, int count);
    // The same with the records in a block of their own: an empty temporary table takes the
    // block over instead of copying it.
    int appendRecords(QByteArray&& bytes, int count);
    void setDeleted(int recNo, bool deleted);
    // Marks the records deleted, in few writes; a record out of range throws before any is.
    void setDeleted(const std::vector<int>& recNos);
    void zap();
    // Rewrites the table with a new field list. For every kept record (in the order of
    // `records`), fill(newRecord, oldRecNo) writes the new record's bytes; memo texts go through
    // encode() into the new memo file.
    void rewrite(const Schema& newSchema, const std::vector<int>& records,
                 const std::function<void(Store& target, char* rec, int oldRecNo)>& fill);
    // Keeps the records `kept` (the ones not deleted, in record order) and the memo blocks they
    // use, through a new file renamed into place. A table without memo fields whose layout stays
    // is written straight from its records and then closed up in memory: no second copy of its
    // records is made.
    void pack(const std::vector<int>& kept);
    // Writes the given records to a new table file at path (our own form).
    void copyTo(const QString& path, const std::vector<int>& records) const;

    std::vector<StoreView*> views;
    void notifyBeforeChange();
    void notifyChanged(int recNo);
    void notifyAppended(int recNo);
    void notifyAppended(int first, int count);
    void notifyRebuilt();
    // While set, a rewrite is a compaction that keeps these old records (see storeCompacted).
    const std::vector<int>* compactedFrom = nullptr;

private:
    Store() = default;
    int fd = -1;
    int memoFd = -1;
    QString registryKey;
    quint32 stamp = 0;
    // The file holds bytes past its end mark (an append cut short before its count): the next
    // append cuts them off.
    bool bytesPastEnd = false;

    void setSchema(const Schema& s);
    void parseHeader(const QByteArray& head, qint64 fileSize);
    void loadMemo();
    void initEmptyMemo(MemoKind kind);
    QByteArray buildHeader() const;
    QByteArray memoHeader() const;
    quint32 writeMemo(const QByteArray& text, char blockType);
    void touchHeader(bool countChanged);
    void pwriteAll(int f, const char* p, qint64 n, qint64 at, const QString& file) const;
    void pwritevAll(int f, struct iovec* parts, int count, qint64 at, const QString& file) const;
    void lock(int f, OpenMode mode, const QString& file);
    static void recoverInterruptedRewrite(const QString& dbfPath, const QString& memoFile, quint32 dbfStamp);
    static std::shared_ptr<Store> blank(const QString& path, const Schema& schema, int version, bool strict);
    // Writes the table to a new file renamed into place: every record, or only the records of
    // `runs` (first record number, count), in order.
    void writeAll(const QString& dbfPath, OpenMode mode, const std::vector<std::pair<int, int>>* runs = nullptr);
    void adopt(Store& other);
};

// The local date of today, as the header's last-update date holds it. The date is kept
// between calls and looked up again when the clock reaches the next local midnight, runs
// backwards, or a minute has passed (a change of time zone or clock shows within a minute).
QDate today();
// Seconds since 1970-01-01 UTC. Tests put in their own clock; nullptr restores the system's.
using WallClock = qint64 (*)();
void setWallClock(WallClock clock);

}  // namespace dbf::detail
