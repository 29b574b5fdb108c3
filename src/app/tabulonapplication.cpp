/*
 * Sends events through QApplication::notify, inside a try only while installErrorHandler has set
 * m_db; a caught exception goes to fout and makes notify return false. The Database must stay
 * alive until removeErrorHandler.
 */
#include "tabulonapplication.h"

#include "base/errorhandler.h"

TabulonApplication::TabulonApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

void TabulonApplication::installErrorHandler(Database& db)
{
    m_db = &db;
}

void TabulonApplication::removeErrorHandler()
{
    m_db = nullptr;
}

bool TabulonApplication::notify(QObject* receiver, QEvent* event)
{
    if (!m_db)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        fout(*m_db, std::current_exception(), eventContext(receiver, event));
        return false;
    }
}
