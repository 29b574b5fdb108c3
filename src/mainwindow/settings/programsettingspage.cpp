/*
 * Builds the controls for the program-wide settings and ties each one to the functions of
 * `programsettings`, which do the reading and writing. The constructor creates the widgets, sets
 * their texts and, if the table is open, paints the colours; `refill` loads the remaining values.
 * A user's change is first stored, then shown on the page, and then announced by a signal where
 * other windows depend on it. Swatches and picture rows are kept in maps by field and by picture,
 * so that painting, translating and storing find the same widgets.
 */
#include "programsettingspage.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/leaguelists.h"
#include "mainwindow/settings/leaguesettingspage.h"
#include "mainwindow/settings/settingscolordialog.h"
#include "mainwindow/settings/settingspaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using programsettings::ColourSetting;
using programsettings::Picture;

namespace {

const QSize kPreviewSize(80, 48);

QString f(const char* name) { return QString::fromLatin1(name); }

// Gives the style sheet form of a colour, for example "rgb(255,0,0)" for pure red. Alpha is left
// out.
QString rgbText(const QColor& c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A swatch shows its colour as back colour, or as text colour on a white ground.
void paintSwatch(QPushButton* b, const QColor& c, bool textColour)
{
    const QString back = textColour ? QStringLiteral("white") : rgbText(c);
    const QString fore = textColour ? rgbText(c) : QStringLiteral("black");
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #666;"
                                    " padding: 2px 6px; }")
                         .arg(back, fore));
}

// These are English keys, which `setTexts` passes through `translate`; they are not put on the
// labels directly.
const char* pictureCaption(Picture p)
{
    switch (p) {
    case Picture::Logo: return "My clublogo";
    case Picture::Background: return "Background";
    case Picture::ArchiveBackground: return "Archive bg";
    case Picture::TabBackground: return "Tab bg";
    }
    return "";
}

}  // namespace

ProgramSettingsPage::ProgramSettingsPage(Database& db, QWidget* parent)
    : QWidget(parent), m_db(db), m_ownChooser(std::make_unique<QtColorChooser>()), m_chooser(m_ownChooser.get())
{
    // The widgets must exist before `setTexts` writes to them. The colours are read from
    // `initfile`, so they are painted only when that table is open; otherwise the swatches stay
    // unpainted until `showColours` or `refill` runs.
    build();
    setTexts();
    if (m_db.isOpen(QStringLiteral("initfile")))
        showColours();
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// ColorChooser type, which the header only declares.
ProgramSettingsPage::~ProgramSettingsPage() = default;

void ProgramSettingsPage::setColorChooser(ColorChooser* chooser)
{
    // Null brings back the page's own chooser. A chooser passed in is not owned by the page and
    // must stay alive as long as it is set.
    m_chooser = chooser ? chooser : m_ownChooser.get();
}

void ProgramSettingsPage::setStyleSheetEditor(std::function<void()> editor)
{
    // The previous editor is disconnected first; otherwise one click would run both the old and
    // the new one. Only connections with this page as receiver are removed, so other objects
    // listening to the signal keep theirs.
    disconnect(this, &ProgramSettingsPage::styleSheetRequested, this, nullptr);
    m_styleSheet->setEnabled(bool(editor));
    if (editor)
        connect(this, &ProgramSettingsPage::styleSheetRequested, this, std::move(editor));
}

void ProgramSettingsPage::build()
{
    // Colours.
    m_coloursBox = new QGroupBox(this);
    {
        auto* g = new QGridLayout(m_coloursBox);
        g->setSpacing(4);
        int i = 0;
        for (const ColourSetting& s : programsettings::colourSettings()) {
            auto* b = new QPushButton(this);
            b->setObjectName(f(s.field));
            b->setCursor(Qt::PointingHandCursor);
            // The lambda holds its own copy of the setting, so it does not depend on the loop
            // variable after the loop ends.
            connect(b, &QPushButton::clicked, this, [this, s] { pickColour(s); });
            m_swatches[f(s.field)] = b;
            // Fills the grid column by column, four to a column: index 5 goes to row 5 % 4 = 1,
            // column 5 / 4 = 1.
            g->addWidget(b, i % 4, i / 4);
            ++i;
        }
        m_resetColours = new QToolButton(this);
        m_resetColours->setObjectName(f("resetcolours"));
        m_resetColours->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
        connect(m_resetColours, &QToolButton::clicked, this, &ProgramSettingsPage::resetColours);
        // The eight swatches take columns 0 and 1, so the reset button gets column 2. A ninth
        // swatch would land on this same cell.
        g->addWidget(m_resetColours, 0, 2);
    }

    // The two chart and dialog colours.
    m_chartBox = new QGroupBox(this);
    {
        auto* h = new QHBoxLayout(m_chartBox);
        for (const ColourSetting& s : programsettings::chartColours()) {
            auto* b = new QPushButton(f(s.caption), this);  // "1" and "2" stay as they are
            b->setObjectName(f(s.field));
            b->setFixedWidth(36);
            connect(b, &QPushButton::clicked, this, [this, s] { pickColour(s); });
            m_swatches[f(s.field)] = b;
            h->addWidget(b);
        }
        m_resetChart = new QToolButton(this);
        m_resetChart->setObjectName(f("resetchart"));
        m_resetChart->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
        connect(m_resetChart, &QToolButton::clicked, this, &ProgramSettingsPage::resetChartColours);
        h->addWidget(m_resetChart);
        h->addStretch();
    }

    // Pictures: each a caption above its preview with its two buttons below, so that the four
    // stand side by side within the left column (the captions wrap where a language needs it).
    m_skinBox = new QGroupBox(this);
    {
        auto* g = new QGridLayout(m_skinBox);
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(3);
        int col = 0;
        for (Picture p : programsettings::kPictures) {
            PictureRow row;
            const QString field = programsettings::pictureField(p);
            row.caption = new QLabel(this);
            row.caption->setWordWrap(true);
            row.caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            row.preview = new QLabel(this);
            row.preview->setObjectName(QStringLiteral("preview_") + field);
            row.preview->setFixedSize(kPreviewSize);
            row.preview->setFrameShape(QFrame::Box);
            row.preview->setAlignment(Qt::AlignCenter);
            row.choose = new QToolButton(this);
            row.choose->setObjectName(QStringLiteral("choose_") + field);
            row.choose->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
            row.reset = new QToolButton(this);
            row.reset->setObjectName(QStringLiteral("default_") + field);
            row.reset->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
            connect(row.choose, &QToolButton::clicked, this, [this, p] { choosePicture(p); });
            connect(row.reset, &QToolButton::clicked, this, [this, p] { defaultPicture(p); });
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(4);
            buttons->addStretch();
            buttons->addWidget(row.choose);
            buttons->addWidget(row.reset);
            buttons->addStretch();
            g->addWidget(row.caption, 0, col);
            g->addWidget(row.preview, 1, col, Qt::AlignHCenter);
            g->addLayout(buttons, 2, col);
            g->setColumnStretch(col, 1);
            // The row holds only pointers to widgets owned by their Qt parents, so copying it into
            // the map is enough for `setTexts` and `showPicture` to reach them.
            m_pictures[p] = row;
            ++col;
        }
        m_compressed = new QCheckBox(this);
        m_compressed->setObjectName(f("buttontext"));
        // `clicked` is sent for a user's click but not for `setChecked`, so loading the page does
        // not write the value back. The test of m_loading guards the same rule.
        connect(m_compressed, &QCheckBox::clicked, this, [this](bool on) {
            if (m_loading)
                return;
            programsettings::store(m_db, f("buttontext"), on ? 1 : 0);
            emit layoutChanged();
        });
        // After the loop `col` is the number of pictures, so the check box spans the whole width
        // below them.
        g->addWidget(m_compressed, 3, 0, 1, col);
    }

    // Other switches.
    m_extraMatches = new QCheckBox(this);
    m_extraMatches->setObjectName(f("inclextmat"));
    connect(m_extraMatches, &QCheckBox::clicked, this, [this](bool on) {
        if (!m_loading)
            programsettings::store(m_db, f("inclextmat"), on ? 1 : 0);
    });
    m_dateLabel = new QLabel(this);
    m_dateFormat = new QComboBox(this);
    m_dateFormat->setObjectName(f("datumvorm"));
    // The formats are added in the order 1, 2, 3, so that a format's number is its index plus 1.
    // Both the handler below and `refill` count on this.
    for (int k = 1; k <= 3; ++k)
        m_dateFormat->addItem(datetext::name(k));  // shown as they are
    connect(m_dateFormat, &QComboBox::activated, this, [this](int index) {
        if (m_loading || index < 0)
            return;
        // The first entry has index 0 and is stored as 1. The signal follows the store, so that
        // receivers find the new format already in force.
        programsettings::storeDateFormat(m_db, index + 1);
        emit dateFormatChanged();
    });
    m_websiteLabel = new QLabel(this);
    m_website = new QLineEdit(this);
    m_website->setObjectName(f("mywebsite"));
    m_website->setMaxLength(100);
    // `editingFinished` also comes when the field merely loses the focus; comparing with the
    // stored text avoids a write when nothing was changed.
    connect(m_website, &QLineEdit::editingFinished, this, [this] {
        if (!m_loading && m_website->text() != programsettings::text(m_db, f("mywebsite")))
            programsettings::store(m_db, f("mywebsite"), m_website->text());
    });

    m_styleSheet = new QPushButton(this);
    m_styleSheet->setObjectName(f("stylesheet"));
    m_clubs = new QPushButton(this);
    m_clubs->setObjectName(f("clubinfo"));
    m_clubs->setToolTip(QStringLiteral("Clubinfo bewerken"));  // stays as it is in either language
    m_eventKinds = new QPushButton(this);
    m_eventKinds->setObjectName(f("matchdetails"));
    // These three buttons only pass their click on as a signal of the page; the work is done by
    // whoever is connected to it.
    connect(m_styleSheet, &QPushButton::clicked, this, &ProgramSettingsPage::styleSheetRequested);
    connect(m_clubs, &QPushButton::clicked, this, &ProgramSettingsPage::clubsRequested);
    connect(m_eventKinds, &QPushButton::clicked, this, &ProgramSettingsPage::eventKindsRequested);

    // Arrangement.
    auto* left = new QVBoxLayout;
    {
        auto* h = new QHBoxLayout;
        h->addWidget(m_coloursBox);
        h->addWidget(m_chartBox, 0, Qt::AlignTop);
        h->addStretch();
        left->addLayout(h);
    }
    left->addWidget(m_skinBox);
    left->addWidget(m_extraMatches);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(m_dateLabel);
        h->addWidget(m_dateFormat);
        h->addSpacing(12);
        h->addWidget(m_websiteLabel);
        h->addWidget(m_website, 1);
        left->addLayout(h);
    }
    {
        auto* h = new QHBoxLayout;
        h->addWidget(m_styleSheet);
        h->addWidget(m_clubs);
        h->addWidget(m_eventKinds);
        h->addStretch();
        left->addLayout(h);
    }
    left->addStretch();

    // The column starts empty and is kept as a member, so that `setWebSettings` can fill it later.
    // Its stretch of 1 against 0 gives it the spare width.
    m_webColumn = new QVBoxLayout;
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 0);
    top->addLayout(m_webColumn, 1);
}

void ProgramSettingsPage::setWebSettings(QWidget* page)
{
    // Null is ignored. The layout makes this page the parent of the added widget, which is then
    // deleted along with it. A second call adds another widget below the first and does not
    // replace it.
    if (page)
        m_webColumn->addWidget(page);
}

void ProgramSettingsPage::setTexts()
{
    const auto tr = [this](const char* key) { return translate(m_db, QString::fromLatin1(key)); };
    m_coloursBox->setTitle(tr("Colors"));
    m_resetColours->setToolTip(tr("Reset colors"));
    for (const ColourSetting& s : programsettings::colourSettings())
        m_swatches[f(s.field)]->setText(tr(s.caption));
    m_chartBox->setTitle(tr("Backcolors"));
    m_skinBox->setTitle(tr("Skin"));
    for (auto& [p, row] : m_pictures) {
        row.caption->setText(tr(pictureCaption(p)));
        // The two buttons of the tab background get no tool tips; those of the other three
        // pictures do.
        if (p != Picture::TabBackground) {
            row.choose->setToolTip(tr("Choose image"));
            row.reset->setToolTip(tr("Default image"));
        }
    }
    m_styleSheet->setText(tr("Style Sheet"));
    m_clubs->setText(tr("Clubinfo"));
    m_eventKinds->setText(tr("Match details"));
    m_compressed->setText(tr("Compressed window"));
    m_extraMatches->setText(tr("Include extra matches in statistics (general)"));
    m_websiteLabel->setText(tr("Website"));
    m_dateLabel->setText(tr("Date format"));
    // The default picture's tool tip follows the language as well.
    if (m_db.isOpen(QStringLiteral("initfile")))
        for (Picture p : programsettings::kPictures)
            if (programsettings::ownPicture(m_db, p).isEmpty())
                showPicture(p, false);
}

void ProgramSettingsPage::showColours()
{
    // Both lists are function-level statics returned by reference, so taking their addresses is
    // valid. Each field needs its button in m_swatches, which `build` has put there.
    for (const QList<ColourSetting>* list : {&programsettings::colourSettings(), &programsettings::chartColours()})
        for (const ColourSetting& s : *list)
            paintSwatch(m_swatches[f(s.field)], programsettings::colour(m_db, f(s.field)), s.textColour);
}

void ProgramSettingsPage::refill()
{
    m_db.programRow();
    paintSisterTabs(m_db, this);
    // While this is set, the handlers of the check boxes, the date list and the web site field
    // store nothing. It must be cleared again at the end, or later edits would be lost.
    m_loading = true;
    const int datumvorm = programsettings::integer(m_db, f("datumvorm"));
    // Format 2 selects index 1. A number outside 1..3 selects nothing (-1), so the list does not
    // show a format that is not stored.
    m_dateFormat->setCurrentIndex(datumvorm >= 1 && datumvorm <= 3 ? datumvorm - 1 : -1);
    for (Picture p : programsettings::kPictures)
        showPicture(p, false);
    m_compressed->setChecked(programsettings::integer(m_db, f("buttontext")) == 1);
    m_extraMatches->setChecked(programsettings::integer(m_db, f("inclextmat")) == 1);
    m_website->setText(programsettings::text(m_db, f("mywebsite")));
    showColours();
    m_loading = false;
}

void ProgramSettingsPage::pickColour(const ColourSetting& s)
{
    const QString field = f(s.field);
    // The chart buttons have just "1" and "2" as captions, which would say little as a dialog
    // title, so both use "Backcolors".
    const bool chart = field.startsWith(QLatin1String("graphback"));
    const QString title = translate(m_db, chart ? f("Backcolors") : f(s.caption));
    const QColor chosen = m_chooser->choose(programsettings::colour(m_db, field), title);
    // An invalid colour means that no choice was made; the stored colour and the swatch then stay
    // as they were.
    if (!chosen.isValid())
        return;
    programsettings::storeColour(m_db, field, chosen);
    paintSwatch(m_swatches[field], chosen, s.textColour);
    colourChanged(field);
}

void ProgramSettingsPage::colourChanged(const QString& field)
{
    // Only these two fields have an effect outside their own swatch. For any other field the
    // function does nothing.
    if (field == QLatin1String("kleurkop"))
        emit headerColourChanged();
    if (field == QLatin1String("kleurperio")) {
        paintSisterTabs(m_db, this);
        emit periodColourChanged();
    }
}

void ProgramSettingsPage::resetColours()
{
    // Without a prompter the question cannot be asked, and then nothing is reset.
    if (!m_db.prompter || !m_db.prompter->ask(translate(m_db, f("Are you sure?")), translate(m_db, f("Reset colors")), false))
        return;
    programsettings::resetColours(m_db, programsettings::colourSettings());
    showColours();
    // The reset writes the fields directly and sends no signals, so the two colours that others
    // depend on are announced here, even if their values were already the reset ones.
    colourChanged(f("kleurkop"));
    colourChanged(f("kleurperio"));
}

void ProgramSettingsPage::resetChartColours()
{
    if (!m_db.prompter || !m_db.prompter->ask(translate(m_db, f("Are you sure?")), translate(m_db, f("Reset colors")), false))
        return;
    // No `colourChanged` follows, as neither of the two chart fields has a signal.
    programsettings::resetColours(m_db, programsettings::chartColours());
    showColours();
}

void ProgramSettingsPage::showPicture(Picture p, bool chosen)
{
    const PictureRow& row = m_pictures[p];
    const QString own = programsettings::ownPicture(m_db, p);
    const QString shown = own.isEmpty() ? programsettings::shownPicture(m_db, p) : own;
    QPixmap pix(shown);
    // A file that cannot be loaded gives a null pixmap and an empty preview. Otherwise the picture
    // is fitted into 78 x 46, which leaves a pixel on each side for the frame: one of 200 x 100
    // becomes 78 x 39.
    if (!pix.isNull())
        pix = pix.scaled(kPreviewSize - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    row.preview->setPixmap(pix);
    // The tool tip tells where the picture comes from: "(default)" without an own picture, the
    // result of `lowerFileName` just after a choice, and the stored text when the page is loaded.
    if (own.isEmpty())
        row.preview->setToolTip(QLatin1Char('(') + translate(m_db, f("default")) + QLatin1Char(')'));
    else if (chosen)
        row.preview->setToolTip(settingspaths::lowerFileName(own));
    else
        row.preview->setToolTip(programsettings::text(m_db, programsettings::pictureField(p)));
}

void ProgramSettingsPage::choosePicture(Picture p)
{
    // Both a cancelled dialog and a path that is too long end here; nothing was stored, so preview
    // and signals are left alone.
    if (programsettings::choosePicture(m_db, p) != programsettings::PictureResult::Stored)
        return;
    showPicture(p, true);
    pictureChanged(p);
}

void ProgramSettingsPage::defaultPicture(Picture p)
{
    // The field is emptied first, because `showPicture` and `pictureChanged` both read it again to
    // find the picture.
    programsettings::defaultPicture(m_db, p);
    showPicture(p, false);
    pictureChanged(p);
}

void ProgramSettingsPage::pictureChanged(Picture p)
{
    switch (p) {
    case Picture::Logo:
        // This signal carries the own picture, which may be empty, while the tab background below
        // sends the picture to show, with the program's default already filled in.
        emit bannerChanged(programsettings::ownPicture(m_db, p));
        break;
    case Picture::Background:
    case Picture::ArchiveBackground:
        // Only the background now in use is announced. With bArchief true, a new ArchiveBackground
        // gives true == true and sends the signal, while a new Background gives false == true and
        // is only stored.
        if ((p == Picture::ArchiveBackground) == m_db.bArchief)
            emit windowBackgroundChanged(leaguelists::backgroundPicture(m_db));
        break;
    case Picture::TabBackground:
        emit pageBackgroundChanged(programsettings::shownPicture(m_db, p));
        break;
    }
}
