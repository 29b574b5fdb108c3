#pragma once
#include <QApplication>

class Database;

// The application object. While the error handler is installed, what an event's handling
// throws is caught here: `fout` shows it, that action is abandoned and the program goes on
// with the next event.
class TabulonApplication : public QApplication {
    Q_OBJECT
public:
    TabulonApplication(int& argc, char** argv);

    void installErrorHandler(Database& db);
    void removeErrorHandler();
    bool hasErrorHandler() const { return m_db != nullptr; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Database* m_db = nullptr;
};
