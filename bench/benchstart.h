#pragma once
// Running the program's start-up of the table store over a given data folder, outside the
// program: a start folder whose database.ini names the data folder, a silent prompter.
#include "base/services.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace benchstart {

class QuietPrompter : public Prompter {
public:
    int shown = 0;
    void message(const QString& text, const QString& title, Icon) override
    {
        ++shown;
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool ask(const QString&, const QString&, bool) override { return false; }
    void notice(const QString&) override {}
};

// A start folder that points the program at `dataFolder`.
class StartFolder {
public:
    explicit StartFolder(const QString& dataFolder)
    {
        QFile ini(m_tmp.filePath("database.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(QDir(dataFolder).absolutePath().toUtf8());
        registry::setSettingsFile(m_tmp.filePath("registry.ini"));
    }
    QString path() const { return m_tmp.path(); }

    // One start-up of the table store; false when it failed or reported anything.
    bool start(Database& db, QuietPrompter& prompter) const
    {
        db.startDir = path();
        db.prompter = &prompter;
        return tabellen(db) && prompter.shown == 0;
    }

private:
    QTemporaryDir m_tmp;
};

// The table store started over `dataFolder` with the system clock; `ok` says whether that worked.
struct Started {
    explicit Started(const QString& dataFolder) : start(dataFolder)
    {
        db.clock = &clock;
        ok = start.start(db, prompter);
    }
    StartFolder start;
    QuietPrompter prompter;
    SystemClock clock;
    Database db;
    bool ok = false;
};

}  // namespace benchstart
