/*
 * Lets the user set five text colours, screen transitions, music and the master volume, and set up
 * the printer. Each change takes effect as it is made, so OK and Esc merely close, while Cancel
 * puts back the snapshot that FormShow took. Which option of a radio pair is chosen is read from
 * which of its two marks holds a picture, and the click handlers keep that in step with the
 * application state. The form publishes itself in context.options while it lives.
 */
#include "app/options_form.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <cmath>

#include "app/layout/options_form_layout.h"
#include "app/settings.h"
#include "ui/accessibility.h"

namespace app {

namespace L = layout::TOptionsForm;

namespace {

constexpr QColor kGold{0xC9, 0xA5, 0x4A};
// Midpoint of the 0..255 scale that setVolumeAt maps the bar onto.
constexpr int kDefaultVolume = 127;

}  // namespace

TOptionsForm::TOptionsForm(AppContext& context) : TitleScreen(context, 23, L::ClientRect.size()) {
    makeBackground("S096");
    struct SwatchDef {
        const char* name;
        QRect where;
        QColor initial;
    };
    // The order matters: an entry's position is its index in m_swatches, which color() gets by
    // casting a TextColor, and fields() lists its names in the same order.
    const SwatchDef defs[5] = {{"MatnColorLbl", L::MatnColorLbl, Qt::black},
                               {"ListColorLbl", L::ListColorLbl, Qt::black},
                               {"ZerbinColorLbl", L::ZerbinColorLbl, Qt::black},
                               {"SharhColorLbl", L::SharhColorLbl, Qt::black},
                               {"MostalahColorLbl", L::MostalahColorLbl, Qt::red}};
    for (std::size_t i = 0; i < 5; ++i) {
        m_swatches[i].label = new ui::TextLabel(this, defs[i].name, defs[i].where, ui::kTahoma, 12);
        setColor(i, defs[i].initial);
        m_swatches[i].label->onClick = [this, i](ui::Control&) { swatchClick(i); };
    }

    Radio1Img = new ui::ImageControl(this, "Radio1Img", L::Radio1Img);
    Radio2Img = new ui::ImageControl(this, "Radio2Img", L::Radio2Img);
    Radio3Img = new ui::ImageControl(this, "Radio3Img", L::Radio3Img);
    Radio4Img = new ui::ImageControl(this, "Radio4Img", L::Radio4Img);
    const std::array<QRect, 4> labels{L::Radio1Lbl, L::Radio2Lbl, L::Radio3Lbl, L::Radio4Lbl};
    const std::array<ui::ImageControl*, 4> radios{Radio1Img, Radio2Img, Radio3Img, Radio4Img};
    for (int t = 1; t <= 4; ++t) {
        auto* label = new ui::TextLabel(this, QStringLiteral("Radio%1Lbl").arg(t), labels[static_cast<std::size_t>(t - 1)],
                                        ui::kTahoma, 12);
        ui::ImageControl* img = radios[static_cast<std::size_t>(t - 1)];
        // Tag t is kept at index t - 1: marks 0 and 1 are transitions on and off, 2 and 3 music on
        // and off. Each mark is cut at its own place because it includes the background there.
        m_marks[static_cast<std::size_t>(t - 1)] = radioMark(img->geometry());
        // The caption and its mark answer the click alike (both carry the radio's tag).
        // To a screen reader the caption is the radio button, chosen while its mark shows.
        ui::setAccessibleChoice(label, ui::Choice::Radio, [img] { return img->hasPicture(); });
        ui::leaveOutOfAccessibility(img);
        for (ui::Control* c : {static_cast<ui::Control*>(label), static_cast<ui::Control*>(img)}) {
            c->setTag(t);
            c->onClick = [this](ui::Control& ctl) {
                if (ctl.tag() <= 2) Radio1LblClick(ctl.tag());
                else Radio3LblClick(ctl.tag());
            };
        }
    }
    (state().TransitionsEnabled ? Radio1Img : Radio2Img)->showOwn(m_marks[state().TransitionsEnabled ? 0 : 1]);
    (state().MusicEnabled ? Radio3Img : Radio4Img)->showOwn(m_marks[state().MusicEnabled ? 2 : 3]);

    // VolumeLbl has the same rectangle and is made after the bar, so it lies above it and takes
    // the mouse over the full 73 pixels even when a low level has narrowed the bar.
    VolumeImg = new ui::ImageControl(this, "VolumeImg", L::VolumeImg);
    VolumeImg->showOwn(volumeBarPicture());
    VolumeLbl = new ui::TextLabel(this, "VolumeLbl", L::VolumeLbl, ui::kTahoma, 12);
    VolumeLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) { setVolumeAt(a.pos.x()); };
    // The range takes in 73, one pixel past the label's last column: x 72 gives volume 252, and 73
    // is the position that gives the full 255.
    auto onBar = [](const ui::MouseArgs& a) { return a.pos.x() >= 0 && a.pos.x() <= L::VolumeBarMax; };
    VolumeLbl->onMouseMove = [this, onBar](ui::Control&, const ui::MouseArgs& a) {
        if ((a.buttons & Qt::LeftButton) && onBar(a)) setVolumeAt(a.pos.x());
    };
    VolumeLbl->onMouseUp = [this, onBar](ui::Control&, const ui::MouseArgs& a) {
        if (onBar(a)) setVolumeAt(a.pos.x());
    };
    VolumeLbl->onDblClick = [this](ui::Control&) { startMixer(); };

    PrinterSettingsImg = new ui::ImageControl(this, "PrinterSettingsImg", L::PrinterSettingsImg);
    CancelImg = new ui::ImageControl(this, "CancelImg", L::CancelImg);
    OkImg = new ui::ImageControl(this, "OkImg", L::OkImg);
    fillStrip(PrinterSettingsImageList, "S045");
    fillStrip(OkCancelImageList, "S046");
    PrinterSettingsImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        // The test also keeps the pressed look, frame 1, from being replaced by the hover frame
        // when the pointer moves with the button down.
        if (!PrinterSettingsImg->hasPicture()) PrinterSettingsImg->showFrame(PrinterSettingsImageList, 0);
    };
    PrinterSettingsImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) PrinterSettingsImg->showFrame(PrinterSettingsImageList, 1);
    };
    PrinterSettingsImg->onClick = [this](ui::Control&) { PrinterSettingsImgClick(); };
    // Both buttons share one strip: frames 0 and 1 are Cancel's hover and pressed looks, 2 and 3
    // those of OK.
    CancelImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { buttonHover(CancelImg, 0); };
    CancelImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) CancelImg->showFrame(OkCancelImageList, 1);
    };
    CancelImg->onClick = [this](ui::Control&) { CancelImgClick(); };
    OkImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { buttonHover(OkImg, 2); };
    OkImg->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) OkImg->showFrame(OkCancelImageList, 3);
    };
    OkImg->onClick = [this](ui::Control&) { OkImgClick(); };

    // The master volume of the run starts at half.
    context.media->setVolume(kDefaultVolume);
    context.options = this;
}

TOptionsForm::~TOptionsForm() {
    // Withdraws the pointer only if it is still this form's, so a form registered later is not
    // unhooked.
    if (context().options == this) context().options = nullptr;
}

QImage TOptionsForm::radioMark(const QRect& where) const {
    // The mark is the background's ring with a gold dot in it, so it sits on the picture seamlessly.
    QImage mark = LoadPicture("S096").copy(where).convertToFormat(QImage::Format_RGB32);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold.lighter(115));
    // In the 13x13 mark the dot runs from 3.3 to 9.7 both ways, which centres it on 6.5.
    p.drawEllipse(QRectF(where.width() / 2.0 - 3.2, where.height() / 2.0 - 3.2, 6.4, 6.4));
    return mark;
}

QImage TOptionsForm::volumeBarPicture() const {
    // Rising gold bars on the background of the well; the control's width cuts it to the level.
    QImage bar = LoadPicture("S096").copy(L::VolumeImg).convertToFormat(QImage::Format_RGB32);
    QPainter p(&bar);
    const int w = bar.width(), h = bar.height();
    // With the 73x26 well, x runs from 4 to 64, giving eleven bars 4 pixels wide with gaps of 2.
    // Their heights grow from 6 at x 4 to 16 at x 64 (12 * 64 / 73 is 10 in whole numbers, plus
    // 6), all standing on the line h - 5. An empty picture has width 0, so the loop ends before it
    // could divide by it.
    for (int x = 4; x + 4 <= w - 3; x += 6) {
        const int top = h - 5 - (6 + (h - 14) * x / w);
        QLinearGradient g(0, top, 0, h - 5);
        g.setColorAt(0, kGold.lighter(140));
        g.setColorAt(1, kGold.darker(120));
        p.fillRect(QRect(x, top, 4, h - 5 - top), g);
    }
    return bar;
}

QColor TOptionsForm::color(TextColor which) const { return m_swatches[static_cast<std::size_t>(which)].color; }

// Stored colour and label change together here. Text and background get the same colour, so the
// label is a plain patch.
void TOptionsForm::setColor(std::size_t i, const QColor& c) {
    Swatch& s = m_swatches[i];
    s.color = c;
    s.label->setBackground(c);
    s.label->setColor(c);
}

// The choice comes back through a callback; an invalid colour leaves the swatch as it was.
void TOptionsForm::swatchClick(std::size_t i) {
    context().dialogs->chooseColor(this, m_swatches[i].color, [this, i](QColor c) {
        if (c.isValid()) setColor(i, c);
    });
}

void TOptionsForm::PrinterSettingsImgClick() {
    // The printer set-up chooses the printer itself (or a PDF file, the one choice where none is installed);
    // every print panel prints on what is chosen here.
    ui::offerPdfFile(printer(), *context().dialogs);
    // The result is ignored because the dialog works on the printer object itself. The printer is
    // not in the FormShow snapshot, so this screen's Cancel does not undo its set-up.
    context().dialogs->printerSetup(this, printer(), [](bool) {});
}

QPrinter& TOptionsForm::printer() {
    // Made on first use: asking the print system for its printers is slow and not needed until then.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The form owns the printer, so the reference must not be kept beyond the form's life.
    return *m_printer;
}

void TOptionsForm::Radio1LblClick(int tag) {
    const bool on = tag == 1;
    ui::ImageControl* chosen = on ? Radio1Img : Radio2Img;
    // Choosing the option already shown does nothing, which lets Cancel call this without checking
    // for a change.
    if (chosen->hasPicture()) return;
    (on ? Radio2Img : Radio1Img)->clear();
    chosen->showOwn(m_marks[on ? 0 : 1]);
    state().TransitionsEnabled = on;
}

void TOptionsForm::Radio3LblClick(int tag) {
    const bool on = tag == 3;
    ui::ImageControl* chosen = on ? Radio3Img : Radio4Img;
    // Besides saving work, this keeps Cancel from calling Music::setEnabled, and so from touching
    // the player, when the music option has not changed.
    if (chosen->hasPicture()) return;
    (on ? Radio4Img : Radio3Img)->clear();
    chosen->showOwn(m_marks[on ? 2 : 3]);
    // On: the music of the top of the history; off: the music stops.
    if (context().music) context().music->setEnabled(on);
    else state().MusicEnabled = on;
}

// Both toggles pass the tag of the option not shown to the click handlers, so mark, state and
// music change together.
void TOptionsForm::toggleMusic() { Radio3LblClick(Radio3Img->hasPicture() ? 4 : 3); }
void TOptionsForm::toggleTransitions() { Radio1LblClick(Radio1Img->hasPicture() ? 2 : 1); }

// The pointer's x is both the bar's width and the level: 36 gives 125.75, rounded to 126. The bar
// has 74 positions for 256 volumes, so the exact volume cannot be read back from its width.
void TOptionsForm::setVolumeAt(int x) {
    VolumeImg->resize(std::max(x, 0), VolumeImg->height());
    context().media->setVolume(static_cast<int>(std::lround(x * 255.0 / L::VolumeBarMax)));
}

int TOptionsForm::volumeBarWidth() const { return VolumeImg->width(); }

void TOptionsForm::startMixer() {
    const QString mixer = desktopMixer();
    // Started detached, the mixer does not depend on this program and may outlive it. An empty
    // name starts nothing.
    if (!mixer.isEmpty()) QProcess::startDetached(mixer, {});
}

void TOptionsForm::buttonHover(ui::ImageControl* img, int frame) {
    if (img->hasPicture()) return;
    // Going straight from one button to the other crosses no background, so the old look is
    // cleared here. It must come before showFrame, since it clears this button too.
    HideAllImages();
    img->showFrame(OkCancelImageList, frame);
}

void TOptionsForm::FormShow() {
    TitleScreen::FormShow();
    // Taken at each showing, so Cancel goes back to the state at this opening. The volume comes
    // from the media object, not from the bar, whose width is rounded.
    for (std::size_t i = 0; i < 5; ++i) m_saved.colors[i] = m_swatches[i].color;
    m_saved.transitionsOn = Radio1Img->hasPicture();
    m_saved.musicOn = Radio3Img->hasPicture();
    m_saved.volume = context().media->volume();
}

void TOptionsForm::OkImgClick() { Close(); }

void TOptionsForm::CancelImgClick() {
    for (std::size_t i = 0; i < 5; ++i) setColor(i, m_saved.colors[i]);
    // Restoring goes through the click handlers, so undoing a switched-off music also starts the
    // music for the top of the history again.
    Radio1LblClick(m_saved.transitionsOn ? 1 : 2);
    Radio3LblClick(m_saved.musicOn ? 3 : 4);
    // The bar is redrawn at the nearest width, but the volume is the saved one exactly: going through the
    // bar's rounding again would move it (127 -> width 36 -> 126).
    setVolumeAt(static_cast<int>(std::lround(m_saved.volume * double(L::VolumeBarMax) / 255.0)));
    context().media->setVolume(m_saved.volume);
    Close();
}

void TOptionsForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Handled before the base class sees the key; the changes made so far are kept.
    if (key == Qt::Key_Escape) {
        // Esc is OK here, whatever the mouse buttons do.
        key = 0;
        Close();
        return;
    }
    TitleScreen::FormKeyDown(key, modifiers);
}

// Only the three buttons' hover looks go. The radio marks must stay, because their pictures are
// the record of what is chosen.
void TOptionsForm::HideAllImages() {
    PrinterSettingsImg->clear();
    CancelImg->clear();
    OkImg->clear();
    TitleScreen::HideAllImages();
}

QJsonObject TOptionsForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    static constexpr const char* names[5] = {"MatnColor", "ListColor", "ZerbinColor", "SharhColor", "MostalahColor"};
    for (std::size_t i = 0; i < 5; ++i) o[names[i]] = m_swatches[i].color.name();
    o["TransitionsShownOn"] = transitionsShownOn();
    o["MusicShownOn"] = musicShownOn();
    o["VolumeWidth"] = volumeBarWidth();
    return o;
}

}  // namespace app
