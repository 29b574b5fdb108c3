#pragma once
// Small helpers shared by the data-store tests.
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

namespace storetest {

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A definition's fields without the named ones.
inline dbf::Schema without(const dbf::Schema& s, const QStringList& names)
{
    dbf::Schema out;
    for (const dbf::FieldDef& f : s)
        if (!names.contains(f.name, Qt::CaseInsensitive))
            out.append(f);
    return out;
}

// Replaces a field's definition (same name) in a schema.
inline dbf::Schema with(dbf::Schema s, const dbf::FieldDef& field)
{
    for (dbf::FieldDef& f : s)
        if (f.name.compare(field.name, Qt::CaseInsensitive) == 0)
            f = field;
    return s;
}

}  // namespace storetest

#include "base/services.h"
#include "data/tablestore.h"
#include "platform/registry.h"
#include "scriptedprompter.h"

#include <QTemporaryDir>

namespace storetest {

// A bare start: a start folder and a Documents folder in a temporary directory, the registry
// stand-in pointing at that Documents folder (through %USERPROFILE%), no tables yet.
struct Start {
    QTemporaryDir tmp;
    QString startDir;
    QString docs;
    ScriptedPrompter prompter;
    Database db;

    Start()
    {
        startDir = tmp.filePath("start");
        docs = tmp.filePath("profile/Documents");
        QDir().mkpath(startDir);
        QDir().mkpath(docs);
        qputenv("USERPROFILE", tmp.filePath("profile").toUtf8());
        registry::setSettingsFile(tmp.filePath("registry.ini"));
        registry::setPlatformDefaults(false);
        setPersonal("%USERPROFILE%\\Documents");
        db.startDir = startDir;
        db.prompter = &prompter;
    }
    ~Start()
    {
        db.closeAll();
        registry::setSettingsFile(QString());
        registry::setPlatformDefaults(true);
        qunsetenv("USERPROFILE");
    }
    void setPersonal(const QString& value)
    {
        writeFile(tmp.filePath("registry.ini"),
                  "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\n"
                  "Personal=" + value.toUtf8() + "\n");
    }
    // database.ini naming `folder` (created), so the tables go there.
    QString useDataFolder(const QString& name = "data")
    {
        const QString folder = tmp.filePath(name);
        QDir().mkpath(folder);
        writeFile(QDir(startDir).filePath("database.ini"), folder.toUtf8());
        return folder;
    }
    bool run()
    {
        db.closeAll();
        db.bArchief = false;
        return tabellen(db);
    }
    QString messages() const
    {
        QString all;
        for (const auto& m : prompter.messages)
            all += m.title + ": " + m.text + "\n";
        return all;
    }
};

}  // namespace storetest
