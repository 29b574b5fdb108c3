#include "tablestore.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "buildinfo.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/eventrepair.h"
#include "data/leaguelists.h"
#include "data/schedule.h"
#include "platform/cp1252.h"
#include "platform/os.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

using namespace tabledefs;

namespace tablestore {

namespace {

void showError(Database& db, const QString& text)
{
    if (db.prompter)
        db.prompter->message(text, translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
}

void reportTableFailure(Database& db, const QString& what)
{
    showError(db, translate(db, QStringLiteral("A table could not be opened or repaired:")) + QLatin1Char('\n') + what);
}

// Runs one step of the start-up; a failure is reported and start-up goes on with the next step.
template <typename F>
void step(Database& db, F&& f)
{
    try {
        f();
    } catch (const dbf::Error& e) {
        reportTableFailure(db, QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        reportTableFailure(db, QString::fromUtf8(e.what()));
    }
}

QString readText(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

bool makeFolder(Database& db, const QString& path)
{
    if (QDir().mkdir(path))
        return true;
    showError(db, translate(db, QStringLiteral("Could not create the folder:")) + QLatin1Char('\n')
                      + QDir::toNativeSeparators(path));
    return false;
}

// Copies every file (not the sub-folders) of the start folder's seed folder into `to`.
void copySeedFiles(Database& db, const QString& to)
{
    const QString from = QDir(db.startDir).filePath(QStringLiteral("datadir"));
    const QFileInfo fi(from);
    if (!fi.exists())
        return;
    if (!fi.isDir() || !fi.isReadable() || !fi.isExecutable()) {
        showError(db, translate(db, QStringLiteral("Could not read the folder:")) + QLatin1Char('\n')
                          + QDir::toNativeSeparators(from));
        return;
    }
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& f : files) {
        QFile src(f.filePath());
        if (!src.copy(QDir(to).filePath(f.fileName())))
            showError(db, translate(db, QStringLiteral("Could not copy the file:")) + QLatin1Char('\n')
                              + QDir::toNativeSeparators(f.filePath()) + QLatin1Char('\n') + src.errorString());
    }
}

// A file where the data folder is to be: moved aside as "<name>.old" (or .old1, .old2, ...).
bool moveAside(Database& db, const QString& path)
{
    QString target = path + QStringLiteral(".old");
    for (int k = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++k)
        target = path + QStringLiteral(".old") + QString::number(k);
    if (QFile::rename(path, target))
        return true;
    showError(db, translate(db, QStringLiteral("Could not rename the file:")) + QLatin1Char('\n')
                      + QDir::toNativeSeparators(path));
    return false;
}

// Takes the lock of the data folder for this program. False when another program holds it:
// the user has been told which folder is in use.
bool lockDataFolder(Database& db)
{
    if (db.folderLock && db.folderLock->folder() == db.dbpad && db.folderLock->state() == os::FolderLock::State::Held)
        return true;
    db.folderLock.reset();
    auto lock = std::make_unique<os::FolderLock>(db.dbpad);
    if (lock->state() == os::FolderLock::State::InUse) {
        showError(db, translate(db, QStringLiteral("The data folder is in use by another program:")) + QLatin1Char('\n')
                          + QDir::toNativeSeparators(db.dbpad) + QLatin1Char('\n')
                          + translate(db, QStringLiteral("Close that program first, then start this one again.")));
        return false;
    }
    // Unavailable: the folder takes no lock file (read-only); a program can then write
    // nothing into it, so there is nothing to guard.
    db.folderLock = std::move(lock);
    return true;
}

QString withSlashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

}  // namespace

// --- The data folder --------------------------------------------------------------------

QString documentsFolder()
{
    QString docs = ReadREG_SZ(RegistryRoot::CurrentUser,
                              QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"),
                              QStringLiteral("Personal"));
    if (docs.contains(QLatin1String("%USERPROFILE%"), Qt::CaseInsensitive)) {
        // Windows always has USERPROFILE; here the home folder stands in when it is not set.
        const QString profile = qEnvironmentVariable("USERPROFILE", QDir::homePath());
        docs.replace(QLatin1String("%USERPROFILE%"), profile, Qt::CaseInsensitive);
    }
    return withSlashes(docs);
}

QString dataFolderFromIni(const QString& startDir)
{
    QFile f(QDir(startDir).filePath(QStringLiteral("database.ini")));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        text = cp1252::decode(bytes);
    text = text.trimmed();
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (last == QLatin1Char('\n') || last == QLatin1Char('\r') || last == QLatin1Char('\\') || last == QLatin1Char('/'))
            text.chop(1);
        else
            break;
    }
    if (text.size() <= 2)
        return {};
    const QString path = QDir(startDir).absoluteFilePath(withSlashes(text));
    if (!QFileInfo(path).isDir())
        return {};
    return QDir::cleanPath(path);
}

bool chooseDataFolder(Database& db)
{
    const QString docs = documentsFolder();
    QString folder = dataFolderFromIni(db.startDir);
    if (folder.isEmpty()) {
        if (docs.isEmpty() || !QFileInfo(docs).isDir()) {
            if (db.prompter)
                db.prompter->message(QStringLiteral("Documents Folder not found!"), QStringLiteral("System Error"),
                                     Prompter::Icon::Stop);
            return false;
        }
        folder = QDir::cleanPath(QDir(docs).absoluteFilePath(QStringLiteral("Tabulon")));
        const QFileInfo fi(folder);
        if (!fi.exists() && !fi.isSymLink()) {
            if (makeFolder(db, folder))
                copySeedFiles(db, folder);
        } else if (!fi.isDir()) {
            if (moveAside(db, folder) && makeFolder(db, folder))
                copySeedFiles(db, folder);
        }
    }
    db.dbpad = folder;
    if (!lockDataFolder(db))
        return false;
    // A read-only folder is said once by the start-up, not once per sub-folder it lacks.
    if (!os::isWritableFolder(folder))
        return true;
    for (const char* sub : {"ftp", "teams", "managers", "referees"}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(sub));
        if (!QFileInfo(path).isDir())
            makeFolder(db, path);
    }
    return true;
}

// --- Table files ------------------------------------------------------------------------

QString findFile(const QString& dir, const QString& fileName)
{
    const QString exact = QDir(dir).filePath(fileName);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : names)
        if (n.compare(fileName, Qt::CaseInsensitive) == 0)
            return QDir(dir).filePath(n);
    return {};
}

QString tableFile(const Database& db, const QString& file)
{
    const QString found = findFile(db.dbpad, file + QStringLiteral(".dbf"));
    return found.isEmpty() ? db.tablePath(file) : found;
}

bool tableExists(const Database& db, const QString& file)
{
    return !findFile(db.dbpad, file + QStringLiteral(".dbf")).isEmpty();
}

int versionNumber(const QString& version)
{
    const QStringList parts = version.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    auto part = [&](int k) {
        if (k >= parts.size())
            return 0;
        int v = 0;
        for (QChar c : parts[k]) {
            if (!c.isDigit() || c.unicode() > '9')
                break;
            v = v * 10 + (c.unicode() - '0');
            if (v > 999999)
                break;
        }
        return v;
    };
    return part(0) * 1000000 + part(1) * 1000 + part(2);
}

namespace {

// The exclusive part of a table's start: open exclusively, then the exclusive work and the
// compaction. A failure leaves the table closed.
struct Exclusive {
    std::unique_ptr<dbf::Table> table;
    std::exception_ptr openFailure;  // the exclusive open failed (another program holds the table)
    std::exception_ptr failure;      // the work or the compaction failed
};

void openExclusive(Exclusive& x, const QString& path)
{
    try {
        x.table = dbf::Table::open(path, dbf::OpenMode::Exclusive);
    } catch (const dbf::Error&) {
        x.openFailure = std::current_exception();
    }
}

// Tables opened exclusively and compacted ahead of their turn, side by side: each table is a
// file of its own, so they are read and rewritten in threads of their own, the largest first.
// A table is taken in its turn as soon as its own work is done; the rest go on meanwhile.
class AheadTables {
public:
    AheadTables(Database& db, const std::vector<const TableDef*>& defs)
    {
        for (const TableDef* def : defs) {
            const QString path = findFile(db.dbpad, def->fileName());
            if (path.isEmpty() || db.isOpen(def->openName) || m_index.count(path))
                continue;  // a table open already is left to its turn
            m_index[path] = m_jobs.size();
            Job& job = m_jobs.emplace_back();
            job.path = path;
            job.size = QFileInfo(path).size();
        }
        m_order.resize(m_jobs.size());
        std::iota(m_order.begin(), m_order.end(), size_t(0));
        std::sort(m_order.begin(), m_order.end(), [&](size_t a, size_t b) { return m_jobs[a].size > m_jobs[b].size; });
        const size_t threads = std::min<size_t>({m_jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
        try {
            for (size_t k = 0; k < threads; ++k)
                m_pool.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: take() does a table's work itself when none is left to.
        }
    }
    ~AheadTables()
    {
        m_next = m_jobs.size();  // what has not started yet is not started
        for (std::thread& t : m_pool)
            t.join();
    }
    AheadTables(const AheadTables&) = delete;
    AheadTables& operator=(const AheadTables&) = delete;

    // The result for the table at path, once it is there; false when the table was not among them.
    bool take(const QString& path, Exclusive& out)
    {
        const auto it = m_index.find(path);
        if (it == m_index.end())
            return false;
        Job& job = m_jobs[it->second];
        m_index.erase(it);
        std::unique_lock lock(m_mutex);
        if (!job.started) {
            job.started = true;  // not begun yet: done here
            lock.unlock();
            work(job);
            lock.lock();
            job.finished = true;
        }
        m_done.wait(lock, [&] { return job.finished; });
        out = std::move(job.x);
        return true;
    }

private:
    struct Job {
        QString path;
        qint64 size = 0;
        Exclusive x;
        bool started = false;
        bool finished = false;
    };

    static void work(Job& job)
    {
        Exclusive& x = job.x;
        try {
            openExclusive(x, job.path);
        } catch (...) {
            x.openFailure = std::current_exception();
        }
        try {
            if (x.table && x.table->hasDeleted())
                x.table->pack();
        } catch (...) {
            x.failure = std::current_exception();
            x.table.reset();
        }
    }

    void run()
    {
        for (;;) {
            const size_t k = m_next.fetch_add(1);
            if (k >= m_order.size())
                return;
            Job& job = m_jobs[m_order[k]];
            {
                std::lock_guard lock(m_mutex);
                if (job.started)
                    continue;
                job.started = true;
            }
            work(job);
            {
                std::lock_guard lock(m_mutex);
                job.finished = true;
            }
            m_done.notify_all();
        }
    }

    std::vector<Job> m_jobs;  // never resized once the threads run
    std::map<QString, size_t> m_index;
    std::vector<size_t> m_order;
    std::atomic<size_t> m_next{0};
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<std::thread> m_pool;
};

dbf::Table& openTable(Database& db, const TableDef& def, const StartSteps& steps, AheadTables* ahead)
{
    db.closeTable(def.openName);
    const QString existing = findFile(db.dbpad, def.fileName());
    std::unique_ptr<dbf::Table> t;
    std::exception_ptr exclusiveFailure;
    if (existing.isEmpty()) {
        // A folder that takes no writes gets the missing table for this run only, in memory.
        t = steps.asFound ? dbf::Table::createTemporary(def.fields)
                          : dbf::Table::create(db.tablePath(def.file), def.fields, dbf::OpenMode::Shared);
        if (steps.seedNew)
            steps.seedNew(*t);
    } else {
        // Exclusively first, so that a table that needs compaction or an upgrade is read once;
        // then it is shared. When the exclusive steps fail (another program holds the table),
        // the table is opened shared and used as found; the failure is passed on afterwards
        // when the table needed them.
        // A folder that takes no writes skips them: its tables are used as found.
        Exclusive x;
        if (!steps.asFound && (!ahead || !ahead->take(existing, x)))
            openExclusive(x, existing);
        if (x.table) {
            try {
                if (steps.needsWork && steps.needsWork(*x.table) && steps.work)
                    steps.work(*x.table);
                if (steps.compact && x.table->hasDeleted())
                    x.table->pack();
                x.table->share();
                t = std::move(x.table);
            } catch (const std::exception&) {
                x.failure = std::current_exception();
                x.table.reset();
            }
        }
        if (x.failure && !steps.quietExclusive)
            exclusiveFailure = x.failure;
        if (!t) {
            t = dbf::Table::open(existing, dbf::OpenMode::Shared);
            const bool needed = (steps.needsWork && steps.needsWork(*t)) || (steps.compact && t->hasDeleted());
            if (x.openFailure && needed && !steps.quietExclusive)
                exclusiveFailure = x.openFailure;
        }
    }
    if (steps.afterOpen)
        steps.afterOpen(*t);
    for (const dbf::TagDef& tag : def.tags)
        t->addTag(tag);
    if (!def.order.isEmpty())
        t->setOrder(def.order);
    if (def.filter)
        t->setFilter(def.filter);
    dbf::Table& open = db.putTable(def.openName, std::move(t), def.slot);
    if (exclusiveFailure)
        std::rethrow_exception(exclusiveFailure);
    return open;
}

}  // namespace

dbf::Table& openAtStart(Database& db, const TableDef& def, const StartSteps& steps)
{
    return openTable(db, def, steps, nullptr);
}

// --- Upgrades -----------------------------------------------------------------------------

namespace {

bool isText100(const dbf::Table& t, const char* name)
{
    const int i = t.fieldIndex(QString::fromLatin1(name));
    if (i < 0)
        return false;
    const dbf::FieldDef& f = t.fields().at(i);
    return f.type == dbf::FieldType::Character && f.width == 100;
}

bool narrowPort(const dbf::Table& t)
{
    const int i = t.fieldIndex(QStringLiteral("ftpport"));
    return i >= 0 && t.fields().at(i).type == dbf::FieldType::Numeric && t.fields().at(i).width < 5;
}

const char* const kMemoFields[] = {"begintag", "htmltags", "eindtag"};
const char* const kClubColours[] = {"kleur1", "kleur2", "kleur3"};

}  // namespace

bool initfileNeedsUpgrade(const dbf::Table& t)
{
    for (const char* f : {"lastupdchk", "versie", "graphback1", "graphback2", "datumvorm", "mybackgrn3", "ftptls"})
        if (!t.hasField(QString::fromLatin1(f)))
            return true;
    for (const char* f : kMemoFields)
        if (isText100(t, f))
            return true;
    return narrowPort(t);
}

void upgradeInitfile(dbf::Table& t)
{
    const TableDef& def = tabledefs::initfile();
    auto add = [&](const char* name, const QVariant& value = {}) {
        if (!t.hasField(QString::fromLatin1(name)))
            t.addField(*def.field(QString::fromLatin1(name)), value);
    };
    add("lastupdchk");
    add("versie");
    add("graphback1", kDefaultGraphback1);
    add("graphback2", kDefaultGraphback2);
    add("datumvorm", 1);
    for (const char* f : kMemoFields)
        if (isText100(t, f))
            t.changeToMemo(QString::fromLatin1(f));
    add("mybackgrn3");
    add("ftptls", 0);
    if (narrowPort(t))
        t.widenField(QStringLiteral("ftpport"), 5);
}

bool detailsNeedUpgrade(const dbf::Table& t)
{
    const int i = t.fieldIndex(QStringLiteral("temperatuu"));
    return i >= 0 && t.fields().at(i).type == dbf::FieldType::Numeric && t.fields().at(i).width < 3;
}

void upgradeDetails(dbf::Table& t)
{
    if (detailsNeedUpgrade(t))
        t.widenField(QStringLiteral("temperatuu"), 3);
}

bool clubsNeedUpgrade(const dbf::Table& t)
{
    for (const char* f : kClubColours)
        if (!t.hasField(QString::fromLatin1(f)))
            return true;
    return false;
}

void upgradeClubs(dbf::Table& t)
{
    for (const char* f : kClubColours)
        if (!t.hasField(QString::fromLatin1(f)))
            t.addField(*tabledefs::clubs().field(QString::fromLatin1(f)), kNoClubColour);
}

// --- Seeds --------------------------------------------------------------------------------

int loadTranslations(dbf::Table& talen, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw dbf::Error(path, f.errorString());
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw dbf::Error(path, f.errorString());
    int added = 0;
    for (QByteArray line : all.split('\n')) {
        while (line.endsWith('\r'))
            line.chop(1);
        const QString text = cp1252::decode(line);
        QString key = text.left(100);
        while (key.endsWith(QLatin1Char(' ')))
            key.chop(1);
        if (key.trimmed().isEmpty())
            continue;
        talen.append({{QStringLiteral("engels"), key}, {QStringLiteral("mytaal"), text.mid(100, 100)}});
        ++added;
    }
    return added;
}

namespace {

// `talen` for this run from memory, with its tags and order: a text new to it is then kept
// there, and nothing is written into the folder.
void holdTranslations(Database& db, std::unique_ptr<dbf::Table> rows)
{
    const TableDef& def = tabledefs::talen();
    for (const dbf::TagDef& tag : def.tags)
        rows->addTag(tag);
    rows->setOrder(def.order);
    db.putTable(def.openName, std::move(rows), def.slot);
}

// The rows of the start folder's `nl.txt` in a table of its own; false (the user told) when
// the file cannot be read.
bool readSeed(Database& db, dbf::Table& rows, const QString& nl)
{
    try {
        loadTranslations(rows, nl);
        return true;
    } catch (const dbf::Error& e) {
        showError(db, translate(db, QStringLiteral("Could not read the file:")) + QLatin1Char('\n')
                          + QDir::toNativeSeparators(nl) + QLatin1Char('\n') + e.message());
        return false;
    }
}

}  // namespace

void fillTranslations(Database& db, bool readOnly)
{
    const TableDef& def = tabledefs::talen();
    if (!db.isOpen(def.openName))
        return;
    const QString nl = QDir(db.startDir).filePath(QStringLiteral("nl.txt"));
    const bool seed = db.table(def.openName).recCount() == 0 && QFileInfo::exists(nl);

    if (readOnly) {
        // Its rows as found, or those of the seed file for an empty table.
        const dbf::Table& found = db.table(def.openName);
        auto rows = dbf::Table::createTemporary(def.fields);
        for (int rec : found.records()) {
            QList<QPair<QString, QVariant>> values;
            for (const dbf::FieldDef& f : def.fields)
                if (found.hasField(f.name))
                    values.append({f.name, found.row(rec).value(f.name)});
            rows->append(values);
        }
        db.closeTable(def.openName);
        if (seed)
            readSeed(db, *rows, nl);
        holdTranslations(db, std::move(rows));
        return;
    }

    if (!seed)
        return;
    // The table is closed while it is filled; so a message shown meanwhile (whose text would
    // otherwise be added to it) leaves it empty.
    const QString path = db.table(def.openName).path();
    db.closeTable(def.openName);
    auto rows = dbf::Table::createTemporary(def.fields);
    if (!readSeed(db, *rows, nl)) {
        openAtStart(db, def);
        return;
    }
    // The filled table is written beside the empty one and renamed into its place, so an
    // interruption (a full disk, a crash) leaves the table empty, to be filled at the next
    // start, or whole.
    try {
        rows->copyTo(path);
    } catch (const dbf::Error& e) {
        // This run shows the translations from memory; the table's file stays empty.
        holdTranslations(db, std::move(rows));
        showError(db, translate(db, QStringLiteral("The translations could not be stored in the table:"))
                          + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + e.message());
        return;
    }
    openAtStart(db, def);
}

ProgramValues readProgramValues(Database& db)
{
    ProgramValues v;
    if (!db.isOpen(QStringLiteral("initfile")) || !db.goProgramRow())
        return v;
    const dbf::Table& t = db.initfile();
    v.puntwin = t.integer(QStringLiteral("puntwin"));
    v.puntgel = t.integer(QStringLiteral("puntgel"));
    v.puntver = t.integer(QStringLiteral("puntver"));
    v.uitslagen = t.integer(QStringLiteral("uitslagen"));
    v.punten = t.integer(QStringLiteral("punten"));
    return v;
}

namespace {

void appendProgramRow(Database& db, dbf::Table& t)
{
    Values row = programRowDefaults();
    bool ok = false;
    const QString css = QDir(db.startDir).filePath(QStringLiteral("stylesheet.css"));
    if (QFileInfo::exists(css)) {
        const QString text = readText(css, &ok);
        if (ok)
            row.append({QStringLiteral("stylesheet"), text});
        else
            showError(db, translate(db, QStringLiteral("Could not read the file:")) + QLatin1Char('\n')
                              + QDir::toNativeSeparators(css));
    }
    row.append({QStringLiteral("versie"), QStringLiteral(TABULON_VERSION)});
    t.append(row);
}

// Language, date format and the layout rule from the program-wide row.
void applyProgramSettings(Database& db, bool readOnly)
{
    if (!db.goProgramRow())
        return;
    dbf::Table& t = db.initfile();
    db.mijntaal = t.integer(QStringLiteral("mylang"));
    datetext::applyProgramFormat(db, t.integer(QStringLiteral("datumvorm")));  // any other number keeps the order
    if (!readOnly && versionNumber(t.str(QStringLiteral("versie"))) < 4004000 && t.integer(QStringLiteral("buttontext")) != 0)
        t.replace(QStringLiteral("buttontext"), 0);
}

}  // namespace

}  // namespace tablestore

using namespace tablestore;

bool tabellen(Database& db, const std::function<void(Database&)>& beforeTables)
{
    if (!chooseDataFolder(db))
        return false;
    // A read-only data folder is said once; the start-up then writes nothing and uses every
    // table as found.
    const bool readOnly = !os::isWritableFolder(db.dbpad);
    if (readOnly)
        showError(db, translate(db, QStringLiteral("The data folder is read-only:")) + QLatin1Char('\n')
                          + QDir::toNativeSeparators(db.dbpad) + QLatin1Char('\n')
                          + translate(db, QStringLiteral("Nothing can be stored in it.")));
    else if (beforeTables)
        beforeTables(db);

    // The tables whose only exclusive step is their compaction are read and compacted side by
    // side first; each is then taken up in its turn. A read-only folder is read as found.
    const std::vector<const TableDef*> compactedOnly = {
        &tabledefs::details(), &tabledefs::arbiters(),  &tabledefs::dreg(),     &tabledefs::spelers(),
        &tabledefs::srtdet(),  &tabledefs::detailsspe(), &tabledefs::media(),    &tabledefs::handmatig(),
        &tabledefs::extra(),   &tabledefs::landen(),     &tabledefs::posities(), &tabledefs::bijzonder(),
        &tabledefs::talen(),   &tabledefs::srtwedstr(),  &tabledefs::aliassen(), &tabledefs::trainers()};
    AheadTables ahead(db, readOnly ? std::vector<const TableDef*>() : compactedOnly);

    // Opens one table as at start; a failure is reported and start-up goes on.
    auto open = [&](const TableDef& def, StartSteps steps = {}) {
        steps.asFound = readOnly;
        step(db, [&] { openTable(db, def, steps, &ahead); });
    };

    open(tabledefs::dummy(), {.compact = false});

    // The match table: a failure of its compaction passes in silence; it is then used as found.
    open(tabledefs::details(), {.needsWork = detailsNeedUpgrade, .work = upgradeDetails, .quietExclusive = true});

    open(tabledefs::arbiters());
    open(tabledefs::dreg());

    open(tabledefs::initfile(), {.needsWork = initfileNeedsUpgrade, .work = upgradeInitfile});
    step(db, [&] {
        if (!db.isOpen(tabledefs::initfile().openName))
            return;
        // A table without its program-wide row (new, or the row lost) gets it with its
        // defaults; every reader then finds it by its key.
        if (!db.goProgramRow())
            if (!readOnly)
                appendProgramRow(db, db.initfile());
        applyProgramSettings(db, readOnly);
    });

    open(tabledefs::spelers());

    open(tabledefs::srtdet(), {.seedNew = [](dbf::Table& t) {
                                   for (const Values& row : srtdetSeed())
                                       t.append(row);
                               }});

    auto generate = [](dbf::Table& t) { generateBuiltInSchedules(t); };
    open(tabledefs::schema(), {.needsWork = [](const dbf::Table& t) { return t.recCount() == 0; },
                               .work = generate,
                               .seedNew = generate,
                               .compact = false});

    open(tabledefs::clubs(), {.needsWork = clubsNeedUpgrade, .work = upgradeClubs});
    open(tabledefs::detailsspe());
    open(tabledefs::media());
    open(tabledefs::handmatig());

    const ProgramValues values = readProgramValues(db);

    open(tabledefs::extra());
    open(tabledefs::landen());
    open(tabledefs::posities());
    open(tabledefs::bijzonder());

    open(tabledefs::talen());
    step(db, [&] { fillTranslations(db, readOnly); });

    open(tabledefs::srtwedstr());
    open(tabledefs::aliassen());

    auto seedSchemas = [](dbf::Table& t) {
        for (const Values& row : schemasSeed())
            t.append(row);
    };
    open(tabledefs::schemas(), {.needsWork = [](const dbf::Table& t) { return t.recCount() == 0; },
                                .work = seedSchemas,
                                .seedNew = seedSchemas});

    open(tabledefs::trainers());

    step(db, [&] { leaguelists::repairAtStart(db, values); });
    step(db, [&] { herstelregels(db); });
    return true;
}
