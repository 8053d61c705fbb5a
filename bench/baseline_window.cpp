// The start-up baseline: a bare Qt program that opens an 800x600 window showing one JPEG and quits once it has
// been painted. `bench/startup` times it beside the title.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QLabel window;
    window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);  // after the first paint has been queued and run
    return app.exec();
}
