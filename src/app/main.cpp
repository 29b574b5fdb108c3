#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral(":: Korvel Tabulon ::"));
    w.resize(928, 556);
    w.show();
    return app.exec();
}
