#pragma once
// ui::TextLabel: a caption in one of the title's fonts — glyph text (TolvaneTahoma, TolvaneOthmani) or Latin
// text (Tahoma) — with a colour, an alignment, and a transparent or filled background.

#include <QByteArray>
#include <QColor>

#include "ui/control.h"
#include "ui/glyph_text.h"

namespace ui {

class TextLabel final : public Control {
    Q_OBJECT
public:
    TextLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& family, int pixelSize);

    // Glyph bytes for a glyph font, 8-bit text otherwise.
    const QByteArray& caption() const { return m_caption; }
    void setCaption(const QByteArray& caption);
    bool isGlyphFont() const { return m_glyph; }

    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    void setAlignment(Qt::Alignment a);
    void setTransparent(bool on);
    void setBackground(const QColor& c);
    void setFontFamily(const QString& family);
    void setPixelSize(int px);
    void setBold(bool bold);
    QFont font() const { return m_font; }

    // The caption as drawn: U+F000-based glyphs or Latin-1 text.
    QString displayText() const;
    int textWidth() const;  // with the same metrics that draw
    // The caption as Unicode in reading order (what screen readers and the clipboard get).
    QString unicodeText() const { return ui::unicodeText(m_caption, m_font.family()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QByteArray m_caption;
    QFont m_font;
    bool m_glyph = false;
    QColor m_color = Qt::black;
    QColor m_background = Qt::white;
    bool m_transparent = true;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace ui
