#include "takeoverdialog.h"

#include "base/services.h"
#include "base/translate.h"
#include "common/updatecheck.h"
#include "data/database.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString counterText(int n)
{
    return n < 0 ? QStringLiteral("-") : QString::number(n);
}

}  // namespace

TakeoverDialog::TakeoverDialog(Database& db, const QString& folder, QWidget* parent)
    : QDialog(parent), m_db(db), m_folder(folder)
{
    auto tr = [&](const char* key) { return translate(db, QString::fromLatin1(key)); };
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Conversion"));

    m_folderLabel = new QLabel(this);
    m_folderLabel->setFrameShape(QFrame::StyledPanel);
    m_folderLabel->setMinimumWidth(320);
    m_folderButton = new QToolButton(this);
    m_folderButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_folderButton->setIconSize(QSize(24, 24));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(m_folderButton);

    auto* grid = new QGridLayout;
    const char* heads[3] = {"Found", "Processed", "Errors"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(tr(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, c + 1);
    }
    const QString captions[3] = {tr("Settings files") + QStringLiteral(" (.ini)"), tr("Leagues"), tr("Database tables")};
    for (int r = 0; r < 3; ++r) {
        m_kinds[r] = new QCheckBox(captions[r], this);
        m_kinds[r]->setChecked(true);
        grid->addWidget(m_kinds[r], r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            m_counters[r][c] = new QLabel(QStringLiteral("-"), this);
            m_counters[r][c]->setAlignment(Qt::AlignCenter);
            m_counters[r][c]->setMinimumWidth(70);
            grid->addWidget(m_counters[r][c], r + 1, c + 1);
        }
    }

    m_ok = new QToolButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ok->setIconSize(QSize(24, 24));
    m_ok->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addWidget(m_ok, 0, Qt::AlignRight);

    connect(m_folderButton, &QToolButton::clicked, this, &TakeoverDialog::chooseFolder);
    connect(m_ok, &QToolButton::clicked, this, &TakeoverDialog::takeOver);

    // The old lists are read in the current league's place.
    takeover::closeLeagueTable(db);
    m_folderLabel->setText(m_folder.toLower());
    recount();

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TakeoverDialog::recount()
{
    if (!takeover::count(m_db, m_folder, m_counts)) {
        m_ok->setEnabled(false);
        return;
    }
    showCounts();
    m_ok->setEnabled(takeover::anythingFound(m_counts));
}

void TakeoverDialog::showCounts()
{
    const int values[3][3] = {{m_counts.settingsFound, m_counts.settingsDone, -1},
                              {m_counts.leaguesFound, m_counts.leaguesDone, m_counts.leaguesErrors},
                              {m_counts.tablesFound, m_counts.tablesDone, -1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_counters[r][c]->setText(counterText(values[r][c]));
}

void TakeoverDialog::setFolder(const QString& folder)
{
    m_folder = folder;
    if (!m_folder.endsWith(QLatin1Char('/')) && !m_folder.endsWith(QLatin1Char('\\')))
        m_folder += QLatin1Char('/');
    m_folderLabel->setText(m_folder.toLower());
    recount();
}

void TakeoverDialog::chooseFolder()
{
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->folder(translate(m_db, QStringLiteral("Conversion")), takeover::localFolder(m_folder));
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void TakeoverDialog::takeOver()
{
    takeover::Kinds kinds;
    kinds.settings = m_kinds[Settings]->isChecked();
    kinds.leagues = m_kinds[Leagues]->isChecked();
    kinds.tables = m_kinds[Tables]->isChecked();
    m_ok->setEnabled(false);
    takeover::run(m_db, m_folder, kinds, m_counts, [this] {
        showCounts();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    showCounts();
    if (m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("Done")), QString(), Prompter::Icon::None);
    accept();
}

void TakeoverDialog::done(int r)
{
    takeover::restoreLists(m_db);
    QDialog::done(r);
}

void conversie(Database& db, const QString& folder, QWidget* parent)
{
    TakeoverDialog dlg(db, folder, parent);
    dlg.exec();
}

void offerTakeover(Database& db, QWidget* parent)
{
    olderEditionOffer(db, [&](const QString& folder) { conversie(db, folder, parent); });
}
