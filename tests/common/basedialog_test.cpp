#include "commonfixture.h"

#include "common/basedialog.h"

#include <QApplication>
#include <QTimer>

namespace {

class BaseDialogTest : public CommonTest {};

// A step that hides the running dialog and shows it again (as an upload does) ends the dialog's
// modal loop; the dialog runs on modally until it is really closed, with that close's result.
TEST_F(BaseDialogTest, HiddenAndShownAgainItStaysModalUntilClosed)
{
    BaseDialog d(db);
    bool modalAfterHideShow = false;
    int loops = 0;
    QTimer::singleShot(0, [&] {
        ++loops;
        d.hide();
        d.show();
        QTimer::singleShot(0, [&] {
            modalAfterHideShow = QApplication::activeModalWidget() == &d && d.isVisible();
            d.accept();
        });
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(modalAfterHideShow);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(BaseDialogTest, AClosedDialogReturnsAtOnce)
{
    BaseDialog d(db);
    QTimer::singleShot(0, [&] { d.reject(); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
