/*
 * Creates the application object, registers the built-in resources, then runs the program.
 */
#include "startup.h"
#include "tabulonapplication.h"

int main(int argc, char** argv)
{
    TabulonApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    return runProgram(app);
}
