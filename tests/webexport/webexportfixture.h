/*
 * Builds a small, fully known league in a temporary database and gives tests the means to change
 * it, write its pages and check the result. The constructor fills the league, so a test body
 * starts from finished data and alters only what it needs through the setters. Pages then go
 * through write(), which answers the file dialog and calls putout, and are read back by page() and
 * readAll() or compared by expectGolden(). The league opened last matters: score() works on the
 * open league's table, while match() and event() select their rows by the stored id.
 */
#pragma once
// Leagues for the web-page tests: "Premier Cup" of five teams (so one is free each round) with
// results, dates, rounds, periods, a particularity code, an own team, a points correction,
// events, weather, a report, a half-time score and an extra match; and helpers that write the
// pages into a temporary export folder and compare them with the golden files.
#include "data/database.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "fakes.h"
#include "testdb.h"
#include "webexport/htmlexport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace webexporttest {

// A file that cannot be opened gives the same empty result as an empty file, so callers cannot
// tell the two apart.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A fatal assertion leaves only this function; the calling test continues with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

inline QString goldenDir()
{
    return QDir::cleanPath(QStringLiteral(TABULON_TEST_DATA) + QStringLiteral("/../webexport/golden"));
}

// Compares a written file with its golden file byte for byte. With TABULON_UPDATE_GOLDEN set
// the golden file is written instead (then read and checked by hand before it is committed).
inline void expectGolden(const QString& written, const QString& goldenName)
{
    const QByteArray got = readAll(written);
    const QString golden = goldenDir() + QLatin1Char('/') + goldenName;
    // Update mode returns before any comparison. A page that was never written would be stored as
    // an empty golden, which the next normal run rejects.
    if (qEnvironmentVariableIsSet("TABULON_UPDATE_GOLDEN")) {
        writeAll(golden, got);
        return;
    }
    const QByteArray want = readAll(golden);
    ASSERT_FALSE(want.isEmpty()) << "no golden file " << golden.toStdString();
    if (got != want) {
        qsizetype i = 0;
        // Stops at the first differing byte or at the end of the shorter file: "abc" against
        // "abcd" gives 3. The message then shows up to 80 bytes before that point.
        while (i < got.size() && i < want.size() && got.at(i) == want.at(i))
            ++i;
        FAIL() << goldenName.toStdString() << " differs at byte " << i << ":\n got: "
               << got.mid(std::max<qsizetype>(0, i - 80), 200).toStdString() << "\nwant: "
               << want.mid(std::max<qsizetype>(0, i - 80), 200).toStdString();
    }
}

// GoogleTest constructs a new object for each test, so changes to the league, settings or dialog
// answers do not carry over.
class WebExportTest : public ::testing::Test {
protected:
    WebExportTest()
    {
        exportDir = QDir(t.tmp.path()).filePath(QStringLiteral("Export Folder"));
        QDir().mkpath(exportDir);
        t.db.chooser = &chooser;
        t.db.shell = &shell;
        setGlobal({{"bespad", exportDir}, {"ssextern", 1}, {"begintag", "<div class='begin'>"},
                   {"eindtag", "</div>"}, {"htmltags", "<hr>"}, {"bonustekst", "(*) Points corrected"}});
        // The code matches the one set on match 2-5 below; the angle brackets show whether the
        // description is escaped in the page.
        t.db.table("bijzonder").append({{"heden", "UIT"}, {"omschrijv", "Postponed <rain>"}});

        // Teams are numbered from 1 in this order, and the calls below use those numbers: 1 is
        // Ajax, 5 is Twente.
        id = testdb::createLeague(t.db, "Premier Cup", {"Ajax", "PSV", "Feyenoord", "AZ", "Twente"}, false,
                                  {{"textschema", 3}, {"halfdubbel", 2}, {"schema", 1}});
        testdb::openLeague(t.db, id);
        schemastart(t.db);
        t.db.sfile().go(2);
        t.db.sfile().replace({{"myteam", 1}});
        t.db.sfile().go(4);
        // AZ has a draw and a win, 4 points, so the correction leaves 1.
        t.db.sfile().replace({{"mindering", -3}});
        score(1, 2, "2", "1", "1", "0");
        score(3, 4, "0", "0");
        score(5, 1, "3", "2");
        score(2, 4, "1", "2");
        match(1, 2, {{"datum", QDate(2024, 3, 10)}, {"aanvang", "1430"}, {"periode", 1}, {"scheids", "De Vries"},
                     {"wnummer", "M-17"}, {"weer", 1}, {"temperatuu", 12}, {"windkracht", 3},
                     {"tekst", "A fine match.\r\nSecond line with <b> & \"quotes\""}});
        match(3, 4, {{"datum", QDate(2024, 3, 11)}, {"aanvang", " 930"}, {"periode", 1}});
        match(5, 1, {{"datum", QDate(2024, 4, 2)}, {"periode", 2}});
        match(2, 4, {{"datum", QDate(2024, 4, 3)}, {"periode", 2}});
        // This match has a date and a code but no score, so the textschema setting decides which
        // of them its matrix cell shows.
        match(2, 5, {{"datum", QDate(2024, 4, 1)}, {"bijzonder", "UIT"}, {"periode", 2}});
        // The events agree with the scores. In 1-2, two "A" goals for side 1 and the "B" own goal
        // make 2-1; "C" and "E" add nothing.
        event(1, 2, 10, 0, "A", "Jan Smit", 1);
        event(1, 2, 30, 0, "B", "Kees", 1);      // an own goal of the home side counts for the away side
        event(1, 2, 45, 2, "C", "Piet", 2);
        event(1, 2, 80, 0, "A", "Jan Smit", 1);
        event(5, 1, 20, 0, "A", "Tom", 1);
        event(5, 1, 25, 0, "A", "Bas", 1);
        event(5, 1, 60, 0, "A", "Jan Smit", 2);
        event(5, 1, 62, 0, "A", "Tom", 1);
        event(5, 1, 70, 0, "A", "Jan Smit", 2);
        event(2, 4, 50, 0, "A", "Rik", 1);
        event(2, 4, 55, 0, "E", "Rik", 1);
        event(2, 4, 77, 0, "A", "Anton", 2);
        event(2, 4, 88, 0, "A", "Bart", 2);
        // Extra matches hold team names instead of numbers, so an opponent outside the league is
        // possible.
        t.db.table("extra").append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Celtic"}, {"uitslag1", "1"},
                                    {"uitslag2", "1"}, {"datum", QDate(2024, 1, 5)}, {"soort", "Friendly"},
                                    {"teller", 1}});
        t.db.table("spelers").append({{"naam", "Jan Smit"}, {"club", "Ajax"}});
    }

    void setGlobal(const tabledefs::Values& values)
    {
        dbf::Table& init = t.db.initfile();
        const int rec = t.db.programRecNo();
        QList<QPair<int, QVariant>> v;
        for (const auto& [name, value] : values)
            v.append({init.fieldIndex(name), value});
        init.setValues(rec, v);
    }
    void setLeague(int league, const tabledefs::Values& values)
    {
        dbf::Table& init = t.db.initfile();
        const int rec = t.db.leagueRecNo(league);
        QList<QPair<int, QVariant>> v;
        for (const auto& [name, value] : values)
            v.append({init.fieldIndex(name), value});
        init.setValues(rec, v);
    }
    void score(int home, int away, const char* h, const char* a, const char* hr = "", const char* ar = "")
    {
        // Away numbers above 25 mean the second part: 26 is team 1 there, so score(4, 26, "5",
        // "0") records AZ - Ajax 5-0.
        const bool second = away > 25;
        const auto f = tabledefs::scoreFields(second ? away - 25 : away, second);
        t.db.sfile().go(home);
        // The half-time fields are written too, so leaving out hr and ar clears an earlier
        // half-time score.
        t.db.sfile().replace({{f.first, QString::fromLatin1(h)}, {f.second, QString::fromLatin1(a)},
                              {f.first + QStringLiteral("R"), QString::fromLatin1(hr)},
                              {f.second + QStringLiteral("R"), QString::fromLatin1(ar)}});
    }
    // Sets fields of the league's match row (team1, team2).
    void match(int team1, int team2, const tabledefs::Values& values)
    {
        dbf::Table& d = t.db.details();
        // The key parts must keep the widths 8, 2 and 2 of the index. Only an existing row is
        // changed; none is added.
        const int rec = d.find(QStringLiteral("detidx"), dbf::numKey(id, 8) + dbf::numKey(team1, 2) + dbf::numKey(team2, 2));
        ASSERT_GT(rec, 0) << team1 << "-" << team2;
        QList<QPair<int, QVariant>> v;
        for (const auto& [name, value] : values)
            v.append({d.fieldIndex(name), value});
        d.setValues(rec, v);
    }
    // Each call appends a row. The side is 1 for home and 2 for away, and for an own goal it is
    // the scorer's own team.
    void event(int team1, int team2, int minute, int added, const char* kind, const char* player, int side)
    {
        t.db.dreg().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side}});
    }
    // Writes the pages; the one-file dialog answers `name` in the export folder.
    htmlexport::Outcome write(const htmloptions::HtmlOptions& o, const QString& name = QStringLiteral("League.html"),
                              bool uploading = false)
    {
        // Replaces any earlier answer, so a test of a cancelled dialog clears it and calls putout
        // itself. The page is written under a lower-case name, hence tests read "league.html".
        chooser.saveAnswer = QDir(exportDir).filePath(name);
        return htmlexport::putout(t.db, o, {}, 0, uploading);
    }
    QString page(const QString& name) const { return QDir(exportDir).filePath(name); }

    testdb::TestDb t;
    ScriptedChooser chooser;
    RecordingShell shell;
    QString exportDir;
    int id = 0;
};

}  // namespace webexporttest
