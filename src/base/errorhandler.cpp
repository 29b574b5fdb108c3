#include "errorhandler.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QEvent>
#include <QMetaEnum>
#include <QObject>
#include <QtDebug>

#include <new>

ProgramError::ProgramError(int number, const QString& message, const QString& statement,
                           std::source_location where)
    : std::runtime_error(message.toStdString()),
      m_number(number),
      m_message(message),
      m_statement(statement),
      m_routine(QString::fromUtf8(where.function_name())),
      m_line(int(where.line()))
{
}

ErrorReport describeError(const std::exception& error, const ErrorContext& where)
{
    ErrorReport r;
    r.statement = where.statement;
    r.routine = where.routine;
    r.line = where.line;
    r.message = QString::fromUtf8(error.what());
    if (const auto* pe = dynamic_cast<const ProgramError*>(&error)) {
        r.number = pe->number();
        r.message = pe->message();
        if (!pe->statement().isEmpty())
            r.statement = pe->statement();
        if (!pe->routine().isEmpty()) {
            r.routine = pe->routine();
            r.line = pe->line();
        }
    } else if (dynamic_cast<const dbf::Error*>(&error)) {
        r.number = errornumber::TableEngine;
    } else if (dynamic_cast<const std::bad_alloc*>(&error)) {
        r.number = errornumber::OutOfMemory;
        r.message = QStringLiteral("Not enough memory");
    }
    return r;
}

ErrorReport describeError(std::exception_ptr error, const ErrorContext& where)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return describeError(e, where);
    } catch (...) {
    }
    ErrorReport r;
    r.message = QStringLiteral("Unknown error");
    r.statement = where.statement;
    r.routine = where.routine;
    r.line = where.line;
    return r;
}

QStringList foutLines(const ErrorReport& report, int leagueId)
{
    return {
        QStringLiteral("Error number: ") + QString::number(report.number),
        QStringLiteral("Error message: ") + report.message,
        QStringLiteral("Line of code with error: ") + report.statement,
        QStringLiteral("Line number of error: ") + QString::number(report.line),
        QStringLiteral("Program with error: ") + report.routine,
        QStringLiteral("League: ") + QString::number(leagueId),
    };
}


// translate, or the key itself when the translations cannot be read: the handler must show
// its message even then.
static QString textOf(Database& db, const QString& key)
{
    try {
        return translate(db, key);
    } catch (...) {
        return key;
    }
}

void fout(Database& db, const ErrorReport& report)
{
    if (report.number == errornumber::MissingIndex)
        return;
    try {
        QString text;
        if (report.number == errornumber::LinkedObject)
            text = textOf(db, QStringLiteral("Windows OLE error.")) + QLatin1Char('\n')
                   + textOf(db, QStringLiteral("Add the file once more."));
        else
            text = foutLines(report, db.currentLeagueId()).join(QLatin1Char('\n'));
        if (!db.prompter) {
            qCritical().noquote() << text;
            return;
        }
        db.prompter->message(text, textOf(db, QStringLiteral("Error")), Prompter::Icon::Stop);
    } catch (...) {
        // The handler itself must never fail; the lines go to the log instead.
        qCritical().noquote() << foutLines(report, 0).join(QLatin1Char('\n'));
    }
}

void fout(Database& db, std::exception_ptr error, const ErrorContext& where)
{
    fout(db, describeError(error, where));
}

ErrorContext eventContext(const QObject* receiver, const QEvent* event)
{
    ErrorContext c;
    if (receiver) {
        c.routine = QString::fromLatin1(receiver->metaObject()->className());
        if (!receiver->objectName().isEmpty())
            c.routine += QLatin1Char(' ') + receiver->objectName();
    }
    if (event) {
        const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        c.statement = QStringLiteral("event ")
                      + (key ? QString::fromLatin1(key) : QString::number(int(event->type())));
    }
    return c;
}
