/*
 * Declares five widgets that show and edit one match: its report text, line-up, media files,
 * earlier meetings and poster. Each page takes the database and the match by reference in its
 * constructor, and whatever it keeps as a reference member has to outlive it. LineupPage and
 * MediaPage hold rows of the logic headers next to the grid that shows them, while PosterPage
 * converts between its widgets and poster::Options with options() and setOptions(). The line-up,
 * media and history pages are brought up to date through activate(), which is separate from
 * construction. The public getters lend out the pages' own widgets.
 */
#pragma once
// The pages "Matchreport", "Line-up", "Media", "History" and "Poster" of the match-detail window.
// Each shows and edits; the logic is in lineup.h, matchmedia.h, headtohead.h and poster.h.
#include "matchdetail/headtohead.h"
#include "matchdetail/lineup.h"
#include "matchdetail/matchdetail.h"
#include "matchdetail/matchmedia.h"
#include "matchdetail/poster.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

// Forward declarations are enough here because the classes appear as pointers or references. The
// one owner among them, the std::unique_ptr of PosterPage, needs the full type where it is
// destroyed.
class Database;
class ColorChooser;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QPushButton;

// The pictures the pages share with the window's header.
struct MatchPictures {
    QString shirt1, shirt2;  // shirt, else logo, else the empty picture
    QString logo1, logo2;    // logo, else the empty picture
    QString kindG, kindH;    // pictures of the kinds G and H
};

class ReportPage : public QWidget {
    Q_OBJECT
public:
    ReportPage(Database& db, const matchdetail::Match& m, QWidget* parent = nullptr);
    QPlainTextEdit* editor() const { return m_text; }
    // The index is not checked: k must be 0 to 8, and a negative k turns into a huge size_t.
    QToolButton* markupButton(int k) const { return m_markup[size_t(k)]; }
    QToolButton* globeButton() const { return m_globe; }
    void store();

protected:
    // Qt calls this just for objects on which the page was installed as event filter; returning
    // true keeps the event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Database& m_db;
    const matchdetail::Match& m_match;
    QPlainTextEdit* m_text = nullptr;
    std::array<QToolButton*, 9> m_markup{};
    QToolButton* m_globe = nullptr;
};

class LineupPage : public QWidget {
    Q_OBJECT
public:
    LineupPage(Database& db, const matchdetail::Match& m, QWidget* parent = nullptr);
    void activate();
    // The events page chose its filter: this page's box follows (the list at the next activation).
    void setActivity(int index);
    int side() const;

    QComboBox* teamBox() const { return m_team; }
    QComboBox* activityBox() const { return m_activity; }
    QListWidget* availableList() const { return m_list; }
    QLabel* counter() const { return m_counter; }
    QTableWidget* grid() const { return m_grid; }
    QToolButton* inButton() const { return m_in; }
    QToolButton* allInButton() const { return m_allIn; }
    QToolButton* outButton() const { return m_out; }
    QToolButton* allOutButton() const { return m_allOut; }

signals:
    // The outward half of the filter exchange: the index leaves through this signal and comes in
    // through setActivity().
    void activityChosen(int index);

private:
    matchdetail::Activity activity() const;
    void rebuildList();
    void refreshGrid();
    void updateCounter();
    void addSelected();
    void addAll();
    void removeCurrent();
    void removeAll();

    Database& m_db;
    const matchdetail::Match& m_match;
    QComboBox* m_team = nullptr;
    QComboBox* m_activity = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_counter = nullptr;
    QTableWidget* m_grid = nullptr;
    QToolButton *m_in = nullptr, *m_allIn = nullptr, *m_out = nullptr, *m_allOut = nullptr;
    std::vector<lineup::Row> m_rows;
    bool m_filling = false;
};

class MediaPage : public QWidget {
    Q_OBJECT
public:
    MediaPage(Database& db, const matchdetail::Match& m, QWidget* parent = nullptr);
    void activate();

    QTableWidget* grid() const { return m_grid; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QCheckBox* fitBox() const { return m_fit; }
    QLabel* notFound() const { return m_notFound; }
    QLabel* display() const { return m_display; }
    void addFile();
    void deleteFile();
    void openCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void refresh(int currentRec = 0);
    void showCurrent();

    Database& m_db;
    const matchdetail::Match& m_match;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QCheckBox* m_fit = nullptr;
    QLabel* m_notFound = nullptr;
    QScrollArea* m_frame = nullptr;
    QLabel* m_display = nullptr;
    std::vector<matchmedia::Row> m_rows;
    QString m_file;
    bool m_filling = false;
};

class HistoryPage : public QWidget {
    Q_OBJECT
public:
    // h and pictures are kept as references, so the caller must keep both alive as long as the
    // page. The match has no member here and is at hand in the constructor alone.
    HistoryPage(Database& db, const matchdetail::Match& m, const headtohead::History& h, const MatchPictures& pictures,
                QWidget* parent = nullptr);
    void activate();
    QTableWidget* meetings() const { return m_meetings; }
    QTableWidget* events() const { return m_events; }
    // The figure shown in a row ("No. of matches", "Wins", ...) for side 0 or 1.
    QString figure(const char* key, int side) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEvents();

    Database& m_db;
    const headtohead::History& m_history;
    const MatchPictures& m_pictures;
    QTableWidget* m_meetings = nullptr;
    QTableWidget* m_events = nullptr;
    // Maps the key of a figure to its two labels, index 0 and 1 being the side that figure()
    // takes.
    QHash<QString, std::array<QLabel*, 2>> m_figures;
};

class PosterPage : public QWidget {
    Q_OBJECT
public:
    PosterPage(Database& db, const matchdetail::Match& m, const MatchPictures& pictures, QWidget* parent = nullptr);
    // Declared here and defined in the source file, because destroying m_ownChooser needs the
    // complete ColorChooser, which is only forward-declared in this header.
    ~PosterPage() override;
    // Borrows the chooser: the page does not take ownership, and m_ownChooser stays as it is. The
    // passed object must live as long as the page may use it.
    void setColorChooser(ColorChooser* chooser) { m_chooser = chooser; }

    poster::Options options() const;
    void setOptions(const poster::Options& o);
    // The match as the poster shows it: the location lines of this page.
    poster::MatchText matchText() const;

    // k is 0 to 2, unchecked, in the order of poster::MatchText::location.
    QLineEdit* locationLine(int k) const { return m_location[size_t(k)]; }
    QPushButton* colourButton(poster::Element e) const { return m_colourButtons[size_t(e)]; }
    QToolButton* makeButton() const { return m_make; }
    QToolButton* browserButton() const { return m_browser; }
    QToolButton* saveButton() const { return m_save; }
    QToolButton* undoButton() const { return m_undo; }
    int printhtml = 0;

private:
    void write(int mode);
    void pickColour(poster::Element e);
    void paintColour(poster::Element e);

    Database& m_db;
    const matchdetail::Match& m_match;
    std::unique_ptr<ColorChooser> m_ownChooser;
    ColorChooser* m_chooser = nullptr;
    // This array and the three below are indexed by poster::Element, not by the line order of the
    // settings file. The colours start at 0, which is black.
    std::array<int, poster::kElements> m_colours{};
    std::array<QPushButton*, poster::kElements> m_colourButtons{};
    std::array<QSpinBox*, poster::kElements> m_sizes{};
    // The entry without a box stays null, so a loop over all six elements has to test the pointer
    // before using it.
    std::array<QCheckBox*, poster::kElements> m_show{};  // Teams: none
    QCheckBox* m_logoHome = nullptr;
    QCheckBox* m_logoAway = nullptr;
    QCheckBox* m_labelDate = nullptr;
    QCheckBox* m_labelStarttime = nullptr;
    std::array<QLineEdit*, 3> m_location{};
    QToolButton *m_make = nullptr, *m_browser = nullptr, *m_save = nullptr, *m_undo = nullptr;
};
