#pragma once
// The global error handler `fout`. A failure that a user action throws ends that action; the
// handler shows what failed in six lines and the program goes on with the next event.

#include <QString>
#include <QStringList>

#include <exception>
#include <source_location>
#include <stdexcept>

class Database;
class QEvent;
class QObject;

// Numbers of the kinds of failure the handler tells apart.
namespace errornumber {
constexpr int OutOfMemory = 43;
constexpr int Other = 1098;         // a failure without a number of its own
constexpr int TableEngine = 1104;   // a table file that cannot be read or written (dbf::Error)
constexpr int LinkedObject = 1426;  // a linked object (a G field's file) failed
constexpr int MissingIndex = 1707;  // a table's index is missing: passes in silence
}

// A failure the program raises itself, with its number and the place it was raised.
class ProgramError : public std::runtime_error {
public:
    ProgramError(int number, const QString& message, const QString& statement = {},
                 std::source_location where = std::source_location::current());
    int number() const { return m_number; }
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    QString routine() const { return m_routine; }
    int line() const { return m_line; }

private:
    int m_number;
    QString m_message;
    QString m_statement;
    QString m_routine;
    int m_line;
};

// Where the failed action ran, as far as the code that caught it knows.
struct ErrorContext {
    QString statement;
    QString routine;
    int line = 0;
};

// What the handler reports about one failure.
struct ErrorReport {
    int number = errornumber::Other;
    QString message;
    QString statement;
    QString routine;
    int line = 0;
};

// The report of a caught failure; the place comes from the failure itself when it knows it
// (a ProgramError), else from where.
ErrorReport describeError(std::exception_ptr error, const ErrorContext& where);
ErrorReport describeError(const std::exception& error, const ErrorContext& where);

// The six lines of the error message, the last naming the current league's id.
QStringList foutLines(const ErrorReport& report, int leagueId);

// Shows the failure: a linked object's failure as the short two-line message, a missing index
// not at all, anything else as the six lines. Never throws.
void fout(Database& db, const ErrorReport& report);
void fout(Database& db, std::exception_ptr error, const ErrorContext& where);

// The place of a failure in the handling of an event: the receiving object and the event.
ErrorContext eventContext(const QObject* receiver, const QEvent* event);
