#pragma once
// Stand-ins for the outside services, one of each for every test: a shell that records what it
// was asked to open, a clock that stands still, and file and folder dialogs answered from a
// script. The scripted prompter is in scriptedprompter.h.
#include "base/services.h"
#include "scriptedprompter.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

// Records every file or address it is asked to open; answers `result`.
class RecordingShell : public Shell {
public:
    QStringList opened;
    bool result = true;  // false: the system could not open it
    bool open(const QString& fileOrUrl) override
    {
        opened << fileOrUrl;
        return result;
    }
};

// Today is `day`, now is `time` on that day.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDate day = QDate(2024, 3, 10), QTime time = QTime(12, 0))
        : day(day)
        , time(time)
    {
    }
    QDate day;
    QTime time;
    QDate today() const override { return day; }
    QDateTime now() const override { return QDateTime(day, time); }
};

// Answers the file and folder dialogs. The open and save dialogs take their answers from
// `files` in order, the folder dialogs from `folders`; when a list has run out the fixed answer
// of that kind is given. An empty answer is a cancelled dialog.
class ScriptedChooser : public FileChooser {
public:
    QStringList files;
    QStringList folders;
    QString openAnswer, saveAnswer, folderAnswer;

    // What the dialogs were shown with, in order: their captions, their proposals (the start
    // folder of an open or folder dialog, the proposed name of a save dialog), and the filters
    // of the open and save dialogs.
    QStringList captions, proposals, filters;
    int saves = 0;  // save dialogs shown

    QString openFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        captions << caption;
        proposals << folder;
        filters << filter;
        return files.isEmpty() ? openAnswer : files.takeFirst();
    }
    QString saveFile(const QString& caption, const QString& proposed, const QString& filter) override
    {
        captions << caption;
        proposals << proposed;
        filters << filter;
        ++saves;
        return files.isEmpty() ? saveAnswer : files.takeFirst();
    }
    QString folder(const QString& caption, const QString& start) override
    {
        captions << caption;
        proposals << start;
        return folders.isEmpty() ? folderAnswer : folders.takeFirst();
    }
};
