/*
 * Gives dialogs their modal setup and settings colour, and keeps a dialog modal when it is hidden
 * and shown again.
 */
#include "basedialog.h"

#include "base/globalsettings.h"
#include "data/database.h"

BaseDialog::BaseDialog(Database& db, QWidget* parent)
    : QDialog(parent), m_db(db)
{
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSettingsBackground(db, this, QStringLiteral("graphback2"));
}

int BaseDialog::exec()
{
    for (;;) {
        const int r = QDialog::exec();
        if (!isVisible())
            return r;
        // The next QDialog::exec() shows the window itself.
        hide();  // shown again after a hide: run on modally
    }
}

void setSettingsBackground(Database& db, QWidget* w, const QString& field)
{
    // Without the settings table the widget keeps its own palette.
    if (!db.isOpen(QStringLiteral("initfile")))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colorFromNumber(db.programRow().num(field)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
