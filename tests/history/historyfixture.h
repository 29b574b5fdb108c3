#pragma once
// Leagues in both lists with results, match rows, events and line-ups, for the History reports.
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "history/reportframe.h"
#include "data/progress.h"
#include "fakes.h"
#include "testdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace historyfixture {

// Records what the progress window was asked to show.
class RecordingProgress : public Progress {
public:
    QStringList titles;
    QList<int> percents;
    QStringList completed;
    void start(const QString& title) override { titles << title; }
    void update(int percent, const QString&) override { percents << percent; }
    void complete(const QString& text) override { completed << text; }
};

class HistoryTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the database can take their addresses.
    // Tests script answers on the members afterwards.
    HistoryTest()
    {
        t.db.prompter = &t.prompter;
        t.db.chooser = &chooser;
        t.db.shell = &shell;
        t.db.progress = &progress;
        out = t.dataDir + "/Out";
        QDir().mkpath(out);
    }

    int league(const QString& name, const QStringList& teams, bool archived = false,
               const tabledefs::Values& settings = {})
    {
        return testdb::createLeague(t.db, name, teams, archived, settings);
    }

    // A result in the home team's record, its match row (date, corrections) when given.
    void result(int league, int home, int away, bool second, const QString& s1, const QString& s2,
                const QDate& date = {}, int minder1 = 0, int minder2 = 0, bool row = true)
    {
        auto teams = dbf::Table::open(t.db.tablePath(QString::number(league)));
        // The away team and the schedule part pick the two score fields. The match row keeps the
        // same choice in one number: away team 2 is stored as 2 in the first part and as 27 in the
        // second.
        const auto f = tabledefs::scoreFields(away, second);
        teams->setValues(home, {{teams->fieldIndex(f.first), s1}, {teams->fieldIndex(f.second), s2}});
        if (row)
            t.db.details().append({{"competitie", league}, {"team1", home}, {"team2", away + (second ? 25 : 0)},
                                   {"datum", date}, {"minder1", minder1}, {"minder2", minder2}});
    }

    void setTeamField(int league, int rec, const char* field, const QVariant& v)
    {
        auto teams = dbf::Table::open(t.db.tablePath(QString::number(league)));
        teams->setValues(rec, {{teams->fieldIndex(field), v}});
    }

    // Unlike result(), this stores `away` unchanged, so an event in the second part needs the 25
    // added by the caller. Side 1 is the home team and 2 the away team.
    void event(int league, int home, int away, int minute, const char* kind, const QString& player, int side,
               int added = 0, const char* score = "")
    {
        t.db.dreg().append({{"competitie", league}, {"team1", home}, {"team2", away}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side},
                            {"doelpunt", score}});
    }

    // As in event(), `away` goes in as given, with no shift for the second part.
    void lineup(int league, int home, int away, int side, const QString& player, int from, int to, int strafmin = 0,
                double cijfer = 0)
    {
        t.db.table("detailsspe").append({{"competitie", league}, {"team1", home}, {"team2", away},
                                         {"thuisuit", side}, {"speler", player}, {"vanmin", from}, {"totmin", to},
                                         {"strafmin", strafmin}, {"cijfer", cijfer}});
    }

    // Fills naam1, naam2 and so on in list order: {"Almelo", "Twente"} makes "Almelo" the first
    // name of the row.
    void alias(const QStringList& names)
    {
        tabledefs::Values v;
        for (int k = 0; k < names.size(); ++k)
            v.append({"naam" + QString::number(k + 1), names.at(k)});
        t.db.table("aliassen").append(v);
    }

    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    testdb::TestDb t;
    ScriptedChooser chooser;
    RecordingShell shell;
    RecordingProgress progress;
    QString out;
};

}  // namespace historyfixture
