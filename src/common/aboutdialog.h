#pragma once
// `about`: the program's name, the version and date of its executable file, its author and the
// maker's web address as a link.
#include "common/basedialog.h"

class QLabel;

class AboutDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Database& db, QWidget* parent = nullptr);

    QLabel* versionLabel() const { return m_version; }   // "Version"
    QLabel* version() const { return m_versionText; }
    QLabel* dateLabel() const { return m_date; }          // "Date"
    QLabel* date() const { return m_dateText; }
    QLabel* authorLabel() const { return m_author; }      // "Author"
    QLabel* freeUse() const { return m_freeUse; }
    QLabel* support() const { return m_support; }
    QLabel* linkLabel() const { return m_linkLabel; }     // "Visit our website"
    QLabel* link() const { return m_link; }

    // The fixed texts.
    static QString author();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_version = nullptr;
    QLabel* m_versionText = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_dateText = nullptr;
    QLabel* m_author = nullptr;
    QLabel* m_freeUse = nullptr;
    QLabel* m_support = nullptr;
    QLabel* m_linkLabel = nullptr;
    QLabel* m_link = nullptr;
};

void about(Database& db, QWidget* parent = nullptr);
