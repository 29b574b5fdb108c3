#include "platform/dbf/dbfstore.h"

#include "platform/cp1252.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <limits>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dbf::detail {

namespace {

constexpr int kMemoHeaderSize = 512;
constexpr qint64 kJulianOfEpoch = 2440588;  // Julian day number of 1970-01-01

QString sysError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

quint16 le16(const char* p) { return quint16(quint8(p[0]) | quint8(p[1]) << 8); }
quint32 le32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
           quint32(quint8(p[3])) << 24;
}
quint32 be32(const char* p)
{
    return quint32(quint8(p[3])) | quint32(quint8(p[2])) << 8 | quint32(quint8(p[1])) << 16 |
           quint32(quint8(p[0])) << 24;
}
quint16 be16(const char* p) { return quint16(quint8(p[1]) | quint8(p[0]) << 8); }
void putLe16(char* p, quint16 v) { p[0] = char(v); p[1] = char(v >> 8); }
void putLe32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char(v >> (8 * i));
}
void putBe32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[3 - i] = char(v >> (8 * i));
}
void putBe16(char* p, quint16 v) { p[0] = char(v >> 8); p[1] = char(v); }

struct Registry {
    QMutex mutex;
    std::map<QString, std::weak_ptr<Store>> stores;
};
Registry& registry()
{
    static Registry r;
    return r;
}

// The file in path's folder whose name equals path's name without regard to case; the exact
// name wins. Empty when there is none.
QString findFile(const QString& path)
{
    QFileInfo fi(path);
    if (fi.isFile())
        return fi.filePath();
    QDir dir = fi.dir();
    if (!dir.exists())
        return {};
    const QString name = fi.fileName();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

// The memo file name of a table: same base name, extension in the case of the table's.
QString memoNameFor(const QString& dbfPath, MemoKind kind)
{
    QFileInfo fi(dbfPath);
    const QString suffix = fi.suffix();
    QString ext = kind == MemoKind::Fpt ? QStringLiteral("fpt") : QStringLiteral("dbt");
    if (!suffix.isEmpty() && suffix == suffix.toUpper() && suffix != suffix.toLower())
        ext = ext.toUpper();
    const QString base = suffix.isEmpty() ? fi.fileName() : fi.completeBaseName();
    const QString wanted = fi.dir().filePath(base + u'.' + ext);
    const QString existing = findFile(wanted);
    return existing.isEmpty() ? wanted : existing;
}

QString tmpName(const QString& path) { return path + QStringLiteral(".tmp"); }

bool isDigits(const char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9')
            return false;
    return true;
}

int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

inline bool isBlank(char c) { return c == ' ' || c == '\0'; }

// The length of p[0..n) without its trailing blanks (and NULs), eight bytes at a time.
inline int trimmedLength(const char* p, int n)
{
    while (n >= 8) {
        quint64 w;
        std::memcpy(&w, p + n - 8, 8);
        if (w != 0x2020202020202020ULL) {
            // The last byte that is neither blank nor NUL (both are 0 once 0x20 is cleared); the
            // first byte lowest.
            const quint64 y = w & 0xDFDFDFDFDFDFDFDFULL;
            const quint64 kept = ((y & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | y;
            const quint64 marks = kept & 0x8080808080808080ULL;  // 0x80 in each byte that counts
            if (marks != 0)
                return n - __builtin_clzll(marks) / 8;
            n -= 8;
            continue;
        }
        n -= 8;
    }
    while (n > 0 && isBlank(p[n - 1]))
        --n;
    return n;
}

// A number written as text in a field: blanks around it, an optional sign, digits, a point.
// Blank (or asterisks of an overflow) reads as 0.
double parseNumber(const char* p, int n)
{
    int i = 0;
    while (i < n && isBlank(p[i]))
        ++i;
    if (i == n)
        return 0.0;
    const int b = i;
    bool neg = false;
    if (p[i] == '-' || p[i] == '+') {
        neg = p[i] == '-';
        ++i;
    }
    // Up to 18 significant digits exactly; more before the point take the general way, more
    // after it are left off.
    quint64 mant = 0;
    int scale = 0;
    bool simple = true;
    if (n - i <= 18) {
        // Too few places for more digits than that: no count needed.
        for (; i < n; ++i) {
            const unsigned d = unsigned(uchar(p[i])) - unsigned('0');
            if (d > 9)
                break;
            mant = mant * 10 + d;
        }
        if (i < n && (p[i] == '.' || p[i] == ',')) {
            for (++i; i < n; ++i) {
                const unsigned d = unsigned(uchar(p[i])) - unsigned('0');
                if (d > 9)
                    break;
                mant = mant * 10 + d;
                ++scale;
            }
        }
    } else {
        int nd = 0;
        for (; i < n; ++i) {
            const unsigned d = unsigned(uchar(p[i])) - unsigned('0');
            if (d > 9)
                break;
            if (nd == 18) {
                simple = false;
                break;
            }
            mant = mant * 10 + d;
            nd += mant != 0;
        }
        if (simple && i < n && (p[i] == '.' || p[i] == ',')) {
            for (++i; i < n; ++i) {
                const unsigned d = unsigned(uchar(p[i])) - unsigned('0');
                if (d > 9)
                    break;
                if (nd < 18) {
                    mant = mant * 10 + d;
                    nd += mant != 0;
                    ++scale;
                }
            }
        }
    }
    for (; simple && i < n; ++i)
        if (!isBlank(p[i]))
            simple = false;
    if (simple && scale == 0)
        return neg ? -double(mant) : double(mant);
    if (simple && scale <= 22) {
        static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double v = double(mant) / kPow10[scale];
        return neg ? -v : v;
    }
    QByteArray copy(p + b, trimmedLength(p + b, n - b));
    copy.replace(',', '.');
    bool ok = false;
    const double v = copy.toDouble(&ok);
    return ok ? v : 0.0;
}

// The eight bytes before `end` as a whole number: digits with leading blanks, at most eight
// bytes of them (the `n` bytes of a field; the bytes in front of it count as blanks). False
// when they hold anything else (a sign, a point, a blank between digits, a NUL): then the
// general reading decides. Eight bytes at a time, without a loop.
inline bool wholeNumber(const char* end, int n, double* out)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    quint64 w;
    std::memcpy(&w, end - 8, 8);  // the first byte lowest: the field's bytes are the high ones
    if (n < 8) {
        const quint64 front = (quint64(1) << (8 * (8 - n))) - 1;
        w = (w & ~front) | (0x2020202020202020ULL & front);
    }
    // A byte of zero in x gives 0x80 in that byte, exactly (no carry into the next byte).
    auto zeroBytes = [](quint64 x) {
        return ~(((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x | 0x7F7F7F7F7F7F7F7FULL);
    };
    const quint64 digitTest = ((w & 0xF0F0F0F0F0F0F0F0ULL) ^ (0x30 * kOnes)) |
                              (((w & 0x0F0F0F0F0F0F0F0FULL) + 0x06 * kOnes) & 0xF0F0F0F0F0F0F0F0ULL);
    const quint64 digit = zeroBytes(digitTest);
    const quint64 blank = zeroBytes(w ^ (0x20 * kOnes));
    if ((digit | blank) != 0x80 * kOnes)
        return false;
    const quint64 blanks = (blank >> 7) * 0xFF;  // 0xFF in each blank byte
    if ((blanks & (blanks + 1)) != 0)
        return false;  // a blank after a digit
    quint64 x = w & 0x0F0F0F0F0F0F0F0FULL;  // a blank's low half is 0
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFULL;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFULL;
    x = (x * 10000 + (x >> 32)) & 0xFFFFFFFFULL;
    *out = double(x);
    return true;
}

QDate julianToDate(qint64 jd) { return jd > 0 ? QDate::fromJulianDay(jd) : QDate(); }

}  // namespace

namespace {

qint64 systemClock()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec);
}

std::atomic<WallClock> g_clock{&systemClock};
std::atomic<int> g_clockGeneration{0};

// The day found at `from`, good until `until` (seconds since 1970), for this thread.
struct DayCache {
    int generation = -1;
    qint64 from = 0;
    qint64 until = 0;
    QDate day;
};
thread_local DayCache t_day;

}  // namespace

void setWallClock(WallClock clock)
{
    g_clock.store(clock ? clock : &systemClock);
    g_clockGeneration.fetch_add(1);
}

QDate today()
{
    const qint64 now = g_clock.load(std::memory_order_relaxed)();
    DayCache& c = t_day;
    const int generation = g_clockGeneration.load(std::memory_order_relaxed);
    if (c.generation == generation && now >= c.from && now < c.until)
        return c.day;
    // Looking up the local time reads the time-zone rules: once a minute at most.
    c.day = QDateTime::fromSecsSinceEpoch(now).date();
    const QDateTime midnight(c.day.addDays(1), QTime(0, 0));
    const qint64 next = midnight.isValid() ? midnight.toSecsSinceEpoch() : now + 60;
    c.generation = generation;
    c.from = now;
    c.until = std::min(next, now + 60);
    return c.day;
}

// ------------------------------------------------------------------------------------------
// Construction

Store::~Store()
{
    if (fd >= 0)
        ::close(fd);
    if (memoFd >= 0)
        ::close(memoFd);
    if (!registryKey.isEmpty()) {
        QMutexLocker lock(&registry().mutex);
        auto it = registry().stores.find(registryKey);
        if (it != registry().stores.end() && it->second.expired())
            registry().stores.erase(it);
    }
}

QString Store::name() const
{
    return path.isEmpty() ? QStringLiteral("temporary table") : path;
}

void Store::fail(const QString& message) const { throw Error(name(), message); }

namespace {

inline char16_t foldCase(char16_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c;
    return QChar(c).toLower().unicode();
}

quint32 nameHash(QStringView n)
{
    quint32 h = 2166136261u;
    for (QChar c : n)
        h = (h ^ foldCase(c.unicode())) * 16777619u;
    return h;
}

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && foldCase(a[i].unicode()) != foldCase(b[i].unicode()))
            return false;
    return true;
}

}  // namespace

int Store::fieldIndex(const QString& n) const
{
    if (nameSlots.empty())
        return -1;
    const size_t mask = nameSlots.size() - 1;
    for (size_t i = nameHash(n) & mask;; i = (i + 1) & mask) {
        const int f = nameSlots[i];
        if (f < 0)
            return -1;
        if (sameName(schema[f].name, n))
            return f;
    }
}

bool Store::hasMemoFields() const
{
    for (const Layout& l : layout)
        if (l.type == 'M' || l.type == 'G')
            return true;
    return false;
}

void Store::setSchema(const Schema& s)
{
    schema = s;
    layout.clear();
    int off = 1;
    for (int i = 0; i < s.size(); ++i) {
        const FieldDef& f = s[i];
        layout.push_back({off, f.width, char(f.type), f.decimals});
        off += f.width;
    }
    recLen = off;
    size_t size = 8;
    while (size < size_t(s.size()) * 2)
        size *= 2;
    nameSlots.assign(size, -1);
    for (int i = 0; i < s.size(); ++i) {
        if (fieldIndex(s[i].name) >= 0)
            continue;  // a second field of that name is reached by number only
        size_t k = nameHash(s[i].name) & (size - 1);
        while (nameSlots[k] >= 0)
            k = (k + 1) & (size - 1);
        nameSlots[k] = i;
    }
    blankRec = QByteArray(recLen, ' ');
    blankRecord(blankRec.data());
}

static bool versionUsesFpt(int version) { return version == 0x30 || version == 0x31 || version == 0xF5; }
static bool versionIsVisual(int version) { return version == 0x30 || version == 0x31; }

void Store::checkField(const QString& file, const FieldDef& f)
{
    if (f.name.isEmpty() || f.name.size() > 10)
        throw Error(file, QStringLiteral("The field name \"%1\" must have 1 to 10 characters.").arg(f.name));
    for (QChar c : f.name)
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_'))
            throw Error(file, QStringLiteral("The field name \"%1\" may hold only letters, digits and _.").arg(f.name));
    switch (f.type) {
    case FieldType::Character:
        if (f.width < 1 || f.width > 254)
            throw Error(file, QStringLiteral("The text field %1 must be 1 to 254 characters wide.").arg(f.name));
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        if (f.width < 1 || f.width > 20 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
            throw Error(file, QStringLiteral("The number field %1 has a wrong width or number of decimals.").arg(f.name));
        break;
    case FieldType::Date: case FieldType::Logical: case FieldType::Memo: case FieldType::General:
    case FieldType::Integer: case FieldType::Double: case FieldType::Currency: case FieldType::DateTime:
        break;
    default:
        throw Error(file, QStringLiteral("Field %1 has a type that cannot be written.").arg(f.name));
    }
}

// Field list as it is written: the widths of the fixed-width types set. A new field list
// (strict) has its names and widths checked; a rewrite keeps what an existing file holds.
static Schema normalized(const QString& file, const Schema& in, int version, bool strict)
{
    Schema out;
    QSet<QString> seen;
    for (FieldDef f : in) {
        if (strict) {
            Store::checkField(file, f);
            const QString lower = f.name.toLower();
            if (seen.contains(lower))
                throw Error(file, QStringLiteral("The field name \"%1\" occurs twice.").arg(f.name));
            seen.insert(lower);
        }
        switch (f.type) {
        case FieldType::Character: f.decimals = 0; break;
        case FieldType::Date: f.width = 8; f.decimals = 0; break;
        case FieldType::Logical: f.width = 1; f.decimals = 0; break;
        case FieldType::Memo:
        case FieldType::General: f.width = versionIsVisual(version) ? 4 : 10; f.decimals = 0; break;
        case FieldType::Integer: f.width = 4; f.decimals = 0; break;
        case FieldType::Double:
            if (strict || versionIsVisual(version))
                f.width = 8;
            break;
        case FieldType::Currency: f.width = 8; f.decimals = 4; break;
        case FieldType::DateTime: f.width = 8; f.decimals = 0; break;
        default: break;
        }
        if (f.width < 1)
            throw Error(file, QStringLiteral("Field %1 has no width.").arg(f.name));
        out.append(f);
    }
    return out;
}

std::shared_ptr<Store> Store::blank(const QString& path, const Schema& schema, int version, bool strict)
{
    std::shared_ptr<Store> s(new Store);
    s->path = path;
    s->version = version;
    s->lastUpdate = today();
    s->setSchema(normalized(s->name(), schema, version, strict));
    if (s->recLen > 65535)
        s->fail(QStringLiteral("The records would be longer than 65535 bytes."));
    if (s->hasMemoFields()) {
        MemoKind kind = versionUsesFpt(version) ? MemoKind::Fpt
                        : version == 0x8B       ? MemoKind::Dbt4
                                                : MemoKind::Dbt3;
        s->blockSize = kind == MemoKind::Fpt ? 64 : 512;
        s->initEmptyMemo(kind);
    }
    s->flags = versionIsVisual(version) && s->hasMemoFields() ? 0x02 : 0x00;
    s->codePage = 0x03;
    return s;
}

std::shared_ptr<Store> Store::createTemporary(const Schema& schema)
{
    return blank(QString(), schema, 0x30, true);
}

void Store::initEmptyMemo(MemoKind kind)
{
    memoKind = kind;
    memo = QByteArray(kMemoHeaderSize, '\0');
    nextBlock = quint32((kMemoHeaderSize + blockSize - 1) / blockSize);
}

void Store::share()
{
    if (!exclusive)
        return;
    if (fd >= 0)
        lock(fd, OpenMode::Shared, path);
    exclusive = false;
}

void Store::lock(int f, OpenMode mode, const QString& file)
{
    const int op = (mode == OpenMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    if (::flock(f, op) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK)
            throw Error(file, QStringLiteral("The table is in use by another program."));
        throw Error(file, QStringLiteral("The table cannot be locked: %1").arg(sysError(err)));
    }
}

// Reads up to size bytes at offset `at`; returns how many there were.
static qint64 readAt(int f, char* buf, qint64 size, qint64 at, const QString& file)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(f, buf + done, size_t(size - done), at + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(file, QStringLiteral("The file cannot be read: %1").arg(sysError(errno)));
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// Room kept behind the records of a table (or its memo file) as it is read or rewritten, so
// that its first appends need not move the block.
static qsizetype spareRoom(qsizetype bytes)
{
    return std::min<qsizetype>(bytes / 16, 16 << 20);
}

// A buffer for a large file's bytes, with `spare` bytes of room behind them: the system is asked
// to back it with large pages, so that reading into fresh memory takes a few page faults instead
// of one for every 4 KB.
static QByteArray bufferFor(qint64 size, qsizetype spare = 0)
{
    QByteArray buf;
    buf.reserve(size + spare);
    buf.resize(size);
    constexpr quintptr kLarge = quintptr(2) << 20;
    const quintptr from = (quintptr(buf.data()) + kLarge - 1) & ~(kLarge - 1);
    const quintptr to = (quintptr(buf.data()) + quintptr(size)) & ~(kLarge - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_HUGEPAGE);
    return buf;
}

// The first `size` bytes of the file; `spare` bytes of room behind them.
static QByteArray readAll(int f, qint64 size, const QString& file, qsizetype spare = 0)
{
    QByteArray buf = bufferFor(size, spare);
    buf.truncate(readAt(f, buf.data(), size, 0, file));
    return buf;
}

static int openFd(const QString& file, bool* readOnly)
{
    const QByteArray native = QFile::encodeName(file);
    // A file marked read-only stays untouched, also for a user (root) who could write it.
    struct stat st{};
    const bool marked = ::stat(native.constData(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    int f = marked ? -1 : ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (marked)
        errno = EACCES;
    if (f < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        f = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (f >= 0 && readOnly)
            *readOnly = true;
    }
    if (f < 0)
        throw Error(file, QStringLiteral("The file cannot be opened: %1").arg(sysError(errno)));
    return f;
}

void Store::recoverInterruptedRewrite(const QString& dbfPath, const QString& memoFile, quint32 dbfStamp)
{
    // A rewrite writes name.fpt.tmp and name.dbf.tmp (the names of the files it replaces with
    // ".tmp" added), renames the table file into place, then the memo file. A memo file left
    // behind belongs to the table when both carry one stamp. The names are exact, so no
    // look-up without regard to case (a scan of the folder) is needed.
    const QString dbfTmp = tmpName(dbfPath);
    if (QFileInfo::exists(dbfTmp))
        QFile::remove(dbfTmp);
    if (memoFile.isEmpty())
        return;
    const QString memoTmp = tmpName(memoFile);
    if (!QFileInfo::exists(memoTmp))
        return;
    QFile t(memoTmp);
    quint32 memoStamp = 0;
    if (t.open(QIODevice::ReadOnly) && t.size() >= kMemoHeaderSize) {
        const QByteArray h = t.read(28);
        memoStamp = le32(h.constData() + 24);
    }
    t.close();
    if (memoStamp != 0 && memoStamp == dbfStamp) {
        QFile::remove(memoFile);
        QFile::rename(memoTmp, memoFile);
    } else {
        QFile::remove(memoTmp);
    }
}

// Whether the counted records from `first` on (which begins with the end mark) are an append cut
// short after its count: the last record alone, or the records of an append of many that the
// header names, all beginning as a record does, with the end mark behind the last one.
static bool endsWithAppendCutShort(const Store& s, int first, bool endMarkFollows)
{
    if (first == s.nrec)
        return true;
    if (quint32(first) != s.appendFrom || !endMarkFollows)
        return false;
    for (int r = first + 1; r <= s.nrec; ++r)
        if (*s.rec(r) != ' ' && *s.rec(r) != '*')
            return false;
    return true;
}

std::shared_ptr<Store> Store::openFile(const QString& requested, OpenMode mode)
{
    const QString actual = findFile(requested);
    if (actual.isEmpty())
        throw Error(requested, QStringLiteral("The table file does not exist."));
    const QString key = QFileInfo(actual).canonicalFilePath();

    // A table open in this process is shared. The registry is not held while a file is read,
    // so that tables are read side by side in threads of their own.
    auto openHere = [&]() -> std::shared_ptr<Store> {
        auto it = registry().stores.find(key);
        if (it == registry().stores.end())
            return nullptr;
        std::shared_ptr<Store> existing = it->second.lock();
        if (existing && (mode == OpenMode::Exclusive || existing->exclusive))
            throw Error(actual, QStringLiteral("The table is already open; it cannot be opened exclusively."));
        return existing;
    };
    {
        QMutexLocker guard(&registry().mutex);
        if (std::shared_ptr<Store> existing = openHere())
            return existing;
    }

    std::shared_ptr<Store> s(new Store);
    s->path = actual;
    s->exclusive = mode == OpenMode::Exclusive;
    s->fd = openFd(actual, &s->readOnly);
    s->lock(s->fd, mode, actual);

    struct stat st{};
    if (::fstat(s->fd, &st) != 0)
        s->fail(QStringLiteral("The file cannot be read: %1").arg(sysError(errno)));
    const qint64 fileSize = st.st_size;
    // The header (at most 64 KB), then the records straight into their buffer.
    const QByteArray head = readAll(s->fd, std::min<qint64>(fileSize, 65536), actual);
    s->parseHeader(head, fileSize);
    const qint64 recBytes = qint64(s->nrec) * s->recLen;
    s->data = bufferFor(recBytes, spareRoom(recBytes));
    if (readAt(s->fd, s->data.data(), recBytes, s->headerLen, actual) != recBytes)
        s->fail(QStringLiteral("The file is cut short while it is read."));
    char afterRecords = 0;
    if (fileSize > s->headerLen + recBytes)
        readAt(s->fd, &afterRecords, 1, s->headerLen + recBytes, actual);
    for (int r = 1; r <= s->nrec; ++r) {
        const char flag = *s->rec(r);
        if (flag == '*') {
            ++s->ndeleted;
        } else if (flag == '\x1A' && endsWithAppendCutShort(*s, r, afterRecords == '\x1A')) {
            // An append cut short after its count: its records are not there yet.
            s->nrec = r - 1;
            s->data.truncate(qsizetype(s->nrec) * s->recLen);
            s->bytesPastEnd = true;
        } else if (flag != ' ')
            s->fail(QStringLiteral("Record %1 does not begin where the header says (its first byte is 0x%2): "
                                   "the records are out of line.")
                        .arg(r)
                        .arg(uint(uchar(flag)), 2, 16, QLatin1Char('0')));
    }
    // Opening never writes. Bytes past the counted records (beyond the end mark) come from
    // one append cut short before its count was written: that record is left out, and the next
    // append writes over it. More than one record's worth is damage.

    if (!s->readOnly)
        recoverInterruptedRewrite(actual,
                                  s->hasMemoFields()
                                      ? memoNameFor(actual, versionUsesFpt(s->version) ? MemoKind::Fpt : MemoKind::Dbt3)
                                      : QString(),
                                  s->stamp);
    if (s->hasMemoFields()) {
        const MemoKind preferred = versionUsesFpt(s->version) ? MemoKind::Fpt : MemoKind::Dbt3;
        const MemoKind other = preferred == MemoKind::Fpt ? MemoKind::Dbt3 : MemoKind::Fpt;
        QString memoFile = findFile(memoNameFor(actual, preferred));
        if (memoFile.isEmpty())
            memoFile = findFile(memoNameFor(actual, other));
        if (memoFile.isEmpty())
            throw Error(actual, QStringLiteral("The memo file %1 is missing.")
                                    .arg(QFileInfo(memoNameFor(actual, preferred)).fileName()));
        s->memoPath = memoFile;
        s->memoFd = openFd(memoFile, &s->readOnly);
        struct stat ms{};
        if (::fstat(s->memoFd, &ms) != 0)
            throw Error(memoFile, QStringLiteral("The memo file cannot be read: %1").arg(sysError(errno)));
        s->memo = readAll(s->memoFd, ms.st_size, memoFile, spareRoom(ms.st_size));
        s->loadMemo();
    }

    std::shared_ptr<Store> existing;
    {
        QMutexLocker guard(&registry().mutex);
        existing = openHere();  // opened by another thread meanwhile: that one is shared
        if (!existing) {
            s->registryKey = key;
            registry().stores[key] = s;
        }
    }
    return existing ? existing : s;
}

void Store::parseHeader(const QByteArray& head, qint64 fileSize)
{
    const char* h = head.constData();
    if (fileSize < 32)
        fail(QStringLiteral("The table header is incomplete (the file has %1 bytes).").arg(fileSize));
    version = quint8(h[0]);
    switch (version) {
    case 0x03: case 0x30: case 0x31: case 0x83: case 0x8B: case 0xF5: break;
    default:
        fail(QStringLiteral("This is not a table of a known kind (version byte 0x%1).")
                 .arg(version, 2, 16, QLatin1Char('0')));
    }
    const int yy = quint8(h[1]), mm = quint8(h[2]), dd = quint8(h[3]);
    lastUpdate = QDate(1900 + yy, mm, dd);
    const quint32 count = le32(h + 4);
    headerLen = le16(h + 8);
    recLen = le16(h + 10);
    stamp = le32(h + 16);
    appendFrom = le32(h + 20);
    flags = quint8(h[28]);
    codePage = quint8(h[29]);
    if (headerLen < 33)
        fail(QStringLiteral("The table header is damaged (header length %1).").arg(headerLen));
    if (headerLen > fileSize)
        fail(QStringLiteral("The table header is incomplete: it should have %1 bytes, the file has %2.")
                 .arg(headerLen).arg(fileSize));

    Schema fields;
    int pos = 32;
    int sum = 1;
    for (;;) {
        if (pos >= headerLen)
            fail(QStringLiteral("The field descriptors run past the end of the header."));
        if (h[pos] == 0x0D)
            break;
        if (pos + 32 > headerLen)
            fail(QStringLiteral("The field descriptors run past the end of the header."));
        const char* d = h + pos;
        int nameLen = 0;
        while (nameLen < 11 && d[nameLen] != '\0')
            ++nameLen;
        FieldDef f;
        f.name = cp1252::decode(d, nameLen).trimmed();
        f.type = FieldType(d[11]);
        f.width = quint8(d[16]);
        f.decimals = quint8(d[17]);
        if (f.type == FieldType::Character) {
            f.width += f.decimals * 256;
            f.decimals = 0;
        }
        if (f.name.isEmpty())
            fail(QStringLiteral("Field %1 has no name.").arg(fields.size() + 1));
        if (f.width == 0)
            fail(QStringLiteral("Field %1 has no width.").arg(f.name));
        sum += f.width;
        fields.append(f);
        pos += 32;
    }
    if (fields.isEmpty())
        fail(QStringLiteral("The table has no fields."));
    if (sum != recLen)
        fail(QStringLiteral("The record length in the header (%1) does not match the fields (%2).")
                 .arg(recLen).arg(sum));
    // The header ends right after the descriptors' end mark (FoxPro adds its 263-byte link
    // to a database; some dBASE writers one blank byte).
    const int descEnd = pos + 1;
    const bool fits = versionIsVisual(version) ? headerLen == descEnd + 263
                                               : (headerLen == descEnd || headerLen == descEnd + 1);
    if (!fits)
        fail(QStringLiteral("The header length (%1) does not fit its %2 field descriptors: the records would be read out of line.")
                 .arg(headerLen).arg(fields.size()));
    const qint64 needed = qint64(headerLen) + qint64(count) * recLen;
    if (needed > fileSize)
        fail(QStringLiteral("The file is cut short: the header counts %1 records, the file holds %2.")
                 .arg(count).arg((fileSize - headerLen) / recLen));
    // After the counted records: the end mark, and at most one record of an append that was cut
    // short before its count was written (more when the end mark still stands right after the
    // counted records: an append of many records; openFile looks at that byte).
    bytesPastEnd = fileSize - needed > 1;
    char next = 0;
    if (fileSize - needed > qint64(recLen) + 1
        && (fd < 0 || readAt(fd, &next, 1, needed, path) != 1 || next != '\x1A'))
        fail(QStringLiteral("The header counts %1 records, but the file holds %2: the count is damaged. "
                            "The table is left as it is.")
                 .arg(count).arg((fileSize - headerLen) / recLen));
    cpage = &codepage::forHeaderByte(codePage);
    nrec = int(count);
    setSchema(fields);
}

void Store::loadMemo()
{
    const QString& mf = memoPath;
    if (memo.size() < kMemoHeaderSize)
        throw Error(mf, QStringLiteral("The memo file's header is incomplete."));
    const char* h = memo.constData();
    if (mf.endsWith(QLatin1String(".fpt"), Qt::CaseInsensitive)) {
        memoKind = MemoKind::Fpt;
        nextBlock = be32(h);
        blockSize = be16(h + 6);
    } else {
        const int bs4 = le16(h + 20);
        memoKind = (version == 0x8B || (version != 0x83 && bs4 != 0)) ? MemoKind::Dbt4 : MemoKind::Dbt3;
        nextBlock = le32(h);
        blockSize = memoKind == MemoKind::Dbt4 && bs4 != 0 ? bs4 : 512;
    }
    if (blockSize <= 0)
        throw Error(mf, QStringLiteral("The memo file's block size is 0."));
    const qint64 fileBlocks = (memo.size() + blockSize - 1) / blockSize;
    const qint64 headerBlocks = (kMemoHeaderSize + blockSize - 1) / blockSize;
    // The next free block lies at the end of the file (writers differ in whether they pad the
    // last block); one past it is damage, and a write there would leave a hole.
    if (qint64(nextBlock) > fileBlocks)
        throw Error(mf, QStringLiteral("The memo file's header is damaged: its next free block (%1) lies past the end of the file (%2 blocks of %3 bytes).")
                            .arg(nextBlock).arg(fileBlocks).arg(blockSize));
    // Writers differ in how far they keep the next-free pointer; never write over data.
    nextBlock = quint32(std::max<qint64>({qint64(nextBlock), headerBlocks, fileBlocks}));
}

QByteArray Store::memoHeader() const
{
    QByteArray h = memo.left(kMemoHeaderSize);
    h.resize(kMemoHeaderSize, '\0');
    char* p = h.data();
    switch (memoKind) {
    case MemoKind::Fpt:
        putBe32(p, nextBlock);
        putBe16(p + 4, 0);
        putBe16(p + 6, quint16(blockSize));
        break;
    case MemoKind::Dbt3: putLe32(p, nextBlock); break;
    case MemoKind::Dbt4:
        putLe32(p, nextBlock);
        putLe16(p + 20, quint16(blockSize));
        break;
    case MemoKind::None: break;
    }
    putLe32(p + 24, stamp);
    return h;
}

QByteArray Store::buildHeader() const
{
    const int nf = int(schema.size());
    const int hlen = 32 + 32 * nf + 1 + (versionIsVisual(version) ? 263 : 0);
    QByteArray h(hlen, '\0');
    char* p = h.data();
    p[0] = char(version);
    const QDate d = lastUpdate.isValid() ? lastUpdate : today();
    p[1] = char(d.year() - 1900);
    p[2] = char(d.month());
    p[3] = char(d.day());
    putLe32(p + 4, quint32(nrec));
    putLe16(p + 8, quint16(hlen));
    putLe16(p + 10, quint16(recLen));
    putLe32(p + 16, stamp);
    p[28] = char(flags);
    p[29] = char(codePage);
    for (int i = 0; i < nf; ++i) {
        char* fd = p + 32 + 32 * i;
        const QByteArray nm = cp1252::encode(schema[i].name).left(10);
        std::memcpy(fd, nm.constData(), size_t(nm.size()));
        fd[11] = char(layout[size_t(i)].type);
        if (versionIsVisual(version))
            putLe32(fd + 12, quint32(layout[size_t(i)].offset));
        const int w = layout[size_t(i)].width;
        if (layout[size_t(i)].type == 'C') {
            fd[16] = char(w & 0xFF);
            fd[17] = char(w >> 8);
        } else {
            fd[16] = char(w);
            fd[17] = char(layout[size_t(i)].decimals);
        }
    }
    p[32 + 32 * nf] = 0x0D;
    return h;
}

// ------------------------------------------------------------------------------------------
// Reading values

quint32 Store::memoPointer(int recNo, int field) const
{
    const Layout& l = layout[size_t(field)];
    const char* p = rec(recNo) + l.offset;
    if (l.width == 4)
        return le32(p);
    int b = 0, e = l.width;
    while (b < e && (p[b] == ' ' || p[b] == '\0'))
        ++b;
    while (e > b && (p[e - 1] == ' ' || p[e - 1] == '\0'))
        --e;
    if (b == e)
        return 0;
    if (!isDigits(p + b, e - b) || e - b > 10)
        fail(QStringLiteral("Record %1 has a damaged memo pointer in field %2.").arg(recNo).arg(schema[field].name));
    const quint64 v = QByteArray(p + b, e - b).toULongLong();
    if (v > 0xFFFFFFFFULL)
        fail(QStringLiteral("Record %1 has a damaged memo pointer in field %2.").arg(recNo).arg(schema[field].name));
    return quint32(v);
}

QByteArray Store::memoBytes(int recNo, int field) const
{
    const char* p = nullptr;
    qsizetype n = 0;
    memoSpan(recNo, field, &p, &n);
    return QByteArray(p, n);
}

void Store::memoSpan(int recNo, int field, const char** text, qsizetype* length) const
{
    *text = nullptr;
    *length = 0;
    const quint32 ptr = memoPointer(recNo, field);
    if (ptr == 0 || memoKind == MemoKind::None)
        return;
    auto mfile = [&] { return memoPath.isEmpty() ? name() : memoPath; };
    auto past = [&] {
        throw Error(mfile(), QStringLiteral("The memo of record %1, field %2, lies past the end of the memo file.")
                                 .arg(recNo).arg(schema[field].name));
    };
    const qint64 off = qint64(ptr) * blockSize;
    const qint64 size = memo.size();
    if (off < kMemoHeaderSize)
        throw Error(mfile(), QStringLiteral("The memo pointer of record %1, field %2, points into the memo file's header.")
                               .arg(recNo).arg(schema[field].name));
    const char* m = memo.constData();
    switch (memoKind) {
    case MemoKind::Fpt: {
        if (off + 8 > size)
            past();
        // Block types: 0 a picture, 1 a text, 2 an object.
        if (be32(m + off) > 2)
            throw Error(mfile(), QStringLiteral("The memo block of record %1, field %2, is damaged (block type %3).")
                                     .arg(recNo).arg(schema[field].name).arg(be32(m + off)));
        const qint64 len = be32(m + off + 4);
        if (off + 8 + len > size)
            past();
        *text = m + off + 8;
        *length = len;
        return;
    }
    case MemoKind::Dbt4:
        if (off + 8 > size)
            past();
        if (quint8(m[off]) == 0xFF && quint8(m[off + 1]) == 0xFF && m[off + 2] == 0x08 && m[off + 3] == 0x00) {
            const qint64 len = le32(m + off + 4);
            const qint64 textLen = len >= 8 ? len - 8 : 0;
            if (off + 8 + textLen > size)
                past();
            const char* t = m + off + 8;
            const void* end = std::memchr(t, 0x1A, size_t(textLen));
            *text = t;
            *length = end ? static_cast<const char*>(end) - t : textLen;
            return;
        }
        [[fallthrough]];
    case MemoKind::Dbt3: {
        if (off >= size)
            past();
        const char* b = m + off;
        const void* end = std::memchr(b, 0x1A, size_t(size - off));
        *text = b;
        *length = end ? static_cast<const char*>(end) - b : size - off;
        return;
    }
    case MemoKind::None: break;
    }
}

namespace {

// The texts of narrow text fields read lately, by the field's bytes: names, kinds and times
// repeat from row to row, and a copy of a text read before costs no allocation and no decoding.
// One per thread, so that tables are read in several threads at once (a text is shared between
// threads safely).
class ShortTexts {
public:
    static constexpr int kMaxWidth = 32;

    // The field's `width` bytes at p (at most kMaxWidth) are its key; its text is the bytes
    // without the trailing blanks. `front`: the eight bytes before p + width lie in the record.
    QString get(const codepage::CodePage& cp, const char* p, int width, bool front)
    {
        quint64 w[4] = {0, 0, 0, 0};
        quint64 h;
        if (width >= 8) {
            // Whole words, the last one overlapping the one before it.
            const int last = width - 8;
            std::memcpy(&w[0], p, 8);
            if (width > 8)
                std::memcpy(&w[1], p + std::min(8, last), 8);
            if (width > 16)
                std::memcpy(&w[2], p + std::min(16, last), 8);
            if (width > 24)
                std::memcpy(&w[3], p + std::min(24, last), 8);
            h = (w[0] * 0x9E3779B97F4A7C15ULL) ^ (w[1] * 0xC2B2AE3D27D4EB4FULL);
            if (width > 16)
                h ^= (w[2] * 0x165667B19E3779F9ULL) ^ (w[3] * 0x27D4EB2F165667C5ULL);
        } else {
            if (front) {
                std::memcpy(&w[0], p + width - 8, 8);
                w[0] >>= 8 * (8 - width);
            } else {
                for (int i = 0; i < width; ++i)
                    w[0] |= quint64(uchar(p[i])) << (8 * i);
            }
            h = w[0] * 0x9E3779B97F4A7C15ULL;
        }
        h ^= quint64(width);
        Slot& s = m_slots[(h ^ (h >> 29)) & (kSlots - 1)];
        if (s.width == width && s.codePage == cp.number && s.w[0] == w[0] && s.w[1] == w[1] && s.w[2] == w[2] &&
            s.w[3] == w[3])
            return s.text;
        const int n = trimmedLength(p, width);
        if (n == 0)
            s.text = cp.decode(p, 0);
        else
            cp.decodeReusing(p, n, s.text);  // the slot's old text is seldom still in use
        s.width = qint16(width);
        s.codePage = qint16(cp.number);
        std::memcpy(s.w, w, sizeof w);
        return s.text;
    }

private:
    static constexpr size_t kSlots = 512;
    // One cache line each.
    struct alignas(64) Slot {
        quint64 w[4] = {0, 0, 0, 0};
        QString text;
        qint16 width = -1;
        qint16 codePage = 0;
    };
    Slot m_slots[kSlots];
};

thread_local ShortTexts t_shortTexts;

// The latest memo text read in this thread, whose buffer the next one reuses when nobody holds
// the text any more (a scan that looks at each text and lets it go allocates nothing). Texts up
// to kMaxChars, so that a thread keeps little.
thread_local QString t_memoText;
constexpr qsizetype kMaxReusedMemoChars = 16384;

}  // namespace

QString Store::text(int recNo, int field) const
{
    if (unsigned(recNo - 1) >= unsigned(nrec))
        return {};
    const Layout& l = layout[size_t(field)];
    const char* p = rec(recNo) + l.offset;
    switch (l.type) {
    case 'C':
        if (l.width <= ShortTexts::kMaxWidth)
            return t_shortTexts.get(*cpage, p, l.width, l.offset + l.width >= 8);
        return decodeText(p, trimmedLength(p, l.width));
    case 'M':
    case 'G': {
        const char* t;
        qsizetype n;
        memoSpan(recNo, field, &t, &n);
        if (n == 0 || n > kMaxReusedMemoChars)
            return decodeText(t, n);
        cpage->decodeReusing(t, n, t_memoText);
        return t_memoText;
    }
    case 'B':
        if (l.width != 8) {
            const QByteArray b = memoBytes(recNo, field);
            return cpage->decode(b.constData(), b.size());
        }
        return QString::number(number(recNo, field), 'g', 17);
    case 'I':
    case 'Y':
        return QString::number(number(recNo, field), 'g', 17);
    case 'L': {
        const char c = *p;
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
            return QStringLiteral("T");
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
            return QStringLiteral("F");
        return {};
    }
    case 'T': {
        const QVariant v = value(recNo, field);
        return v.toDateTime().isValid() ? v.toDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
    }
    default: {
        int b = 0, e = l.width;
        while (b < e && (p[b] == ' ' || p[b] == '\0'))
            ++b;
        while (e > b && (p[e - 1] == ' ' || p[e - 1] == '\0'))
            --e;
        return cpage->decode(p + b, e - b);
    }
    }
}

double Store::number(int recNo, int field) const
{
    if (unsigned(recNo - 1) >= unsigned(nrec))
        return 0.0;
    const Layout& l = layout[size_t(field)];
    const char* p = rec(recNo) + l.offset;
    if (l.type == 'N') {
        // Most numbers are whole and narrow: read eight bytes at once. The eight bytes up to the
        // field's end lie in its record when the field ends at byte 8 or later.
        const unsigned last = unsigned(uchar(p[l.width - 1])) - unsigned('0');
        if (l.width == 1 && last <= 9)
            return double(last);
        if (l.width == 2 && last <= 9) {
            const unsigned first = unsigned(uchar(p[0])) - unsigned('0');
            if (first <= 9)
                return double(first * 10 + last);
            if (p[0] == ' ')
                return double(last);
        }
        double v;
        if (l.width <= 8 && l.offset + l.width >= 8 && wholeNumber(p + l.width, l.width, &v))
            return v;
        return parseNumber(p, l.width);
    }
    switch (l.type) {
    case 'N':
    case 'F':
    case 'C':
        return parseNumber(p, l.width);
    case 'I':
        return l.width == 4 ? double(qint32(le32(p))) : 0.0;
    case 'B':
        if (l.width == 8) {
            double d;
            std::memcpy(&d, p, 8);
            return d;
        }
        return 0.0;
    case 'Y':
        if (l.width == 8) {
            qint64 v;
            std::memcpy(&v, p, 8);
            return double(v) / 10000.0;
        }
        return 0.0;
    case 'L':
        return (*p == 'T' || *p == 't' || *p == 'Y' || *p == 'y') ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

// The date of a year, month and day as QDate(y, m, d) gives it (invalid when there is no such
// day), its Julian day counted here: years 1 to 9999 of the Gregorian calendar.
static QDate dateOf(int y, int m, int d)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1)
        return {};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap))
        return {};
    // Days from 1 March of year 0 (so that a leap day ends its year), then the Julian day.
    const int a = m <= 2 ? 1 : 0;
    const qint64 yy = y - a;
    const qint64 mm = m + 12 * a - 3;
    const qint64 jd = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 + 1721119;
    return QDate::fromJulianDay(jd);
}

QDate Store::date(int recNo, int field) const
{
    if (recNo < 1 || recNo > nrec)
        return {};
    const Layout& l = layout[size_t(field)];
    const char* p = rec(recNo) + l.offset;
    if ((l.type == 'D' || l.type == 'C') && l.width >= 8) {
        // yyyymmdd: eight digits tested, and read in pairs, at once (the first byte lowest).
        constexpr quint64 kOnes = 0x0101010101010101ULL;
        quint64 w;
        std::memcpy(&w, p, 8);
        const quint64 digitTest = ((w & 0xF0F0F0F0F0F0F0F0ULL) ^ (0x30 * kOnes)) |
                                  (((w & 0x0F0F0F0F0F0F0F0FULL) + 0x06 * kOnes) & 0xF0F0F0F0F0F0F0F0ULL);
        if (digitTest != 0)
            return {};
        const quint64 pairs = (((w & 0x0F0F0F0F0F0F0F0FULL) * 10) + ((w >> 8) & 0x000F000F000F000FULL)) &
                              0x00FF00FF00FF00FFULL;
        return dateOf(int(pairs & 0xFF) * 100 + int((pairs >> 16) & 0xFF), int((pairs >> 32) & 0xFF),
                      int((pairs >> 48) & 0xFF));
    }
    if (l.type == 'T' && l.width == 8)
        return julianToDate(qint32(le32(p)));
    return {};
}

QVariant Store::value(int recNo, int field) const
{
    const Layout& l = layout[size_t(field)];
    switch (l.type) {
    case 'C':
    case 'M':
    case 'G':
        return text(recNo, field);
    case 'N':
    case 'F':
    case 'Y':
        return number(recNo, field);
    case 'B':
        return l.width == 8 ? QVariant(number(recNo, field)) : QVariant(text(recNo, field));
    case 'I':
        return int(number(recNo, field));
    case 'D':
        return date(recNo, field);
    case 'L':
        return number(recNo, field) != 0.0;
    case 'T': {
        if (recNo < 1 || recNo > nrec || l.width != 8)
            return QDateTime();
        const char* p = rec(recNo) + l.offset;
        const QDate d = julianToDate(qint32(le32(p)));
        if (!d.isValid())
            return QDateTime();
        const quint32 ms = le32(p + 4);
        return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms % 86400000u)));
    }
    default:
        return text(recNo, field);
    }
}

// ------------------------------------------------------------------------------------------
// Encoding values

// Writes n / 10^decimals in fixed notation at t; returns the end.
static char* fixedDigits(char* t, qint64 n, int decimals)
{
    char digits[24];
    char* e = std::to_chars(digits, digits + sizeof digits, n < 0 ? -n : n).ptr;
    int len = int(e - digits);
    char* o = t;
    if (n < 0)
        *o++ = '-';
    if (len <= decimals) {
        *o++ = '0';
        *o++ = '.';
        for (int i = len; i < decimals; ++i)
            *o++ = '0';
        std::memcpy(o, digits, size_t(len));
        return o + len;
    }
    std::memcpy(o, digits, size_t(len - decimals));
    o += len - decimals;
    if (decimals > 0) {
        *o++ = '.';
        std::memcpy(o, e - decimals, size_t(decimals));
        o += decimals;
    }
    return o;
}

// The number in fixed notation with the field's decimals, right-aligned; asterisks when it
// does not fit. A negative number that rounds to zero is written without its sign.
static void putNumber(char* p, const Layout& l, double x)
{
    if (!std::isfinite(x)) {
        std::memset(p, '*', size_t(l.width));
        return;
    }
    // Whole numbers without decimals, the most common, right-aligned straight into place.
    if (l.decimals == 0 && std::fabs(x) < 1e15 && x == std::trunc(x)) {
        const qint64 n = qint64(x);
        quint64 u = n < 0 ? quint64(-n) : quint64(n);
        char digits[20];
        int len = 0;
        do {
            digits[sizeof digits - 1 - size_t(len++)] = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (n < 0)
            digits[sizeof digits - 1 - size_t(len++)] = '-';
        if (len > l.width) {
            std::memset(p, '*', size_t(l.width));
            return;
        }
        std::memset(p, ' ', size_t(l.width - len));
        std::memcpy(p + l.width - len, digits + sizeof digits - size_t(len), size_t(len));
        return;
    }
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    char fast[32];
    QByteArray slow;
    const char* b = nullptr;
    const char* end = nullptr;
    // Most numbers are n / 10^decimals for a whole n below 2^50: x is then the double nearest
    // that decimal, no other decimal of that many places lies within half a unit, and the
    // digits of n are the fixed notation. The others (halves at the last place among them,
    // which round away from zero) take the general conversion.
    if (l.decimals <= 15) {
        const double y = x * kPow10[l.decimals];
        if (std::fabs(y) < 1e15) {
            const qint64 n = std::llround(y);
            if (double(n) / kPow10[l.decimals] == x) {
                b = fast;
                end = fixedDigits(fast, n, l.decimals);
            }
        }
    }
    if (!b) {
        slow = QByteArray::number(x, 'f', l.decimals);
        b = slow.constData();
        end = b + slow.size();
        if (*b == '-') {
            bool zero = true;
            for (const char* c = b + 1; c < end; ++c)
                if (*c != '0' && *c != '.')
                    zero = false;
            if (zero)
                ++b;
        }
    }
    const qsizetype n = end - b;
    if (n > l.width) {
        std::memset(p, '*', size_t(l.width));
        return;
    }
    const int pad = l.width - int(n);
    std::memset(p, ' ', size_t(pad));
    std::memcpy(p + pad, b, size_t(n));
}

static bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

void Store::encodeChars(char* r, int field, QStringView text) const
{
    const Layout& l = layout[size_t(field)];
    char* p = r + l.offset;
    const qsizetype n = std::min<qsizetype>(text.size(), l.width);
    encodeText(text.data(), p, n);
    std::memset(p + n, ' ', size_t(l.width - n));
}

void Store::encodeNumber(char* r, int field, double x) const
{
    const Layout& l = layout[size_t(field)];
    putNumber(r + l.offset, l, x);
}

bool Store::encodeDate(char* r, int field, const QDate& d) const
{
    char* p = r + layout[size_t(field)].offset;
    if (!d.isValid()) {
        std::memset(p, ' ', 8);
        return true;
    }
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year >= 1 && year <= 9999) {
        const int digits[3] = {year, month, day};
        const int widths[3] = {4, 2, 2};
        char* out = p + 8;
        for (int part = 2; part >= 0; --part)
            for (int w = 0, x = digits[part]; w < widths[part]; ++w, x /= 10)
                *--out = char('0' + x % 10);
        return true;
    }
    const QByteArray t = d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    if (t.size() != 8)
        return false;
    std::memcpy(p, t.constData(), 8);
    return true;
}

void Store::encode(char* r, int field, const QVariant& v)
{
    const Layout& l = layout[size_t(field)];
    char* p = r + l.offset;
    const QString& fname = schema[field].name;
    auto notA = [&](const char* what) {
        fail(QStringLiteral("The value \"%1\" is not %2 (field %3).").arg(v.toString(), QLatin1String(what), fname));
    };
    switch (l.type) {
    case 'C':
        encodeChars(r, field, isNull(v) ? QString() : v.toString());
        return;
    case 'N':
    case 'F': {
        if (isNull(v) || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
            std::memset(p, ' ', size_t(l.width));
            return;
        }
        bool ok = false;
        double x = v.toDouble(&ok);
        if (!ok && v.typeId() == QMetaType::QString)
            x = QString(v.toString()).replace(u',', u'.').trimmed().toDouble(&ok);
        if (!ok)
            notA("a number");
        putNumber(p, l, x);
        return;
    }
    case 'D': {
        QDate d;
        if (v.typeId() == QMetaType::QDate)
            d = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else if (!isNull(v)) {
            const QString s = v.toString().trimmed();
            if (!s.isEmpty()) {
                d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
                if (!d.isValid())
                    notA("a date");
            }
        }
        if (!encodeDate(r, field, d))
            notA("a date of four-digit years");
        return;
    }
    case 'L':
        *p = isNull(v) ? ' ' : (v.toBool() ? 'T' : 'F');
        return;
    case 'I':
        if (l.width != 4)
            break;
        putLe32(p, quint32(qint32(isNull(v) ? 0 : v.toInt())));
        return;
    case 'B':
        if (l.width == 8) {
            const double x = isNull(v) ? 0.0 : v.toDouble();
            std::memcpy(p, &x, 8);
            return;
        }
        break;
    case 'Y':
        if (l.width == 8) {
            const qint64 x = isNull(v) ? 0 : qint64(std::llround(v.toDouble() * 10000.0));
            std::memcpy(p, &x, 8);
            return;
        }
        break;
    case 'T':
        if (l.width == 8) {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            if (isNull(v) || !dt.isValid()) {
                std::memset(p, 0, 8);
                return;
            }
            putLe32(p, quint32(dt.date().toJulianDay()));
            putLe32(p + 4, quint32(dt.time().msecsSinceStartOfDay()));
            return;
        }
        break;
    case 'M':
    case 'G':
        putMemoBytes(r, field, isNull(v) ? QByteArray() : encodeText(v.toString()));
        return;
    default:
        break;
    }
    fail(QStringLiteral("Field %1 of type %2 cannot be written.").arg(fname).arg(QLatin1Char(l.type)));
}

void Store::encodeText(const QChar* c, char* out, qsizetype n) const
{
    if (cpage->isWindows1252()) {
        qsizetype i = 0;
#ifdef __SSE2__
        // Mostly ASCII: eight characters at a time while they are, narrowed to their bytes.
        const __m128i high = _mm_set1_epi16(short(0xFF80));
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
        }
#endif
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // Four at a time while they are.
        for (; i + 4 <= n; i += 4) {
            quint64 w;
            std::memcpy(&w, c + i, 8);
            if (w & 0xFF80FF80FF80FF80ULL)
                break;
            out[i] = char(w);
            out[i + 1] = char(w >> 16);
            out[i + 2] = char(w >> 32);
            out[i + 3] = char(w >> 48);
        }
#endif
        for (; i < n; ++i) {
            const char16_t u = c[i].unicode();
            if (u < 0x80) {
                out[i] = char(u);
                continue;
            }
            const int b = cp1252::fromUnicode(u);
            out[i] = b < 0 ? '?' : char(b);
        }
        return;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const int b = cpage->fromUnicode(c[i].unicode());
        if (b < 0)
            fail(QStringLiteral("The character \"%1\" cannot be stored in this table: it holds its texts in code page %2.")
                     .arg(c[i])
                     .arg(cpage->number));
        out[i] = char(b);
    }
}

QByteArray Store::encodeText(const QString& s) const
{
    if (cpage->isWindows1252())
        return cp1252::encode(s);
    QByteArray out(s.size(), Qt::Uninitialized);
    encodeText(s, out.data(), s.size());
    return out;
}

void Store::putMemoBytes(char* r, int field, const QByteArray& bytes)
{
    const Layout& l = layout[size_t(field)];
    char* p = r + l.offset;
    const quint32 ptr = bytes.isEmpty() ? 0 : writeMemo(bytes, 1);
    if (l.width == 4) {
        putLe32(p, ptr);
    } else if (ptr == 0) {
        std::memset(p, ' ', size_t(l.width));
    } else {
        const QByteArray n = QByteArray::number(ptr);
        const int pad = l.width - int(n.size());
        if (pad < 0)
            fail(QStringLiteral("The memo file is too large for field %1.").arg(schema[field].name));
        std::memset(p, ' ', size_t(pad));
        std::memcpy(p + pad, n.constData(), size_t(n.size()));
    }
}

void Store::blankRecord(char* r) const
{
    r[0] = ' ';
    for (const Layout& l : layout) {
        const bool binary = l.type == 'I' || l.type == 'T' || ((l.type == 'B' || l.type == 'Y') && l.width == 8) ||
                            ((l.type == 'M' || l.type == 'G') && l.width == 4);
        std::memset(r + l.offset, binary ? 0 : ' ', size_t(l.width));
    }
}

// ------------------------------------------------------------------------------------------
// Writing through

void Store::pwritevAll(int f, struct iovec* parts, int count, qint64 at, const QString& file) const
{
    while (count > 0) {
        const ssize_t w = ::pwritev(f, parts, count, at);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw Error(file, QStringLiteral("The file cannot be written: %1").arg(sysError(errno)));
        }
        at += w;
        // Past the parts written whole; one written in part goes on from where it stopped.
        size_t left = size_t(w);
        while (count > 0 && left >= parts->iov_len) {
            left -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + left;
            parts->iov_len -= left;
        }
    }
}

void Store::pwriteAll(int f, const char* p, qint64 n, qint64 at, const QString& file) const
{
    while (n > 0) {
        const ssize_t w = ::pwrite(f, p, size_t(n), at);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw Error(file, QStringLiteral("The file cannot be written: %1").arg(sysError(errno)));
        }
        p += w;
        n -= w;
        at += w;
    }
}

quint32 Store::writeMemo(const QByteArray& t, char blockType)
{
    if (memoKind == MemoKind::None)
        fail(QStringLiteral("The table has no memo file."));
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    QByteArray block;
    switch (memoKind) {
    case MemoKind::Fpt:
        block.resize(8);
        putBe32(block.data(), quint32(quint8(blockType)));
        putBe32(block.data() + 4, quint32(t.size()));
        block.append(t);
        break;
    case MemoKind::Dbt4:
        block.resize(8);
        block[0] = char(0xFF);
        block[1] = char(0xFF);
        block[2] = 0x08;
        block[3] = 0x00;
        putLe32(block.data() + 4, quint32(t.size() + 8));
        block.append(t);
        break;
    case MemoKind::Dbt3:
        block = t;
        block.append("\x1A\x1A", 2);
        break;
    case MemoKind::None: break;
    }
    const qint64 nblocks = (block.size() + blockSize - 1) / blockSize;
    if (qint64(nextBlock) + nblocks > 0xFFFFFFFFLL)
        fail(QStringLiteral("The memo file is full."));
    block.resize(nblocks * blockSize, '\0');
    const quint32 at = nextBlock;
    const qint64 off = qint64(at) * blockSize;
    // A new block goes at the end of the memo file, never past it (no hole, no sparse file).
    if (off > (memo.size() + blockSize - 1) / blockSize * blockSize)
        throw Error(memoPath.isEmpty() ? name() : memoPath,
                    QStringLiteral("The memo file's next free block lies past its end; nothing is written."));
    if (memoFd >= 0)
        pwriteAll(memoFd, block.constData(), block.size(), off, memoPath);
    if (memo.size() < off + block.size())
        memo.resize(off + block.size(), '\0');
    std::memcpy(memo.data() + off, block.constData(), size_t(block.size()));
    nextBlock = quint32(at + nblocks);
    char head[4];
    if (memoKind == MemoKind::Fpt)
        putBe32(head, nextBlock);
    else
        putLe32(head, nextBlock);
    std::memcpy(memo.data(), head, 4);
    if (memoFd >= 0)
        pwriteAll(memoFd, head, 4, 0, memoPath);
    return at;
}

void Store::touchHeader(bool countChanged)
{
    if (fd < 0)
        return;
    const QDate day = today();
    char h[7];
    h[0] = char(day.year() - 1900);
    h[1] = char(day.month());
    h[2] = char(day.day());
    putLe32(h + 3, quint32(nrec));
    // The date and the count lie side by side: one write.
    if (countChanged)
        pwriteAll(fd, h, 7, 1, path);
    else if (day != lastUpdate)
        pwriteAll(fd, h, 3, 1, path);
    lastUpdate = day;
}

void Store::writeRecord(int recNo, const char* bytes)
{
    if (recNo < 1 || recNo > nrec)
        fail(QStringLiteral("There is no record %1.").arg(recNo));
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    notifyBeforeChange();
    if (fd >= 0)
        pwriteAll(fd, bytes, recLen, headerLen + qint64(recNo - 1) * recLen, path);
    char* r = data.data() + qsizetype(recNo - 1) * recLen;
    ndeleted += (bytes[0] == '*') - (r[0] == '*');
    std::memmove(r, bytes, size_t(recLen));
    touchHeader(false);
}

int Store::appendRecord(const char* bytes) { return appendRecords(bytes, 1); }

int Store::appendRecords(QByteArray&& bytes, int count)
{
    if (fd >= 0 || nrec > 0 || !data.isEmpty() || readOnly || count < 1
        || bytes.size() != qsizetype(count) * recLen)
        return appendRecords(bytes.constData(), count);
    notifyBeforeChange();
    data = std::move(bytes);
    nrec = count;
    for (int k = 0; k < count; ++k)
        if (data[qsizetype(k) * recLen] == '*')
            ++ndeleted;
    touchHeader(true);
    return 1;
}

int Store::appendRecords(const char* bytes, int count)
{
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    if (count < 1)
        return nrec + 1;
    if (nrec > std::numeric_limits<int>::max() - 1 - count)
        fail(QStringLiteral("The table is full."));
    notifyBeforeChange();
    const qint64 at = headerLen + qint64(nrec) * recLen;
    const qsizetype n = qsizetype(count) * recLen;
    // Grown in place (resize may move the block without copying it); append would copy every
    // record to a new block whenever the table outgrows its room.
    const qsizetype end = data.size();
    data.resize(end + n);
    std::memcpy(data.data() + end, bytes, size_t(n));
    if (fd >= 0) {
        // Three writes however many records there are, so that a crash between any two leaves
        // a table that every reader (by the count or by the end mark) reads alike: the records
        // after the first one's first byte with a new end mark behind them (the old end mark
        // stays in front of them); the count with the date; then the first record's first byte
        // over the old end mark. A counted last record that still begins with the end mark is
        // an append cut short: an open leaves it out. Of many records, the first one's number
        // goes into the header first (a field no reader uses), so that an open leaves out that
        // record and the ones after it when it still begins with the end mark, and a record of
        // a damaged file that begins so is still taken for damage.
        try {
            if (count > 1 && appendFrom != quint32(nrec + 1)) {
                char from[4];
                putLe32(from, quint32(nrec + 1));
                pwriteAll(fd, from, 4, 20, path);
                appendFrom = quint32(nrec + 1);
            }
            char mark = '\x1A';
            struct iovec parts[2] = {{data.data() + end + 1, size_t(n - 1)}, {&mark, 1}};
            pwritevAll(fd, parts, 2, at + 1, path);
        } catch (...) {
            data.truncate(end);
            throw;
        }
        // Bytes past the new end mark (an append cut short before its count, longer than this
        // one) are cut off, so the file ends at its end mark again.
        if (bytesPastEnd && ::ftruncate(fd, at + n + 1) == 0)
            bytesPastEnd = false;
    }
    nrec += count;
    for (int k = 0; k < count; ++k)
        if (bytes[qsizetype(k) * recLen] == '*')
            ++ndeleted;
    touchHeader(true);
    if (fd >= 0)
        pwriteAll(fd, bytes, 1, at, path);
    return nrec - count + 1;
}

void Store::setDeleted(int recNo, bool del)
{
    if (recNo < 1 || recNo > nrec)
        fail(QStringLiteral("There is no record %1.").arg(recNo));
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    char* r = data.data() + qsizetype(recNo - 1) * recLen;
    const char flag = del ? '*' : ' ';
    if (*r == flag)
        return;
    notifyBeforeChange();
    if (fd >= 0)
        pwriteAll(fd, &flag, 1, headerLen + qint64(recNo - 1) * recLen, path);
    ndeleted += del ? 1 : -1;
    *r = flag;
    touchHeader(false);
}

void Store::setDeleted(const std::vector<int>& recNos)
{
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    std::vector<int> recs;
    recs.reserve(recNos.size());
    for (int r : recNos) {
        if (r < 1 || r > nrec)
            fail(QStringLiteral("There is no record %1.").arg(r));
        if (*rec(r) != '*')
            recs.push_back(r);
    }
    if (recs.empty())
        return;
    std::sort(recs.begin(), recs.end());
    recs.erase(std::unique(recs.begin(), recs.end()), recs.end());
    notifyBeforeChange();
    // Records that lie close together are marked with one write of the stretch they span (the
    // records between them written as they are), each stretch before its marks are set here.
    constexpr int kGap = 8;
    QByteArray stretch;
    for (size_t i = 0; i < recs.size();) {
        size_t j = i + 1;
        while (j < recs.size() && recs[j] - recs[j - 1] <= kGap)
            ++j;
        const int first = recs[i], last = recs[j - 1];
        if (fd >= 0) {
            const qsizetype n = qsizetype(last - first) * recLen + 1;
            stretch.resize(n);
            std::memcpy(stretch.data(), rec(first), size_t(n));
            for (size_t k = i; k < j; ++k)
                stretch[qsizetype(recs[k] - first) * recLen] = '*';
            pwriteAll(fd, stretch.constData(), n, headerLen + qint64(first - 1) * recLen, path);
        }
        for (size_t k = i; k < j; ++k)
            data[qsizetype(recs[k] - 1) * recLen] = '*';
        ndeleted += int(j - i);
        i = j;
    }
    touchHeader(false);
}

void Store::zap()
{
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    if (fd >= 0) {
        // A new empty file renamed into place: a crash leaves the old table or the empty one,
        // never a count that leaves records behind it.
        rewrite(schema, {}, [](Store&, char*, int) {});
        return;
    }
    nrec = 0;
    ndeleted = 0;
    data.clear();
    if (memoKind != MemoKind::None) {
        const QByteArray keep = memo.left(kMemoHeaderSize);
        initEmptyMemo(memoKind);
        memo = keep;
        memo.resize(kMemoHeaderSize, '\0');
        memo.replace(0, kMemoHeaderSize, memoHeader());
    }
}

// ------------------------------------------------------------------------------------------
// Whole-file rewrites

// The bytes of a new file, in order: pieces of memory written one after the other.
using Pieces = std::vector<iovec>;

static void addPiece(Pieces& pieces, const char* p, qint64 n)
{
    if (n > 0)
        pieces.push_back({const_cast<char*>(p), size_t(n)});
}

static int writeNewFile(const QString& file, const Pieces& pieces)
{
    const QByteArray native = QFile::encodeName(file);
    const int f = ::open(native.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (f < 0)
        throw Error(file, QStringLiteral("The file cannot be created: %1").arg(sysError(errno)));
    auto failed = [&](int err) {
        ::close(f);
        QFile::remove(file);
        throw Error(file, QStringLiteral("The file cannot be written: %1").arg(sysError(err)));
    };
    // Many pieces at a time (the system takes up to 1024); a short write goes on where it stopped.
    constexpr size_t kPiecesPerWrite = 1024;
    std::vector<iovec> batch;
    for (size_t at = 0; at < pieces.size();) {
        const size_t n = std::min<size_t>(pieces.size() - at, kPiecesPerWrite);
        batch.assign(pieces.begin() + qsizetype(at), pieces.begin() + qsizetype(at + n));
        iovec* v = batch.data();
        size_t left = n;
        while (left > 0) {
            const ssize_t w = ::writev(f, v, int(left));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                failed(errno);
            }
            size_t done = size_t(w);
            while (left > 0 && done >= v->iov_len) {
                done -= v->iov_len;
                ++v;
                --left;
            }
            if (left > 0) {
                v->iov_base = static_cast<char*>(v->iov_base) + done;
                v->iov_len -= done;
            }
        }
        at += n;
    }
    if (::fdatasync(f) != 0)
        failed(errno);
    return f;
}

static void syncFolder(const QString& file)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    const int f = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (f >= 0) {
        ::fsync(f);
        ::close(f);
    }
}

// An existing table file that is to be replaced must not be open: not in this process, not
// in another program.
static void refuseIfOpen(const QString& file)
{
    if (!QFileInfo::exists(file))
        return;
    {
        QMutexLocker guard(&registry().mutex);
        auto it = registry().stores.find(QFileInfo(file).canonicalFilePath());
        if (it != registry().stores.end() && !it->second.expired())
            throw Error(file, QStringLiteral("The table is open; it cannot be replaced."));
    }
    const int f = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return;
    const bool busy = ::flock(f, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(f);
    if (busy)
        throw Error(file, QStringLiteral("The table is in use by another program; it cannot be replaced."));
}

void Store::writeAll(const QString& dbfPath, OpenMode mode, const std::vector<std::pair<int, int>>* runs)
{
    const QString memoFile = hasMemoFields() ? memoNameFor(dbfPath, memoKind) : QString();
    quint32 oldStamp = 0;
    {
        QFile old(dbfPath);
        if (old.open(QIODevice::ReadOnly)) {
            const QByteArray h = old.read(20);
            if (h.size() == 20)
                oldStamp = le32(h.constData() + 16);
        }
    }
    do
        stamp = QRandomGenerator::global()->generate();
    while (stamp == 0 || stamp == oldStamp);
    lastUpdate = today();

    int newMemoFd = -1;
    if (!memoFile.isEmpty()) {
        memo.replace(0, kMemoHeaderSize, memoHeader());
        Pieces pieces;
        addPiece(pieces, memo.constData(), memo.size());
        newMemoFd = writeNewFile(tmpName(memoFile), pieces);
    }
    int newFd = -1;
    try {
        const QByteArray head = buildHeader();
        headerLen = int(head.size());
        Pieces pieces;
        addPiece(pieces, head.constData(), head.size());
        if (runs) {
            for (const auto& [first, count] : *runs)
                addPiece(pieces, rec(first), qint64(count) * recLen);
        } else {
            addPiece(pieces, data.constData(), data.size());
        }
        addPiece(pieces, "\x1A", 1);
        newFd = writeNewFile(tmpName(dbfPath), pieces);
        lock(newFd, mode, dbfPath);
        if (::rename(QFile::encodeName(tmpName(dbfPath)).constData(), QFile::encodeName(dbfPath).constData()) != 0)
            throw Error(dbfPath, QStringLiteral("The new table file cannot be put in place: %1").arg(sysError(errno)));
    } catch (...) {
        if (newFd >= 0)
            ::close(newFd);
        QFile::remove(tmpName(dbfPath));
        if (newMemoFd >= 0) {
            ::close(newMemoFd);
            QFile::remove(tmpName(memoFile));
        }
        throw;
    }
    // From here the new table is in place; a crash before the memo's rename is mended by the
    // next open (the stamps match).
    if (!memoFile.isEmpty()) {
        if (::rename(QFile::encodeName(tmpName(memoFile)).constData(), QFile::encodeName(memoFile).constData()) != 0) {
            const int err = errno;
            ::close(newFd);
            ::close(newMemoFd);
            throw Error(memoFile, QStringLiteral("The new memo file cannot be put in place: %1").arg(sysError(err)));
        }
    }
    syncFolder(dbfPath);
    if (fd >= 0)
        ::close(fd);
    if (memoFd >= 0)
        ::close(memoFd);
    fd = newFd;
    memoFd = newMemoFd;
    path = dbfPath;
    memoPath = memoFile;
    // The new file names no append and ends at its end mark.
    appendFrom = 0;
    bytesPastEnd = false;
}

std::shared_ptr<Store> Store::createFile(const QString& requested, const Schema& schema, OpenMode mode)
{
    QString target = findFile(requested);
    if (target.isEmpty())
        target = requested;
    refuseIfOpen(target);
    std::shared_ptr<Store> s = blank(target, schema, 0x30, true);
    s->exclusive = mode == OpenMode::Exclusive;
    const QString oldMemo = findFile(memoNameFor(target, MemoKind::Fpt));
    s->writeAll(target, mode);
    if (s->memoPath.isEmpty() && !oldMemo.isEmpty())
        QFile::remove(oldMemo);
    const QString key = QFileInfo(s->path).canonicalFilePath();
    QMutexLocker guard(&registry().mutex);
    s->registryKey = key;
    registry().stores[key] = s;
    return s;
}

static int versionFor(int oldVersion, MemoKind oldKind, bool memo)
{
    if (oldVersion == 0x30 || oldVersion == 0x31)
        return oldVersion;
    if (!memo)
        return 0x03;
    if (oldVersion == 0xF5 || oldKind == MemoKind::Fpt)
        return 0xF5;
    if (oldVersion == 0x8B || oldKind == MemoKind::Dbt4)
        return 0x8B;
    return 0x83;
}

void Store::rewrite(const Schema& newSchema, const std::vector<int>& records,
                    const std::function<void(Store&, char*, int)>& fill)
{
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    bool memoWanted = false;
    for (const FieldDef& f : newSchema)
        if (f.type == FieldType::Memo || f.type == FieldType::General)
            memoWanted = true;
    std::shared_ptr<Store> t = blank(QString(), newSchema, versionFor(version, memoKind, memoWanted), false);
    if (t->memoKind != MemoKind::None && memoKind == t->memoKind) {
        t->blockSize = blockSize;
        t->initEmptyMemo(memoKind);
        t->memo.replace(0, kMemoHeaderSize, memo.left(kMemoHeaderSize));
        t->memo.resize(kMemoHeaderSize, '\0');
    }
    t->codePage = codePage;
    t->cpage = cpage;
    if (versionIsVisual(t->version))
        t->flags = quint8((flags & ~0x02) | (t->hasMemoFields() ? 0x02 : 0x00)) & quint8(~0x01);
    else
        t->flags = 0;
    // The new memo file holds at most what the old one does.
    if (t->memoKind != MemoKind::None)
        t->memo.reserve(std::max(memo.size(), t->memo.size()) + spareRoom(memo.size()));
    // Each record is filled in its place in the new block, with room to grow behind them.
    const qsizetype bytes = qsizetype(records.size()) * t->recLen;
    t->data.reserve(bytes + spareRoom(bytes));
    t->data.resize(bytes);
    char* out = t->data.data();
    for (int r : records) {
        std::memset(out, ' ', size_t(t->recLen));
        out[0] = *rec(r);
        fill(*t, out, r);
        ++t->nrec;
        if (out[0] == '*')
            ++t->ndeleted;
        out += t->recLen;
    }
    if (fd >= 0) {
        // No other program may hold the file while it is replaced.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // A refused conversion may have dropped the lock held so far: take it again.
            ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
            fail(QStringLiteral("The table is in use by another program."));
        }
        const QString oldMemo = memoPath;
        try {
            t->fd = fd;  // closed by writeAll once the new file is in place
            t->memoFd = memoFd;
            t->writeAll(path, exclusive ? OpenMode::Exclusive : OpenMode::Shared);
        } catch (...) {
            t->fd = -1;
            t->memoFd = -1;
            ::flock(fd, exclusive ? LOCK_EX | LOCK_NB : LOCK_SH | LOCK_NB);
            throw;
        }
        fd = -1;
        memoFd = -1;
        if (t->memoPath.isEmpty() && !oldMemo.isEmpty())
            QFile::remove(oldMemo);
    }
    adopt(*t);
    notifyRebuilt();
}

void Store::pack(const std::vector<int>& kept)
{
    if (readOnly)
        fail(QStringLiteral("The table is read-only."));
    const int newVersion = versionFor(version, memoKind, hasMemoFields());
    // A field list of another program's form may come out of a rewrite with other widths.
    const bool sameLayout = normalized(name(), schema, newVersion, false) == schema;
    if (hasMemoFields() || fd < 0 || !sameLayout) {
        // The memo texts move to a new memo file: every kept record gets its new pointers.
        rewrite(schema, kept, [this](Store& t, char* buf, int r) {
            const bool whole = t.recLen == recLen;
            if (whole)
                std::memcpy(buf, rec(r), size_t(recLen));
            for (int i = 0; i < int(layout.size()); ++i) {
                const Layout& a = layout[size_t(i)];
                const Layout& b = t.layout[size_t(i)];
                if (a.type == 'M' || a.type == 'G')
                    t.putMemoBytes(buf, i, memoBytes(r, i));
                else if (!whole && a.width == b.width)
                    std::memcpy(buf + b.offset, rec(r) + a.offset, size_t(a.width));
                else if (!whole)
                    t.encode(buf, i, value(r, i));
            }
        });
        return;
    }
    // No memo: the new file is written from the records where they lie; the records are closed
    // up in memory only once it is in place.
    std::vector<std::pair<int, int>> runs;  // first record and count of each stretch of kept records
    for (int r : kept) {
        if (!runs.empty() && runs.back().first + runs.back().second == r)
            ++runs.back().second;
        else
            runs.emplace_back(r, 1);
    }
    const int keptCount = int(kept.size());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
        fail(QStringLiteral("The table is in use by another program."));
    }
    const int oldCount = nrec, oldVersion = version, oldHeaderLen = headerLen;
    const quint8 oldFlags = flags;
    const quint32 oldStamp = stamp;
    const QDate oldDate = lastUpdate;
    version = newVersion;
    flags = versionIsVisual(version) ? quint8(flags & ~0x03) : quint8(0);
    nrec = keptCount;
    const int oldFd = fd;
    try {
        writeAll(path, exclusive ? OpenMode::Exclusive : OpenMode::Shared, &runs);
    } catch (...) {
        nrec = oldCount;
        version = oldVersion;
        flags = oldFlags;
        headerLen = oldHeaderLen;
        stamp = oldStamp;
        lastUpdate = oldDate;
        ::flock(oldFd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
        throw;
    }
    char* base = data.data();
    qsizetype to = 0;
    for (const auto& [first, count] : runs) {
        const qsizetype n = qsizetype(count) * recLen;
        const qsizetype from = qsizetype(first - 1) * recLen;
        if (from != to)
            std::memmove(base + to, base + from, size_t(n));
        to += n;
    }
    data.truncate(to);
    ndeleted = 0;
    notifyRebuilt();
}

void Store::adopt(Store& o)
{
    // Keeps path, registry entry and open mode; takes everything else.
    fd = o.fd;
    memoFd = o.memoFd;
    o.fd = -1;
    o.memoFd = -1;
    if (!o.path.isEmpty())
        path = o.path;
    memoPath = o.memoPath;
    version = o.version;
    flags = o.flags;
    codePage = o.codePage;
    cpage = o.cpage;
    lastUpdate = o.lastUpdate;
    schema = o.schema;
    layout = o.layout;
    nameSlots = o.nameSlots;
    blankRec = o.blankRec;
    headerLen = o.headerLen;
    recLen = o.recLen;
    data.swap(o.data);
    nrec = o.nrec;
    ndeleted = o.ndeleted;
    memoKind = o.memoKind;
    blockSize = o.blockSize;
    nextBlock = o.nextBlock;
    memo.swap(o.memo);
    stamp = o.stamp;
    appendFrom = o.appendFrom;
    bytesPastEnd = o.bytesPastEnd;
}

void Store::copyTo(const QString& requested, const std::vector<int>& records) const
{
    Schema target;
    std::vector<int> from;
    for (int i = 0; i < schema.size(); ++i) {
        if (layout[size_t(i)].type == '0')
            continue;
        FieldDef f = schema[i];
        if (f.type == FieldType::Double && f.width != 8)
            f.type = FieldType::Memo;  // a dBASE binary memo
        target.append(f);
        from.push_back(i);
    }
    QString dest = findFile(requested);
    if (dest.isEmpty())
        dest = requested;
    refuseIfOpen(dest);
    std::shared_ptr<Store> t = blank(dest, target, 0x30, false);
    // The copy holds the same bytes: it names the same code page.
    t->codePage = codePage;
    t->cpage = cpage;
    QByteArray buf(t->recLen, ' ');
    for (int r : records) {
        const char* src = rec(r);
        buf[0] = src[0];
        for (int j = 0; j < int(from.size()); ++j) {
            const Layout& a = layout[size_t(from[size_t(j)])];
            const Layout& b = t->layout[size_t(j)];
            if (a.type == 'M' || a.type == 'G' || (a.type == 'B' && a.width != 8)) {
                t->putMemoBytes(buf.data(), j, memoBytes(r, from[size_t(j)]));
            } else if (a.width == b.width) {
                std::memcpy(buf.data() + b.offset, src + a.offset, size_t(a.width));
            } else {
                t->encode(buf.data(), j, value(r, from[size_t(j)]));
            }
        }
        t->data.append(buf);
        ++t->nrec;
    }
    const QString oldMemo = findFile(memoNameFor(dest, MemoKind::Fpt));
    t->writeAll(dest, OpenMode::Shared);
    if (t->memoPath.isEmpty() && !oldMemo.isEmpty())
        QFile::remove(oldMemo);
}

void Store::notifyBeforeChange()
{
    for (StoreView* v : views)
        v->beforeChange();
}

void Store::notifyChanged(int recNo)
{
    for (StoreView* v : views)
        v->recordChanged(recNo);
}

void Store::notifyAppended(int recNo)
{
    for (StoreView* v : views)
        v->recordAppended(recNo);
}

void Store::notifyAppended(int first, int count)
{
    for (StoreView* v : views)
        v->recordsAppended(first, count);
}

void Store::notifyRebuilt()
{
    for (StoreView* v : views) {
        if (compactedFrom)
            v->storeCompacted(*compactedFrom);
        else
            v->storeRebuilt();
    }
}

}  // namespace dbf::detail
