/*
 * Edits one stored text field in a plain text box that is laid out by hand. The common dialog
 * loads the field when it is built, and both Save and the closing question write it back through
 * htmltexts::store, which can refuse; the window then stays open. Derived dialogs supply the field
 * name, the wording of the question and further buttons. Inside the box lines end in LF and
 * outside it in CR LF, and setText and text() convert between the two. Import changes only the
 * box, and export writes only what is stored.
 */
#include "htmltextsdialog.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "quick/htmltexts.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The resize rule of both editors: the text box 22 pixels narrower and 69 pixels lower than the
// window, the buttons 45 pixels above its bottom edge.
constexpr int kBoxNarrower = 22;
constexpr int kBoxLower = 69;
// In a window 480 high the box runs from 11 to 422 and the buttons start at 435, which leaves a
// gap of 13 pixels.
constexpr int kButtonsAboveBottom = 45;
// Half of the width taken off the box goes to each side, which centres it.
constexpr int kMargin = kBoxNarrower / 2;

}  // namespace

// --- The common part -----------------------------------------------------------------------

HtmlTextDialog::HtmlTextDialog(Database& db, const QString& field, QWidget* parent)
    : BaseDialog(db, parent), m_field(field)
{
    // CustomizeWindowHint switches the default title-bar parts off, so each wanted one is listed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    m_text = new QPlainTextEdit(this);
    m_text->setTabChangesFocus(false);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_save = new QPushButton(translate(db, u"Save"_s), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // them.
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &HtmlTextDialog::save);
    setText(htmltexts::stored(db, field));
    setMinimumSize(260, 160);
    resize(640, 480);
}

QString HtmlTextDialog::text() const
{
    // The raw text: the plain text would give a no-break space back as a blank. Its lines are
    // split by paragraph separators.
    QString t = m_text->document()->toRawText();
    // Separators stand between lines and not after the last, so two lines give "a\r\nb" without a
    // closing line end.
    t.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    return t;
}

void HtmlTextDialog::setText(const QString& text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // This also resets the box's undo history, so an imported text cannot be undone back to the
    // earlier one.
    m_text->setPlainText(t);
}

void HtmlTextDialog::save()
{
    // Closing goes through accept and not through reject, so the question about a changed text is
    // not asked here.
    if (htmltexts::store(m_db, m_field, text()))
        accept();
}

void HtmlTextDialog::reject()
{
    // The tests run in this order and stop early: an unchanged text is not asked about, and only a
    // Yes leads to store. After a No, or without a prompter, the window closes and the edit is
    // dropped.
    if (htmltexts::differs(htmltexts::stored(m_db, m_field), text()) && m_db.prompter &&
        m_db.prompter->ask(changedQuestion(), translate(m_db, u"Save"_s)) &&
        !htmltexts::store(m_db, m_field, text()))
        return;  // refused: the window stays open with its text
    BaseDialog::reject();
}

void HtmlTextDialog::placeButtons(int y)
{
    m_save->move((width() - m_save->width()) / 2, y);
}

void HtmlTextDialog::resizeEvent(QResizeEvent* e)
{
    BaseDialog::resizeEvent(e);
    // The minimum size of 260 by 160 keeps this positive: the box is then 238 by 91.
    m_text->setGeometry(kMargin, kMargin, width() - kBoxNarrower, height() - kBoxLower);
    placeButtons(height() - kButtonsAboveBottom);
}

void HtmlTextDialog::showEvent(QShowEvent* e)
{
    BaseDialog::showEvent(e);
    // Show events can come more than once; only the first one centres the window, so a place
    // chosen by the user is kept.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// --- Style sheet -----------------------------------------------------------------------------

StylesheetDialog::StylesheetDialog(Database& db, QWidget* parent)
    : HtmlTextDialog(db, htmltexts::styleSheetField(), parent)
{
    setWindowTitle(translate(db, u"Edit stylesheet"_s));
    m_import = new QPushButton(translate(db, u"Import"_s), this);
    m_export = new QPushButton(translate(db, u"Export"_s), this);
    for (QPushButton* b : {m_import, m_export})
        b->setAutoDefault(false);
    connect(m_import, &QPushButton::clicked, this, &StylesheetDialog::importSheet);
    connect(m_export, &QPushButton::clicked, this, &StylesheetDialog::exportSheet);
}

void StylesheetDialog::importSheet()
{
    if (!m_db.chooser)
        return;
    const QString path = m_db.chooser->openFile(translate(m_db, u"Import"_s), QString(), u"*.css *.txt"_s);
    if (path.isEmpty())
        return;
    // A file that cannot be read has already been reported, and the box keeps its text. Imported
    // text reaches the settings row only through Save or a Yes on closing.
    if (const auto content = htmltexts::importFile(m_db, path))
        setText(*content);
}

void StylesheetDialog::exportSheet()
{
    if (!m_db.chooser)
        return;
    const QString path = m_db.chooser->saveFile(u"Export bestand:"_s, htmltexts::exportProposal(m_db), u"*.css"_s);
    // The box is not consulted: edits that have not been saved are missing from the exported file.
    if (!path.isEmpty())
        htmltexts::exportSheet(m_db, path);
}

QString StylesheetDialog::changedQuestion() const
{
    return translate(m_db, u"The stylesheet has been changed."_s) + u'\n' + translate(m_db, u"Save it?"_s);
}

void StylesheetDialog::placeButtons(int y)
{
    HtmlTextDialog::placeButtons(y);
    // Both buttons are made after the common part is built, so a layout pass before that places
    // "Save" alone.
    if (!m_import)
        return;
    m_import->move(kMargin, y);
    m_export->move(width() - kMargin - m_export->width(), y);
}

// --- Fragments -------------------------------------------------------------------------------

HtmlcodesDialog::HtmlcodesDialog(Database& db, int what, QWidget* parent)
    : HtmlTextDialog(db, htmltexts::fragmentField(what), parent), m_what(what)
{
    setWindowTitle(translate(db, htmltexts::fragmentCaption(what)));
}

QString HtmlcodesDialog::changedQuestion() const
{
    return translate(m_db, u"Text has changed."_s) + u'\n' + translate(m_db, u"Save?"_s);
}

void stylesheet(Database& db, QWidget* parent)
{
    StylesheetDialog d(db, parent);
    d.exec();
}

void htmlcodes(Database& db, int what, QWidget* parent)
{
    // A number other than 1 to 3 has no field, so no editor is opened for it.
    if (htmltexts::fragmentField(what).isEmpty())
        return;
    HtmlcodesDialog d(db, what, parent);
    d.exec();
}
