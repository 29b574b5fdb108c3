#pragma once
// The web-export and FTP-account part of the "Other" settings sub-page: export folder,
// style-sheet mode, the three HTML fragments, page extension, points-correction footnote, and
// the FTP account with its connection test. Every change is written into the program-wide row
// of `initfile` at once (a typed field when it is left); the password goes to the secret store.
#include <QHash>
#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class FtpSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit FtpSettingsPage(Database& db, QWidget* parent = nullptr);

    // Loads the controls from the program-wide row; run each time the sub-page is shown.
    // A style-sheet mode of 0 (never chosen) is stored as 2 here.
    void load();
    // Sets the captions in the current language.
    void retranslate();

    // Opens the HTML-fragment editor with mode 1, 2 or 3; set by the main window.
    std::function<void(int mode)> openHtmlCodes;
    // Sets the editor behind the three "..." buttons and enables them.
    void setHtmlCodesEditor(std::function<void(int mode)> editor);

    // The controls, for the main window's layout and for tests.
    QLineEdit* passwordBox() const { return m_pass; }
    QToolButton* eyeButton() const { return m_eye; }
    QPushButton* testButton() const { return m_test; }
    QLabel* exportFolderLabel() const { return m_folder; }
    QLineEdit* field(const QString& name) const { return m_texts.value(name.toLower()); }
    QCheckBox* passiveBox() const { return m_passive; }
    QCheckBox* requireTlsBox() const { return m_tls; }
    QComboBox* styleSheetList() const { return m_style; }
    QToolButton* chooseFolderButton() const { return m_choose; }
    QToolButton* defaultFolderButton() const { return m_default; }
    QPushButton* htmlButton(int mode) const { return m_htmlButtons.value(mode - 1); }

private:
    void storeValue(const QString& field, const QVariant& value);
    QString shownFolder() const;  // the stored export folder as a full path
    void showFolder();
    void chooseFolder();
    void defaultFolder();
    // Stores the export folder in its stored form, unless that is too long (then says so).
    void storeFolder(const QString& stored);
    void storePassword();
    // A user name or password with a line break would reach the server as a command of its
    // own: refused with `refusal` (stop icon), nothing stored.
    bool accountTextAccepted(const QString& text, const char* refusal);
    QLabel* caption(const QString& key);
    QLineEdit* addText(const QString& field, int maxLength);

    Database& m_db;
    QList<QPair<QLabel*, QString>> m_captions;  // label, English key
    QHash<QString, QLineEdit*> m_texts;         // lower-cased field name -> box
    QLabel* m_folder = nullptr;
    QToolButton* m_choose = nullptr;
    QToolButton* m_default = nullptr;
    QComboBox* m_style = nullptr;
    QList<QPushButton*> m_htmlButtons;
    QLineEdit* m_pass = nullptr;
    QToolButton* m_eye = nullptr;
    QCheckBox* m_passive = nullptr;
    QCheckBox* m_tls = nullptr;
    QPushButton* m_test = nullptr;
};
