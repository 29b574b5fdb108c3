// How the costs of one league's operations grow with the data folder: over generated folders of
// 30, 100, 300 and 1,000 leagues, the start-up, a change of league in the main window, and the
// export, import and deletion of a 4-team and a 24-team league, each figure printed beside the
// folder's size. A cost that grows with the folder while the league stays the same shows here.
//
//   scalingbench [--leagues 30,100,300,1000] [--base /tmp/tabulon-scale] [--runs 5]
//
// Each folder <base>-<N> is generated when it holds no tables; the measurements run on a copy,
// so the folder is reused by the next run. Not run by ctest.
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "data/tablestore.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/mainwindow.h"
#include "platform/cp1252.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Answers the deletion's two questions: no backup, yes delete.
class DeletePrompter : public benchstart::QuietPrompter {
public:
    bool ask(const QString& text, const QString&, bool) override { return !text.contains("backup"); }
};

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A 4-team league file: twelve matches with their results, four events and 22 line-up rows each.
QByteArray fourTeamLeague()
{
    const QStringList teams = {"Ajax", "PSV", "Feyenoord", "AZ"};
    const int n = 4;
    QStringList lines;
    lines << "com310   1 4" + QString("Scaling Four").leftJustified(30) + "310111111 0 2819" + QString(30, ' ')
                 + "122 90";
    for (int t = 0; t < n; ++t) {
        QString l = "1" + teams[t].leftJustified(30) + teams[t].left(3).leftJustified(3);
        for (int k = 1; k <= 2 * n; ++k)
            l += (k % 2 ? QString("  2") : QString("  1"));
        l += QString(100, ' ') + "  0" + QString::number(t + 1).rightJustified(2) + "0" + "    ";
        l += QString(3 * 6 * n, ' ');
        lines << l;
    }
    for (int h = 1; h <= n; ++h)
        for (int a = 1; a <= n; ++a) {
            if (h == a)
                continue;
            lines << "2   1" + QString::number(h).rightJustified(2) + QString::number(a).rightJustified(2) + "01/09/2023"
                         + QString(30, ' ') + "0 1  0  0" + QString(45, ' ') + "     0"
                  << "^2$2";
        }
    for (int h = 1; h <= n; ++h)
        for (int a = 1; a <= n; ++a) {
            if (h == a)
                continue;
            for (int e = 0; e < 4; ++e)
                lines << "3   1" + QString::number(h).rightJustified(2) + QString::number(a).rightJustified(2)
                             + QString::number(10 + 20 * e).rightJustified(3) + QString(e % 2 ? "C" : "A").leftJustified(20)
                             + QString("Player %1").arg(e).leftJustified(30) + QString::number(1 + e % 2);
        }
    for (int h = 1; h <= n; ++h)
        for (int a = 1; a <= n; ++a) {
            if (h == a)
                continue;
            for (int p = 0; p < 22; ++p)
                lines << "4   1" + QString::number(h).rightJustified(2) + QString::number(a).rightJustified(2)
                             + QString::number(1 + p / 11) + QString("Player %1").arg(p).leftJustified(30) + "  0 90  0 6,5";
        }
    lines << "7" << "^7$7";
    lines << "9" + QString::number(lines.size() + 1).rightJustified(6);
    QByteArray out;
    for (const QString& l : lines)
        out += cp1252::encode(l) + "\r\n";
    return out;
}

int teamsOf(Database& db, int id)
{
    const QString path = db.tablePath(QString::number(id));
    if (!QFileInfo::exists(path))
        return 0;
    return dbf::Table::open(path)->recCount();
}

// Makes the league of list record `rec` current, as the program does.
void makeCurrent(Database& db, int rec)
{
    db.competities().go(rec);
    db.openTable("sfile", db.tablePath(QString::number(db.competities().integer("nId"))), 2);
    db.nAantalTeams = db.sfile().recCount();
}

int listRecOfTeams(Database& db, int teams)
{
    dbf::Table& list = db.competities();
    for (int rec : list.records())
        if (teamsOf(db, list.row(rec).integer("nId")) == teams)
            return rec;
    return 0;
}

struct LeagueFigures {
    double exportFirst = 0, exportMs = 0, importMs = 0, deleteMs = 0;
};

// Export (first and then the median), import and delete of the league file `file` (imported,
// exported, deleted again `runs` times).
LeagueFigures measureLeague(Database& db, const QString& file, const QString& out, int runs)
{
    LeagueFigures f;
    std::vector<double> ex, im, del;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        if (!importLeague(db, 2, file))
            qFatal("import refused");
        im.push_back(ms(t));
        for (int e = 0; e < 3; ++e) {
            t.restart();
            exportLeague(db, 2, out);
            if (r == 0 && e == 0)
                f.exportFirst = ms(t);
            else
                ex.push_back(ms(t));
        }
        t.restart();
        if (!deleteCurrentLeague(db))
            qFatal("delete refused");
        del.push_back(ms(t));
    }
    f.exportMs = median(ex);
    f.importMs = median(im);
    f.deleteMs = median(del);
    return f;
}

void runFolder(int leagues, const QString& base, int runs)
{
    const QString source = QStringLiteral("%1-%2").arg(base).arg(leagues);
    if (!QFileInfo::exists(QDir(source).filePath("competities.dbf")) &&
        !QFileInfo::exists(QDir(source).filePath("COMPETITIES.DBF"))) {
        gen::Options o;
        o.leagues = leagues;
        o.activeLeagues = std::min(o.activeLeagues, leagues);
        std::fprintf(stderr, "generating %s ...\n", qPrintable(source));
        gen::generate(source, QStringLiteral(TABULON_FIXTURES) + "/football", o);
        benchstart::StartFolder first(source);
        benchstart::QuietPrompter p;
        Database db;
        first.start(db, p);
    }
    QTemporaryDir work;
    const QString data = work.filePath("data");
    if (QProcess::execute("cp", {"-a", source, data}) != 0)
        qFatal("cannot copy the folder");
    const double mb = double(gen::folderSize(data)) / 1048576.0;

    // Start-up: fresh runs over the same folder.
    std::vector<double> starts;
    benchstart::StartFolder start(data);
    for (int r = 0; r < runs; ++r) {
        Database db;
        benchstart::QuietPrompter p;
        QElapsedTimer t;
        t.start();
        if (!start.start(db, p))
            qFatal("start-up failed");
        starts.push_back(ms(t));
        db.closeAll();
    }

    Database db;
    DeletePrompter prompter;
    SystemClock clock;
    db.clock = &clock;
    if (!start.start(db, prompter))
        qFatal("start-up failed");
    const int rec24 = listRecOfTeams(db, 24);
    if (!rec24)
        qFatal("no 24-team league in the active list");

    // The 24-team league's own file, and the 4-team file.
    const QString out = work.filePath("out");
    QDir().mkpath(out);
    makeCurrent(db, rec24);
    exportLeague(db, 2, work.path());
    const QString file24 = QDir(work.path()).filePath(leagueFileName(db.competities().str("cNaam")));
    const QString file4 = work.filePath("four.c_1");
    {
        QFile f(file4);
        f.open(QIODevice::WriteOnly);
        f.write(fourTeamLeague());
    }

    // Change of league in the main window: the 24-team league and another one, back and forth.
    double change = 0;
    {
        MainWindow w(db);
        w.show();
        QApplication::processEvents();
        QComboBox* combo = w.leagueCombo();
        int index24 = -1, other = -1;
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemData(i).toInt() == rec24)
                index24 = i;
            else if (other < 0)
                other = i;
        }
        std::vector<double> v;
        for (int r = 0; r < runs; ++r) {
            emit combo->activated(other);
            QElapsedTimer t;
            t.start();
            emit combo->activated(index24);
            v.push_back(ms(t));
        }
        change = median(v);
    }
    db.rebuild = nullptr;
    makeCurrent(db, rec24);

    const LeagueFigures f24 = measureLeague(db, file24, out, runs);
    makeCurrent(db, rec24);
    const LeagueFigures f4 = measureLeague(db, file4, out, runs);

    std::printf("%6d %8.1f %9.1f %8.2f | %9.2f %8.2f %8.1f %8.1f | %8.2f %8.1f %8.1f\n", leagues, mb, median(starts),
                change, f24.exportFirst, f24.exportMs, f24.importMs, f24.deleteMs, f4.exportMs, f4.importMs,
                f4.deleteMs);
    std::fflush(stdout);
    db.closeAll();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QList<int> leagues = {30, 100, 300, 1000};
    QString base = QStringLiteral("/tmp/tabulon-scale");
    int runs = 5;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--leagues") {
            leagues.clear();
            for (const QString& s : args[i + 1].split(','))
                leagues << s.toInt();
        } else if (args[i] == "--base") {
            base = args[i + 1];
        } else if (args[i] == "--runs") {
            runs = std::max(1, args[i + 1].toInt());
        }
    }
    std::printf("times in ms; export: first (builds the tags it uses), then the median of later ones\n");
    std::printf("%6s %8s %9s %8s | %9s %8s %8s %8s | %8s %8s %8s\n", "leagues", "MB", "start-up", "change",
                "exp24 1st", "export24", "import24", "delete24", "export4", "import4", "delete4");
    for (int n : leagues)
        runFolder(n, base, runs);
    return 0;
}
