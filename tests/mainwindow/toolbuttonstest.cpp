// The toolbar's pictures: a disabled button looks disabled.
#include "mainwindow/mainwindow.h"
#include "testdb.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using C = MainWindow::Command;

// How much a button's picture stands out from the button's face: the mean difference of grey
// levels from the face colour (taken at the corner) over the picture's pixels, 0 to 255.
double contrast(const QImage& img, const QImage& mask)
{
    const int face = qGray(img.pixel(0, 0));
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (std::abs(qGray(mask.pixel(x, y)) - qGray(mask.pixel(0, 0))) >= 8) {
                sum += std::abs(qGray(img.pixel(x, y)) - face);
                ++n;
            }
    return n ? sum / n : 0;
}

TEST(ToolButtons, DisabledPicturesLookDisabled)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV"});
    t.db.competities().goTop();
    MainWindow w(t.db);
    w.show();
    QApplication::processEvents();
    for (C c : {C::NewLeague, C::DeleteLeague, C::Html, C::Ftp, C::ExportFileByFtp, C::ImportExportfileByFtp,
                C::OrderLeagues, C::Schedule, C::SearchMatches, C::Archive, C::SelectLanguage}) {
        QToolButton* b = w.toolButton(c);
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->objectName().toStdString());
        w.setCommand(c, {});
        ASSERT_FALSE(b->isEnabled());
        const QImage off = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        w.setCommand(c, [] {});
        ASSERT_TRUE(b->isEnabled());
        const QImage on = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Measured where the enabled picture shows.
        const double enabled = contrast(on, on);
        const double disabled = contrast(off, on);
        // Faded to well under half (the style's own disabled pictures kept about 60%).
        EXPECT_LT(disabled, enabled / 2) << enabled << " " << disabled;
    }
}

}  // namespace
