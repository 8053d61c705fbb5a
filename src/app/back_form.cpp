#include "app/back_form.h"

#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "app/picture_install.h"
#include "app/title_screen.h"

namespace app {
namespace {

// The splash shown while the picture library is installed on the first run: the title's name on night blue
// with a gold frame.
QPixmap splashPicture() {
    QImage img(314, 162, QImage::Format_RGB32);
    img.fill(QColor(0x0F, 0x23, 0x40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC9, 0xA5, 0x4A), 2));
    p.drawRoundedRect(QRectF(6, 6, 302, 150), 10, 10);
    QFont f("Tahoma");
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 30, 314, 60), Qt::AlignCenter, "Zerbin");
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0xF3, 0xE9, 0xD2));
    p.drawText(QRect(0, 96, 314, 30), Qt::AlignCenter, "Preparing the pictures...");
    return QPixmap::fromImage(img);
}

}  // namespace

TBackForm::TBackForm() {
    setObjectName("TBackForm");
    setWindowTitle("Zerbin");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setLayoutDirection(Qt::LeftToRight);  // every screen is a child of the backdrop and inherits it
    for (const QKeySequence& k : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
             QKeySequence(Qt::ALT | Qt::Key_Enter)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, &TBackForm::toggleFullScreen);
    m_splash = new QLabel(this);
    m_splash->setObjectName("Image1");
    m_splash->resize(314, 162);  // its picture is drawn when a first run shows it
    m_splash->hide();
}

void TBackForm::setFullScreen(bool on) {
    QScreen* s = screen();
    if (on) {
        coverScreen();
        showFullScreen();
        // The screen may change its size (a new resolution, another monitor); the backdrop follows it.
        connect(s, &QScreen::geometryChanged, this, &TBackForm::coverScreen, Qt::UniqueConnection);
    } else {
        disconnect(s, &QScreen::geometryChanged, this, &TBackForm::coverScreen);
        const QRect area = s->availableGeometry();
        const QRect middle(area.center() - QPoint(400, 300), QSize(800, 600));
        // A window manager places a window when it is mapped: shown first at its default size, it would be placed
        // for that, then moved and resized, with the events of both on their way while the title starts.
        if (!isVisible()) setGeometry(middle);
        showNormal();
        setGeometry(middle);  // leaving full screen gives back the geometry from before it
    }
}

void TBackForm::coverScreen() { setGeometry(screen()->geometry()); }

void TBackForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void TBackForm::Timer1Timer() {
    if (!m_context) return;
    AppContext& c = *m_context;
    if (c.install && c.install->needed()) {
        if (m_splash->pixmap().isNull()) m_splash->setPixmap(splashPicture());
        m_splash->move(width() / 2 - m_splash->width() / 2, height() / 2 - m_splash->height() / 2);
        m_splash->show();
        m_splash->raise();
        setCursor(Qt::WaitCursor);
        repaint();
        c.install->copy();
        unsetCursor();
        m_splash->hide();
    }
    TitleScreen* intro = c.screen(7);
    TitleScreen* menu = c.screen(3);
    c.stack->showModal(intro, [this, &c, menu] {
        c.stack->showModal(menu, [this] {
            close();
            emit finished();
        });
    });
}

}  // namespace app
