#include "kalenderdialog.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char* const kMonths[12] = {"January", "February", "March", "April", "May", "June",
                                 "July", "August", "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"su", "mo", "tu", "we", "th", "fr", "sa"};
}

KalenderDialog::KalenderDialog(Database& db, const QDate& date, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, QStringLiteral("Calendar")));
    m_selected = date.isValid() ? date : db.today();

    auto* top = new QHBoxLayout;
    m_previous = new QToolButton(this);
    m_previous->setArrowType(Qt::LeftArrow);
    m_next = new QToolButton(this);
    m_next->setArrowType(Qt::RightArrow);
    m_months = new QComboBox(this);
    for (const char* m : kMonths)
        m_months->addItem(translate(db, QString::fromLatin1(m)));
    m_years = new QComboBox(this);
    for (int y = calendar::kFirstYear; y <= calendar::kLastYear; ++y)
        m_years->addItem(QString::number(y));
    top->addWidget(m_previous);
    top->addWidget(m_months, 1);
    top->addWidget(m_years);
    top->addWidget(m_next);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int c = 0; c < 7; ++c) {
        auto* l = new QLabel(translate(db, QString::fromLatin1(kWeekdays[c])), this);
        l->setAlignment(Qt::AlignCenter);
        setSettingsBackground(db, l, QStringLiteral("graphback1"));
        grid->addWidget(l, 0, c);
    }
    for (int n = 1; n <= 42; ++n) {
        auto* b = new QPushButton(this);
        b->setFixedSize(34, 26);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);  // Enter picks no day
        connect(b, &QPushButton::clicked, this, [this, n] { choose(n); });
        m_days[n - 1] = b;
        grid->addWidget(b, 1 + (n - 1) / 7, (n - 1) % 7);
    }

    m_label = new QLabel(datetext::longText(db, m_selected), this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMargin(3);
    setSettingsBackground(db, m_label, QStringLiteral("graphback1"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(m_label);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_previous, &QToolButton::clicked, this, &KalenderDialog::previousMonth);
    connect(m_next, &QToolButton::clicked, this, &KalenderDialog::nextMonth);
    connect(m_months, &QComboBox::currentIndexChanged, this, [this] { drawGrid(); });
    connect(m_years, &QComboBox::currentIndexChanged, this, [this] { drawGrid(); });

    // A date outside the lists' years shows the nearest month the lists hold.
    const int year = qBound(calendar::kFirstYear, m_selected.year(), calendar::kLastYear);
    const int month = m_selected.year() < calendar::kFirstYear ? 1
                    : m_selected.year() > calendar::kLastYear  ? 12
                                                               : m_selected.month();
    showMonth(month, year);
}

int KalenderDialog::shownMonth() const { return m_months->currentIndex() + 1; }
int KalenderDialog::shownYear() const { return calendar::kFirstYear + m_years->currentIndex(); }

void KalenderDialog::showMonth(int month, int year)
{
    {
        const QSignalBlocker b1(m_months);
        const QSignalBlocker b2(m_years);
        m_months->setCurrentIndex(month - 1);
        m_years->setCurrentIndex(year - calendar::kFirstYear);
    }
    drawGrid();
}

void KalenderDialog::drawGrid()
{
    const calendar::Grid g = calendar::grid(shownMonth(), shownYear(), m_selected);
    for (int i = 0; i < 42; ++i) {
        QPushButton* b = m_days[i];
        b->setText(QString::number(g[i].day));
        switch (g[i].kind) {
        case calendar::Cell::OtherMonth:
            b->setStyleSheet(QStringLiteral("color: rgb(128,128,128); font-weight: normal;"));
            break;
        case calendar::Cell::Selected:
            b->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
            break;
        case calendar::Cell::Day:
            b->setStyleSheet(QStringLiteral("color: rgb(0,0,0); font-weight: normal;"));
            break;
        }
    }
}

void KalenderDialog::previousMonth()
{
    const int m = shownMonth(), y = shownYear();
    if (m == 1) {
        if (y > calendar::kFirstYear)
            showMonth(12, y - 1);
    } else {
        showMonth(m - 1, y);
    }
}

void KalenderDialog::nextMonth()
{
    const int m = shownMonth(), y = shownYear();
    if (m == 12) {
        if (y < calendar::kLastYear)
            showMonth(1, y + 1);
    } else {
        showMonth(m + 1, y);
    }
}

void KalenderDialog::choose(int button)
{
    const int day = m_days[button - 1]->text().toInt();
    const QDate d = calendar::buttonDate(button, day, shownMonth(), shownYear());
    if (!d.isValid())
        return;
    if (d.year() >= calendar::kFirstYear && d.year() <= calendar::kLastYear)
        showMonth(d.month(), d.year());
    m_selected = d;
    m_label->setText(datetext::longText(m_db, d));
    m_result = m_label->text();
    accept();
}

void KalenderDialog::closeEvent(QCloseEvent* e)
{
    m_result.clear();
    BaseDialog::closeEvent(e);
}

QString kalender(Database& db, const QDate& date, QWidget* parent)
{
    KalenderDialog dlg(db, date, parent);
    dlg.exec();
    return dlg.result();
}
