// The floor for start-up: an empty Qt window, built like the utility.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt Window"));
    window.resize(602, 375);
    window.show();
    return app.exec();
}
