#include "tabulonapplication.h"

#include <gtest/gtest.h>

// The tests of start-up run under the program's own application object.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TabulonApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    return RUN_ALL_TESTS();
}
