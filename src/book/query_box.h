#pragma once
// book::QueryBox: the query row of an index panel — the caption that shows the typed keys as glyph text
// (growing leftwards from its right edge), its one-pixel caret kept at the text's left end, and the go button
// with its hover and pressed frames.

#include <QByteArray>

#include <functional>

#include "ui/image_control.h"
#include "ui/image_list.h"
#include "ui/panel.h"
#include "ui/text_label.h"

namespace book {

class QueryBox {
public:
    // `goImages` is the go buttons' strip (0 hover, 1 pressed).
    QueryBox(QWidget* panel, const QString& labelName, const QRect& label, ui::Panel* caret, const QString& goName,
             const QRect& go, const ui::ImageList& goImages);

    ui::TextLabel* label() const { return m_label; }
    ui::ImageControl* goImg() const { return m_goImg; }
    ui::Panel* caret() const { return m_caret; }
    void setCaption(const QByteArray& glyphs);
    void placeCaret();

    std::function<void()> onGo;
    std::function<bool()> blocked = [] { return false; };  // the end-of-search picture shows
    std::function<void()> onLabelClick;

private:
    ui::TextLabel* m_label;
    ui::Panel* m_caret;
    ui::ImageControl* m_goLbl;
    ui::ImageControl* m_goImg;
    const ui::ImageList& m_goImages;
};

// The width of typed glyph text in the query font (TolvaneTahoma, 11 points).
int queryTextWidth(const QByteArray& glyphs);
inline constexpr int kQueryPixelSize = 15;

}  // namespace book
