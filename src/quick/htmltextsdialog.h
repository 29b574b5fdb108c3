#pragma once
// The editors of the style sheet (`stylesheet`) and of the user's HTML fragments
// (`htmlcodes`): a resizable window with one text box, which takes the Tab key as text, and a
// "Save" button. Closing without saving asks whether a changed text is to be stored.
#include "common/basedialog.h"

class QPlainTextEdit;
class QPushButton;

// The common part of both editors: the text box over a button row, the stored field it edits,
// and the closing question.
class HtmlTextDialog : public BaseDialog {
    Q_OBJECT
public:
    QPlainTextEdit* textBox() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }
    // The text of the box as it is stored (lines ending CR LF).
    QString text() const;
    void setText(const QString& text);

    // "Save": stores the box's text and closes the window (it stays open when the text is
    // refused).
    void save();
    // Closing by the close box or Escape: asks when the box differs from the stored field; Yes
    // stores it first.
    void reject() override;

protected:
    HtmlTextDialog(Database& db, const QString& field, QWidget* parent);
    // The question and its title key for a changed text.
    virtual QString changedQuestion() const = 0;
    // Lays the buttons below the text box: "Save" in the middle; `y` is their top.
    virtual void placeButtons(int y);
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    QString m_field;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_save = nullptr;
    bool m_centred = false;
};

// The style-sheet editor: "Save", "Import" (a .css or .txt file into the box) and "Export" (the
// stored style sheet as a file, proposed as Korvel.css in the export folder).
class StylesheetDialog : public HtmlTextDialog {
    Q_OBJECT
public:
    explicit StylesheetDialog(Database& db, QWidget* parent = nullptr);
    QPushButton* importButton() const { return m_import; }
    QPushButton* exportButton() const { return m_export; }
    void importSheet();
    void exportSheet();

protected:
    QString changedQuestion() const override;
    void placeButtons(int y) override;

private:
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
};

// The fragment editor for fragment `what`: 1 "HTML ahead", 2 "HTML between 2 tables", 3 "HTML
// after".
class HtmlcodesDialog : public HtmlTextDialog {
    Q_OBJECT
public:
    HtmlcodesDialog(Database& db, int what, QWidget* parent = nullptr);
    int what() const { return m_what; }

protected:
    QString changedQuestion() const override;

private:
    int m_what = 1;
};

void stylesheet(Database& db, QWidget* parent = nullptr);
void htmlcodes(Database& db, int what, QWidget* parent = nullptr);
