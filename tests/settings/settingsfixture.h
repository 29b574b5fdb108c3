#pragma once
// Shared ground of the settings tests: a fresh data folder with scripted prompter, file chooser
// and colour chooser.
#include "base/services.h"
#include "data/database.h"
#include "mainwindow/settings/settingscolor.h"
#include "testdb.h"
#include "fakes.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

// Answers the file and folder dialogs from a script; an empty answer is a cancelled dialog.
// Answers the colour dialog from a script; an invalid colour is a cancelled dialog.
class ScriptedColors : public ColorChooser {
public:
    QList<QColor> answers;
    QColor choose(const QColor&, const QString&) override
    {
        return answers.isEmpty() ? QColor() : answers.takeFirst();
    }
};

class SettingsTest : public ::testing::Test {
protected:
    explicit SettingsTest(const testdb::Options& o = {}) : t(o)
    {
        t.db.chooser = &chooser;
    }

    // A league of n teams "Team 01".. made current; `settings` go into its settings row.
    int league(int n, const tabledefs::Values& settings = {})
    {
        QStringList teams;
        for (int i = 1; i <= n; ++i)
            teams << QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0'));
        const int id = testdb::createLeague(t.db, QStringLiteral("League"), teams, false, settings);
        testdb::openLeague(t.db, id);
        m_id = id;
        return id;
    }

    // A field of the current league's settings row.
    QVariant leagueValue(const QString& field)
    {
        dbf::Table& init = t.db.initfile();
        if (!init.seek(QStringLiteral("initidx"), tabledefs::initKey(m_id)))
            return {};
        return init.value(field);
    }
    QVariant programValue(const QString& field)
    {
        dbf::Table& init = t.db.initfile();
        init.seek(QStringLiteral("initidx"), tabledefs::initKey(0));
        return init.value(field);
    }

    // The rounds of the league's matches by match key.
    QMap<QString, int> rounds()
    {
        QMap<QString, int> out;
        t.db.details().scan([&](const dbf::Row& r) {
            if (r.integer(QStringLiteral("competitie")) == m_id)
                out.insert(QStringLiteral("%1-%2").arg(r.integer(QStringLiteral("team1"))).arg(r.integer(QStringLiteral("team2"))),
                           r.integer(QStringLiteral("speelronde")));
        });
        return out;
    }

    testdb::TestDb t;
    ScriptedChooser chooser;
    ScriptedColors colors;
    int m_id = 0;
};
