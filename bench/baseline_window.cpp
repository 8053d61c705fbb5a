// The start-up baseline: a bare Qt program that opens an 800x600 window showing one JPEG, says "shown" on its
// standard output once the window has been painted, and quits. `bench/startup` times it beside the title.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// Tells the first paint of the window, then ends the program.
class ShownWindow final : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (m_told) return;
        m_told = true;
        std::puts("shown");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool m_told = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    ShownWindow window;
    window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
