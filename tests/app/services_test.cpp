/*
 * Checks how addresses and message texts are converted, and runs the real message boxes and the
 * notice window. A message box blocks its caller until it is answered, so the test schedules the
 * answer first, then asks, and afterwards compares what was recorded in a SeenBox. The notice
 * needs no answer: the test looks at its window at once and then waits for it to disappear.
 */
#include "common/noticewindow.h"
#include "common/qtservices.h"
#include "common/qtservicesdialog.h"

#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(QtShell, AddressesAndFilesAreToldApart)
{
    struct Case {
        const char* given;
        const char* scheme;
    };
    // "C:\Data" is the tricky case: read as a plain URL, the part before the colon would be a
    // scheme named "c". Names without a scheme must come out as files.
    const Case cases[] = {
        {"https://www.korvel.nl/tabulon", "https"},
        {"http://club.example/", "http"},
        {"mailto:secretaris@club.example", "mailto"},
        {"file:///tmp/report.html", "file"},
        {"C:\\Data\\Tabulon\\teams\\ajax.gif", "file"},  // a drive letter is no scheme
        {"/home/user/report.html", "file"},
        {"teams\\ajax.gif", "file"},
    };
    for (const Case& c : cases) {
        const QUrl url = shellUrl(QString::fromLatin1(c.given));
        EXPECT_TRUE(url.isValid()) << c.given;
        EXPECT_EQ(url.scheme(), QString::fromLatin1(c.scheme)) << c.given;
    }
    EXPECT_EQ(shellUrl(QStringLiteral("https://a.example/x?y=1")).toString(), QStringLiteral("https://a.example/x?y=1"));
    // "\" is a folder separator and a relative path is taken against the current folder.
    EXPECT_EQ(shellUrl(QStringLiteral("teams\\ajax.gif")).toLocalFile(), QDir::current().filePath(QStringLiteral("teams/ajax.gif")));
    // Blank text gives an invalid URL rather than the current folder.
    EXPECT_FALSE(shellUrl(QStringLiteral("  ")).isValid());
}

TEST(QtShell, MessageLinesBreakAtCarriageReturns)
{
    // "\r\n" counts as one break, so the text gives four lines, not five with an empty one.
    EXPECT_EQ(messageLines(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}

namespace {
// If no box comes up the fields keep these empty values, and the comparisons in the test fail.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
};

// Answers the next message box by pressing Enter (its default button), recording what it shows.
void answerNextBoxWithEnter(SeenBox& seen)
{
    // The timer fires once an event loop runs, which is the box's own loop while the test is
    // blocked in the call. So this must be scheduled before the question is asked, and `seen` must
    // outlive it.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Yes and No are recognised by their role and not by their caption, which may be
        // translated.
        if (QAbstractButton* b = box->defaultButton())
            seen.defaultButton = box->button(QMessageBox::Yes) == b ? QStringLiteral("Yes")
                               : box->button(QMessageBox::No) == b  ? QStringLiteral("No")
                                                                    : b->text();
        // Pictures are saved when the variable names a folder, for example as box-Delete.png. This
        // has to come before the key press, which closes the box.
        if (const QString dir = qEnvironmentVariable("TABULON_SCREENSHOTS"); !dir.isEmpty())
            box->grab().save(QDir(dir).filePath(QStringLiteral("box-%1.png").arg(box->windowTitle())));
        QTest::keyClick(box, Qt::Key_Return);
    });
}
}  // namespace

TEST(QtPrompter, QuestionsHaveYesOrNoAsTheirDefault)
{
    QtPrompter prompter;
    SeenBox seen;
    answerNextBoxWithEnter(seen);
    EXPECT_TRUE(prompter.ask(QStringLiteral("Delete league?\rAll its matches go."), QStringLiteral("Delete")));
    EXPECT_EQ(seen.title, QStringLiteral("Delete"));
    EXPECT_EQ(seen.text, QStringLiteral("Delete league?\nAll its matches go."));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Yes"));

    SeenBox seenNo;
    answerNextBoxWithEnter(seenNo);
    // The last argument makes No the default, so the same Enter that gave true above gives false
    // here.
    EXPECT_FALSE(prompter.question(QStringLiteral("Are you sure?"), QStringLiteral("Delete all players"),
                                   Prompter::Icon::Exclamation, true));
    EXPECT_EQ(seenNo.icon, QMessageBox::Warning);
    EXPECT_EQ(seenNo.defaultButton, QStringLiteral("No"));
}

TEST(QtPrompter, MessagesShowTitleAndIcon)
{
    QtPrompter prompter;
    SeenBox seen;
    answerNextBoxWithEnter(seen);
    prompter.message(QStringLiteral("The path is too long.\rChoose another folder."), QStringLiteral("Error"), Prompter::Icon::Stop);
    EXPECT_EQ(seen.title, QStringLiteral("Error"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("The path is too long.\nChoose another folder."));
}

TEST(QtPrompter, TheNoticePassesWithoutAnAnswer)
{
    QtPrompter prompter;
    prompter.notice(QStringLiteral("Cannot open or create output file"));  // returns at once
    NoticeWindow* w = NoticeWindow::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->text(), QStringLiteral("Cannot open or create output file"));
    if (const QString dir = qEnvironmentVariable("TABULON_SCREENSHOTS"); !dir.isEmpty())
        w->grab().save(QDir(dir).filePath(QStringLiteral("notice.png")));
    // No modal window is open, so the user can go on working while the notice shows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    prompter.notice(QStringLiteral("Cant open file..."));
    EXPECT_EQ(NoticeWindow::instance(), w);  // one notice window, the newest text
    EXPECT_EQ(w->text(), QStringLiteral("Cant open file..."));
    // `qWaitFor` keeps the event loop running, which timers need to fire; the extra 5 seconds are
    // slack for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isVisible(); }, NoticeWindow::kShowMilliseconds + 5000));
}
