/*
 * Joins a right-aligned query label, an optional caret and a go button, and passes their clicks on
 * to onLabelClick and onGo. Captions must be set through setCaption, which also moves the caret to
 * the left end of the text.
 */
#include "book/query_box.h"

#include <QFontMetrics>

#include "ui/glyph_text.h"

namespace book {

int queryTextWidth(const QByteArray& glyphs) {
    return QFontMetrics(ui::titleFont(ui::kTahomaGlyphs, kQueryPixelSize)).horizontalAdvance(ui::glyphString(glyphs));
}

QueryBox::QueryBox(QWidget* panel, const QString& labelName, const QRect& label, ui::Panel* caret,
                   const QString& goName, const QRect& go, const ui::ImageList& goImages)
    : m_caret(caret), m_goImages(goImages) {
    m_label = new ui::TextLabel(panel, labelName, label, ui::kTahomaGlyphs, kQueryPixelSize);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->onClick = [this](ui::Control&) {
        if (onLabelClick) onLabelClick();
    };
    m_goLbl = new ui::ImageControl(panel, goName, go);
    QString imgName = goName;
    imgName.replace("Lbl", "Img");
    m_goImg = new ui::ImageControl(panel, imgName, go);
    // The picture is created later and so lies over goLbl; it lets the pointer through so that
    // goLbl gets the events.
    m_goImg->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_goLbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs& a) {
        // A picture already shown is kept, so only the first move over the button sets it.
        if (m_goImg->hasPicture() || blocked() || (a.buttons & Qt::LeftButton)) return;
        m_goImg->showFrame(m_goImages, 0);
    };
    m_goLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton && !blocked()) m_goImg->showFrame(m_goImages, 1);
    };
    m_goLbl->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton) return;
        if (!blocked()) m_goImg->showFrame(m_goImages, 0);
    };
    m_goLbl->onClick = [this](ui::Control&) {
        if (onGo) onGo();
    };
    placeCaret();
}

void QueryBox::setCaption(const QByteArray& glyphs) {
    m_label->setCaption(glyphs);
    placeCaret();
}

void QueryBox::placeCaret() {
    if (!m_caret) return;
    // The text grows leftwards from the label's right edge: an empty caption in a label at x 55,
    // 166 wide, puts the caret at 219.
    m_caret->move(m_label->x() + m_label->width() - m_label->textWidth() - 2, m_caret->y());
}

}  // namespace book
