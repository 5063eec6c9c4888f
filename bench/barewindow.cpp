// The reference of the start-up benchmark: a bare Qt main window, shown at once.
//   barewindow TITLE
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(application.arguments().value(1));
    window.show();
    return application.exec();
}
