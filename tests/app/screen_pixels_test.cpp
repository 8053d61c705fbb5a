// What the screens show, checked on their pixels: frames stay under open panels, and every control lies on
// its screen.
#include <gtest/gtest.h>

#include "screen_pixels.h"
#include "title_fixture.h"
#include <QFile>
#include <QPainter>

#include "ui/glyph_text.h"
#include "ui/hint_window.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace app::test {
namespace {

class ScreenPixels : public TitleFixture {};

TEST_F(ScreenPixels, TheFrameOfAFoundLineStaysUnderTheOpenWordIndex) {
    show(3);
    show(2);
    QWidget* reader = screen(2);
    ui::sendClick(control<QWidget>(2, "WordListLbl"), {5, 5});
    for (QChar c : QString("Hf,hf")) ui::sendChar(reader, c);
    ui::sendKey(reader, Qt::Key_Return);
    ui::sendClick(control<QWidget>(2, "List3ALbl1"), {100, 8});
    auto* frame = control<QWidget>(2, "LineSelectShp");
    auto* panel = control<QWidget>(2, "List3Pnl");
    ASSERT_TRUE(frame->isVisible());
    ASSERT_TRUE(panel->isVisible());
    const QImage shot = pixelsOf(reader);
    // The frame's lower edge runs through the panel: there the panel must show, not the red line.
    const QRect edge(panel->x() + 2, frame->geometry().bottom(), panel->width() - 4, 1);
    ASSERT_TRUE(panel->geometry().contains(edge));
    EXPECT_LT(shareOf(shot, edge, Qt::red), 0.2);
    const QRect outside(frame->x() + 2, frame->geometry().bottom(), panel->x() - frame->x() - 4, 1);
    EXPECT_GT(shareOf(shot, outside, Qt::red), 0.9) << "beside the panel the frame shows";
}

TEST_F(ScreenPixels, TheWholeInkOfAHintsTextLiesInsideItsBalloon) {
    show(3);
    show(2);
    QFile file(QString(ZERBIN_DEMO_TITLE) + "/Data/189.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 6);
    ui::HintWindow* hints = ctx().hints;
    ASSERT_NE(hints, nullptr);
    auto* label = control<QWidget>(2, "ZerbinLbl2");
    for (int k = 0; k < 6; ++k) {
        const QByteArray text = lines[k].trimmed();
        hints->showFor(label, text);
        const QImage shot = pixelsOf(&title->backdrop());
        const QRect g = hints->geometry();
        // The band through the middle of the balloon, where its rounded outline is at its left and right ends.
        const int bandTop = 12 + (g.height() - 12) / 2 - 6;
        const QRect inside(g.x() + 3, g.y() + bandTop, g.width() - 6, 12);
        const QRect ink = inkBox(shot, inside, isDark);
        // The same text drawn the same way with room to spare, the same band of it: the ink a person must see.
        QImage free(1600, g.height(), QImage::Format_RGB32);
        free.fill(Qt::white);
        {
            QPainter p(&free);
            p.setFont(ui::titleFont(ui::kTahomaGlyphs, 12));
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 12, 1500, g.height() - 12.0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                       ui::glyphString(text));
        }
        const int inkWidth = inkBox(free, QRect(0, bandTop, 1600, 12), isDark).width();
        ASSERT_GT(inkWidth, 10) << k;
        // A cut letter loses five pixels or more; the antialiased edges of marks placed at fractional positions
        // may differ by two or three between the two drawings.
        EXPECT_GE(ink.width(), inkWidth - 3) << "hint " << k << ": a letter is cut off";
        EXPECT_GT(ink.left(), inside.left()) << "hint " << k << ": the text touches the balloon's edge";
    }
}

// Dark pixels of an area (the text's black ink).
int darkCount(const QImage& img, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += isDark(img.pixel(x, y)) ? 1 : 0;
    return n;
}

TEST_F(ScreenPixels, TermOverlaysCoverTheirTermsInkWithoutAFringe) {
    show(3);
    show(2);
    QWidget* reader = screen(2);
    std::vector<QWidget*> overlays;
    for (QWidget* w : reader->findChildren<QWidget*>())
        if (w->objectName().startsWith("LabM") && w->isVisible()) overlays.push_back(w);
    ASSERT_FALSE(overlays.empty()) << "the first page of supplication 1 has terms";
    const QImage with = pixelsOf(reader);
    for (QWidget* o : overlays) o->hide();
    const QImage without = pixelsOf(reader);
    for (QWidget* o : overlays) o->show();
    for (QWidget* o : overlays) {
        const QRect area = o->geometry();
        const int ink = darkCount(without, area);
        ASSERT_GT(ink, 20) << o->objectName().toStdString();
        EXPECT_LT(darkCount(with, area), ink / 20)
            << o->objectName().toStdString() << ": black ink shows round the term";
    }
}

TEST_F(ScreenPixels, EveryControlOfEveryScreenLiesOnItsScreen) {
    for (int tag = 2; tag <= 23; ++tag) {
        if (tag == 7) continue;  // the intro plays its video over the whole backdrop
        QWidget* s = screen(tag);
        ASSERT_NE(s, nullptr) << tag;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            // Hidden holders (a panorama strip) may be larger than the screen.
            if (w->isWindow() || w->parentWidget() != s || !w->isVisibleTo(s)) continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(s->rect().contains(r)) << tag << " " << w->objectName().toStdString() << " at " << r.x()
                                               << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    }
}

}  // namespace
}  // namespace app::test
