#pragma once
// The "Other" sub-page of the Settings page: the program-wide colours, pictures, layout, date
// format, the general extra-match switch, the user's web site and the buttons to the style
// sheet, club and event-kind editors. No OK or Cancel: every change is stored at once.
// The web-export and FTP settings are a page of their own, placed beside these controls with
// setWebSettings().
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

#include "mainwindow/settings/programsettings.h"

class ColorChooser;
class Database;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class ProgramSettingsPage : public QWidget {
    Q_OBJECT
public:
    ProgramSettingsPage(Database& db, QWidget* parent = nullptr);
    ~ProgramSettingsPage() override;

    // Loads every control from the program-wide row; run each time the sub-page becomes the
    // shown sub-page.
    void refill();
    // Sets the captions and tool tips from `translate`.
    void setTexts();
    // Paints the colour swatches and the two chart-colour buttons with the stored colours.
    void showColours();
    // Puts the web-export and FTP settings page beside this page's controls.
    void setWebSettings(QWidget* page);
    // The style-sheet editor behind "Style Sheet", which is enabled once it is set.
    void setStyleSheetEditor(std::function<void()> editor);
    // The colour dialog; the page's own QColorDialog chooser unless a test gives another.
    void setColorChooser(ColorChooser* chooser);

signals:
    // "Headers" changed: the header panel of the Persons sub-page is to be repainted.
    void headerColourChanged();
    // "Period win" changed: the caption of the Settings tab is to be repainted (this page
    // repaints its own tab caption).
    void periodColourChanged();
    // The banner picture: the own picture's full path, or empty for the layout's default banner.
    void bannerChanged(const QString& ownPicture);
    // The window background of the open league list changed to `picture`.
    void windowBackgroundChanged(const QString& picture);
    // The background picture of the five pages changed to `picture`.
    void pageBackgroundChanged(const QString& picture);
    // "Compressed window" was clicked: the main window is to be laid out again (`tekstknoppen`).
    void layoutChanged();
    // The date format changed (db.dateFormat holds the new one).
    void dateFormatChanged();
    // The buttons to other screens. After the event-kind editor closes the main window runs
    // `knoppen`.
    void styleSheetRequested();
    void clubsRequested();
    void eventKindsRequested();

private:
    struct PictureRow {
        QLabel* caption = nullptr;
        QLabel* preview = nullptr;
        QToolButton* choose = nullptr;
        QToolButton* reset = nullptr;
    };

    void build();
    void pickColour(const programsettings::ColourSetting& s);
    void resetColours();
    void resetChartColours();
    void colourChanged(const QString& field);
    void showPicture(programsettings::Picture p, bool chosen);
    void choosePicture(programsettings::Picture p);
    void defaultPicture(programsettings::Picture p);
    void pictureChanged(programsettings::Picture p);

    Database& m_db;
    bool m_loading = false;
    std::unique_ptr<ColorChooser> m_ownChooser;
    ColorChooser* m_chooser = nullptr;

    QGroupBox* m_coloursBox = nullptr;
    std::map<QString, QPushButton*> m_swatches;  // by field
    QToolButton* m_resetColours = nullptr;
    QGroupBox* m_chartBox = nullptr;
    QToolButton* m_resetChart = nullptr;

    QGroupBox* m_skinBox = nullptr;
    std::map<programsettings::Picture, PictureRow> m_pictures;
    QCheckBox* m_compressed = nullptr;
    QCheckBox* m_extraMatches = nullptr;
    QLabel* m_dateLabel = nullptr;
    QComboBox* m_dateFormat = nullptr;
    QLabel* m_websiteLabel = nullptr;
    QLineEdit* m_website = nullptr;
    QPushButton* m_styleSheet = nullptr;
    QPushButton* m_clubs = nullptr;
    QPushButton* m_eventKinds = nullptr;
    QVBoxLayout* m_webColumn = nullptr;
};
