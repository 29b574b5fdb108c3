/*
 * Keeps a number and its label in step, and fits a photo into a label again whenever that label
 * changes size.
 */
#include "personcountwidget.h"

#include "base/translate.h"
#include "mainwindow/settings/personcounts.h"

#include <QHBoxLayout>
#include <QResizeEvent>

PersonCountWidget::PersonCountWidget(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_value(new QLabel(this))
{
    m_caption->setText(QStringLiteral("Number"));
    m_value->setObjectName(QStringLiteral("count"));
    m_value->setText(countText(0));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_caption);
    h->addWidget(m_value);
    h->addStretch();
}

void PersonCountWidget::setCount(int count)
{
    m_count = count;
    m_value->setText(countText(count));
}

void PersonCountWidget::setTexts(Database& db)
{
    m_caption->setText(translate(db, QStringLiteral("Number")));
}

PlayerPhotoWidget::PlayerPhotoWidget(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Without a minimum of its own, a QLabel asks for at least its pixmap's size, and the layout
    // could not shrink it again after a large photo.
    setMinimumSize(40, 48);
}

void PlayerPhotoWidget::showPhoto(const QString& path)
{
    m_path = path;
    // The unscaled picture is kept so that each resize scales from it and not from an already
    // reduced copy.
    m_original = QPixmap(path);
    rescale();
}

void PlayerPhotoWidget::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    rescale();
}

void PlayerPhotoWidget::rescale()
{
    // A path that gives no readable image leaves a null pixmap; the label is then emptied.
    if (m_original.isNull()) {
        clear();
        return;
    }
    setPixmap(m_original.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
