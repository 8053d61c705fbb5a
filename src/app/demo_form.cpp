#include "app/demo_form.h"

#include "app/layout/demo_form_layout.h"
#include "content/app_dir.h"
#include "ui/error_report.h"

namespace app {

namespace L = layout::TDemoForm;

TDemoForm::TDemoForm(AppContext& context) : TitleScreen(context, 7) {
    makeBackground("S097");
    DemoPnl = new ui::VideoPanel(this, "DemoPnl", L::DemoPnl);
    DemoMP = context.media->createPlayer("DemoMP");
    DemoMP->setDisplay(DemoPnl);
    QObject::connect(DemoMP.get(), &media::Player::playEnded, this, [this] { ui::guarded([this] { DemoMPNotify(); }); });
    BackImg->onMouseMove = nullptr;
    BackImg->onClick = [this](ui::Control&) { Close(); };
    DemoPnl->onClick = [this](ui::Control&) { Close(); };
}

TDemoForm::~TDemoForm() { DemoMP->setDisplay(nullptr); }

void TDemoForm::FormShow() {
    // The intro touches neither the history nor the music.
    BackImg->lower();
    DemoMP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, 194).string()));
    // On a cold start the picture shows at once and the video starts as soon as the media backend can open
    // it, unless the intro was closed before that.
    const int visit = ++m_visit;
    context().media->whenReady(this, [this, visit] {
        if (visit != m_visit) return;
        ui::guarded([this] {
            DemoMP->open();
            DemoMP->play();
        });
    });
}

void TDemoForm::DemoMPNotify() {
    if (isOnTop()) Close();
}

void TDemoForm::FormClose() {
    // The opener shows the main menu once the intro has left the stack. The intro plays once a run: its mpv
    // handle goes too (another show makes a new one). A video start still waiting for the backend is dropped.
    ++m_visit;
    DemoMP->release();
}

void TDemoForm::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Space) {
        key = 0;
        Close();
    }
}

}  // namespace app
