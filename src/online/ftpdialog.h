#pragma once
// The window "FTP up- and download": the Upload page publishes the results-input page, the
// Download page fetches, checks and processes what was entered on it.
#include "common/basedialog.h"
#include "online/onlineinput.h"
#include "online/onlineresults.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class FtpUploadPage : public QWidget {
    Q_OBJECT
public:
    FtpUploadPage(Database& db, QWidget* parent = nullptr);
    void setOptions(const onlineinput::UploadOptions& o, const QString& password);
    onlineinput::UploadOptions options() const;
    QString password() const;
    void readFreeSelection();
    void showLastUpload();

signals:
    void uploadRequested();

private:
    Database& m_db;
    QButtonGroup* m_keuze = nullptr;
    QLineEdit* m_woorden = nullptr;
    QComboBox* m_enOf = nullptr;
    QLabel* m_freeCount = nullptr;
    QCheckBox* m_datum = nullptr;
    QCheckBox* m_tijd = nullptr;
    QCheckBox* m_scheids = nullptr;
    QComboBox* m_scheidsMode = nullptr;
    QCheckBox* m_verslag = nullptr;
    QCheckBox* m_doel = nullptr;
    QComboBox* m_spelerMode = nullptr;
    QCheckBox* m_rust = nullptr;
    QCheckBox* m_mijnTeams = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_show = nullptr;
    QLabel* m_lastUpload = nullptr;
    QString m_passwordLine;
};

class FtpDownloadPage : public QWidget {
    Q_OBJECT
public:
    FtpDownloadPage(Database& db, QWidget* parent = nullptr);
    // Reads and checks the files in the ftp folder (after a fetch, or the old ones).
    void load();
    const onlineresults::Download& download() const { return m_d; }

signals:
    void processed();

private:
    void fetch();
    void process();
    void fillMatches();
    void select(int row);
    void fillEvents();
    void store();
    void eventMenu(const QPoint& pos);

    Database& m_db;
    onlineresults::Download m_d;
    int m_row = -1;
    bool m_filling = false;
    QTableWidget* m_matches = nullptr;
    QTableWidget* m_events = nullptr;
    QLabel* m_league = nullptr;
    QLabel* m_match = nullptr;
    QLineEdit* m_score[4] = {};
    QLineEdit* m_date = nullptr;
    QToolButton* m_calendar = nullptr;
    QLineEdit* m_time = nullptr;
    QLineEdit* m_referee = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QLabel* m_message = nullptr;
    QCheckBox* m_mark = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_process = nullptr;
};

class FtpDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit FtpDialog(Database& db, QWidget* parent = nullptr);
    FtpUploadPage* uploadPage() const { return m_upload; }
    FtpDownloadPage* downloadPage() const { return m_downloadPage; }
    QTabWidget* pages() const { return m_pages; }

    void done(int r) override;

private:
    void upload();
    // Writes ftpup.ini from the Upload page, the page password into the secret store.
    void saveSettings();

    QTabWidget* m_pages = nullptr;
    FtpUploadPage* m_upload = nullptr;
    FtpDownloadPage* m_downloadPage = nullptr;
};

// Opens the window (League > "FTP").
void ftp(Database& db, QWidget* parent = nullptr);
