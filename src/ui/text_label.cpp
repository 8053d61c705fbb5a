/*
 * Draws one caption in a chosen font, over either nothing or a filled rectangle. Setters store a
 * value and schedule a repaint with update(); paintEvent later reads the stored state. displayText
 * turns the caption bytes into characters according to m_glyph, for drawing and measuring alike.
 */
#include "ui/text_label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include "ui/large_glyphs.h"

namespace ui {

TextLabel::TextLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& family, int pixelSize)
    : Control(parent, name, geometry), m_font(titleFont(family, pixelSize)) {
    m_glyph = isGlyphFamily(family);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TextLabel::setCaption(const QByteArray& c) {
    // An equal caption ends here, so setting it repeatedly costs no repaint and no accessibility
    // event.
    if (c == m_caption) return;
    m_caption = c;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}
void TextLabel::setColor(const QColor& c) {
    m_color = c;
    update();
}
void TextLabel::setAlignment(Qt::Alignment a) {
    m_alignment = a;
    update();
}
void TextLabel::setTransparent(bool on) {
    m_transparent = on;
    update();
}
void TextLabel::setBackground(const QColor& c) {
    m_background = c;
    // Choosing a colour also turns the fill on; setTransparent(true) turns it off again but keeps
    // the colour.
    m_transparent = false;
    update();
}
void TextLabel::setFontFamily(const QString& family) {
    setTitleFamily(m_font, family);
    // Must follow the font, or displayText would decode the bytes for the wrong kind.
    m_glyph = isGlyphFamily(family);
    update();
}
void TextLabel::setPixelSize(int px) {
    m_font.setPixelSize(px);
    update();
}
void TextLabel::setBold(bool bold) {
    m_font.setBold(bold);
    update();
}

QString TextLabel::displayText() const { return m_glyph ? glyphString(m_caption) : QString::fromLatin1(m_caption); }

int TextLabel::textWidth() const { return QFontMetrics(m_font).horizontalAdvance(displayText()); }

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent) p.fillRect(rect(), m_background);
    p.setFont(m_font);
    p.setPen(m_color);
    drawLargeText(p, rect(), static_cast<int>(m_alignment), displayText());
}

}  // namespace ui
