#include <QApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>

// Shared main of every test program: widget tests need a QApplication, logic tests don't mind one.
// The tests read their fixtures from ../shared beside the checkout; without it nothing runs.
int main(int argc, char** argv)
{
    if (!QFileInfo(QStringLiteral(TABULON_FIXTURES)).isDir()) {
        std::fprintf(stderr, "The tests need their fixtures in %s (../shared beside the checkout), which is missing.\n",
                     TABULON_FIXTURES);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
