#include "app/dialog_form.h"

#include <random>

#include "app/layout/dialog_form_layout.h"
#include "content/app_dir.h"

namespace app {

namespace L = layout::TDialogForm;

TDialogForm::TDialogForm(AppContext& context) : TitleScreen(context, 19, L::ClientRect.size()) {
    DialogImg = new ui::ImageControl(this, "DialogImg", L::DialogImg);
    DialogImg->onClick = [this](ui::Control&) { DialogImgClick(); };
    fillStrip(DialogImageList, "S040");
    // Named with its screen: the quizzes have effect players of the same name.
    EffectMP = context.media->createPlayer("TDialogForm.EffectMP");
}

TDialogForm::EffectGroup TDialogForm::effectGroup(int kind) {
    if (kind == 0 || (kind >= 4 && kind <= 6)) return {927, 8};
    if (kind >= 1 && kind <= 3) return {915, 12};
    return {0, 0};
}

void TDialogForm::FormShow() {
    // Neither the history nor the music: the dialog plays over the game's music.
    DialogImg->showFrame(DialogImageList, state().FeedbackKind);
    // The generator is the title's own, seeded once at start (and by drive scripts), so it is not reseeded here.
    const EffectGroup g = effectGroup(state().FeedbackKind);
    if (g.count > 0) {
        const int n = g.first + std::uniform_int_distribution<int>(0, g.count - 1)(context().random);
        EffectMP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, n).string()));
    }
    // A kind outside 0..6 plays the previous effect again (or fails to open when there was none).
    EffectMP->open();
    EffectMP->play();
}

void TDialogForm::FormClose() {
    // The effect plays on; the next show's open closes it.
}

QJsonObject TDialogForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["FeedbackKind"] = state().FeedbackKind;
    o["Effect"] = EffectMP->fileName();
    return o;
}

}  // namespace app
