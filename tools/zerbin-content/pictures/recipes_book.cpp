// The book reader's pictures: the background S059 with the resting look of its bars, panes and arrows, the
// strips lit over it (bar buttons S004, exit S038, reciter names S002), the six floating panels S127..S132
// with their buttons (S003, S005), check boxes (S006), option dot (S007), English switch (S143) and the
// end-of-search notice S126.

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/layout/zerbin_search_panels_layout.h"
#include "media/reciters.h"
#include "pictures/captions.h"
#include "pictures/recipes.h"
#include "pictures/recipes_book_kit.h"
#include "pictures/theme.h"

namespace zc::pictures {
namespace {

namespace L = layout::TZerbinForm;
using kit::Arrow;

// The one section value handed to the plates, buttons, gauges and the screen background here, so a
// resting picture and the lit strip laid over it draw from the same section.
constexpr Section kBook = Section::Book;


// Draws bar button k for both the background, at rest, and the bar strip, lit, so caption and size
// stay equal in the two. k indexes kBarCaptions unchecked; the callers keep it within 0 to 5.
void paintBarButton(QPainter& p, const QRect& r, int k, PlateState state) {
    kit::paintButton(p, r, state, kBook, kBarCaptions[std::size_t(k)].arabic,
                     QString::fromLatin1(kBarCaptions[std::size_t(k)].english), 13);
}

// The book's parchment page for the four large lines, with faint rules between the lines.
void paintTextPage(QPainter& p) {
    // These numbers are not taken from the layout, while the rules below follow ZerbinLbl; if the
    // text lines move, the page has to be moved by hand. The page covers x 90 to 710 and y 88 to
    // 336, and the outer frame line runs 4.5 pixels beyond that.
    const QRectF page(90, 88, 620, 248);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A thin gold double frame around the page, like a manuscript's margin rule.
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.9), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page.adjusted(-4.5, -4.5, 4.5, 4.5), 9, 9);
    p.restore();
    kit::paintRowsPane(p, page, 0, 7);
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(150), 0.22), 1.0));
    // Starts at row 1 because the rules lie on the tops of rows 1 to 3, which are the borders
    // between the four lines. The added 0.5 centres a one-pixel pen on a pixel row; on a whole
    // coordinate antialiasing would smear it over two rows.
    for (int row = 1; row < 4; ++row) {
        const double y = L::ZerbinLbl[std::size_t(row)].top() + 0.5;
        p.drawLine(QPointF(page.left() + 24, y), QPointF(page.right() - 24, y));
    }
    p.restore();
}

// Paints from the back forwards: first the bar's ground over the whole of CoverLbl, then buttons,
// time slots, trough and name inset on top. Moving the ground later would hide them.
void paintRecitationBar(QPainter& p) {
    const QRectF bar = L::CoverLbl;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(0xFF14304F));
    g.setColorAt(1, QColor(0xFF0A1A2E));
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
    // The three media buttons are one pixel narrower at each side than their layout rectangles,
    // which leaves a two-pixel gap where two rectangles touch.
    kit::paintMediaButton(p, L::PlayLbl.adjusted(1, 0, -1, 0), kit::MediaIcon::Play, PlateState::Rest, kBook);
    kit::paintMediaButton(p, L::PauseLbl.adjusted(1, 0, -1, 0), kit::MediaIcon::Pause, PlateState::Rest,
                          kBook);
    kit::paintMediaButton(p, L::StopLbl.adjusted(1, 0, -1, 0), kit::MediaIcon::Stop, PlateState::Rest, kBook);
    kit::paintSlot(p, QRectF(L::CurrentTimeLbl).adjusted(2, 3, -2, -3));
    kit::paintTrough(p, L::ScrolLbl);
    kit::paintSlot(p, QRectF(L::TotalTimeLbl).adjusted(2, 3, -2, -3));
    // The reciter's name stands in a dark inset; S002's frames write the name into it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.6), 1.0));
    p.setBrush(QColor(0xFF06101C));
    p.drawRoundedRect(QRectF(L::QareeNameImg).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // A small ornament between the progress bar and the reciter, so the bar does not look empty.
    const double y = bar.center().y();
    // Five stars, 34 pixels apart, fade to the right: x runs 400, 434, 468, 502, 536 while the
    // opacity falls 0.45, 0.40, 0.35, 0.30, 0.25. A tenth star would reach zero opacity, and more
    // would go below it.
    for (int i = 0; i < 5; ++i)
        paintStar(p, QPointF(400 + i * 34, y), 4.5, kit::withAlpha(QColor(palette::gold), 0.45 - i * 0.05),
                  QColor());
    p.restore();
}

void paintCommentaryPane(QPainter& p) {
    // Fixed numbers again, covering x 95 to 701 and y 404 to 534, so this pane must be kept around
    // the SharhLbl rows by hand. The loop below follows the row count of the layout by itself.
    const QRectF pane(95, 404, 606, 130);
    kit::paintRowsPane(p, pane, 0, 7);
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(150), 0.18), 1.0));
    for (std::size_t row = 1; row < L::SharhLbl.size(); ++row) {
        const double y = L::SharhLbl[row].top() + 0.5;
        p.drawLine(QPointF(pane.left() + 20, y), QPointF(pane.right() - 20, y));
    }
    p.restore();
    // The gauge comes after the pane so that the parchment cannot cover it where the two overlap.
    kit::paintGaugeRest(p, L::SharhGauge, L::SharhScollUpLbl, L::SharhScollDownLbl, kBook);
}

void paintNavigation(QPainter& p) {
    const QRectF row(266, 536, 268, 36);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.5), 1.0));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.55));
    p.drawRoundedRect(row.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.restore();
    // Both plates are laid down first because the double arrows are separate drawings that go on
    // top. The single-step buttons below need no such pass, as paintStepButton is given the state
    // and draws in one call.
    for (const QRect& r : {L::NextDoaaLbl, L::PreviousDoaaLbl})
        paintPlate(p, r, PlateState::Rest, kBook);
    // Next points left and previous points right, following the right-to-left reading order of an
    // Arabic book. The page step buttons keep the same directions.
    kit::paintDoubleArrow(p, L::NextDoaaLbl, Arrow::Left, QColor(palette::gold));
    kit::paintDoubleArrow(p, L::PreviousDoaaLbl, Arrow::Right, QColor(palette::gold));
    kit::paintStepButton(p, L::NextPageLbl, Arrow::Left, PlateState::Rest, kBook);
    kit::paintStepButton(p, L::PreviousPageLbl, Arrow::Right, PlateState::Rest, kBook);
    kit::paintSlot(p, L::PageNoLbl);
}

// Builds the full resting screen from the back forwards and reads no other picture from the set.
// The strips for the bar, exit and reciter names use this picture as their ground, so a change
// under one of those places also shows in their frames.
QImage drawZerbinBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenBackground(p, img.rect(), kBook, "S059");
    // The bar: a dark band holding the six plates.
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold), 0.55), 1.0));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.6));
    // The half-pixel origin and the width of 555 put all four edges, at x 122.5 and 677.5 and y
    // 10.5 and 47.5, on pixel centres, which keeps the one-pixel outline sharp.
    p.drawRoundedRect(QRectF(122.5, 10.5, 555, 37), 10, 10);
    p.restore();
    for (int k = 0; k < 6; ++k)
        paintBarButton(p, L::TopBar[std::size_t(k)], k, PlateState::Rest);
    // Title row: a dark cartouche for the white title.
    p.save();
    // The conversion to QRectF matters: its right and bottom are the true edges, while those of a
    // QRect are the last pixel inside. Gradient, outline and the two stars, ten pixels outside the
    // ends, all rely on the true edges.
    const QRectF title = L::ZerbinTitleLbl;
    QLinearGradient g(title.topLeft(), title.bottomLeft());
    g.setColorAt(0, QColor(0xFF0B1F38));
    g.setColorAt(1, QColor(0xFF081526));
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(title.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    for (double x : {title.left() - 10, title.right() + 10})
        paintStar(p, QPointF(x, title.center().y()), 6, QColor(palette::nightBlue), QColor(palette::gold),
                  1.0);
    p.restore();
    paintTextPage(p);
    paintRecitationBar(p);
    for (std::size_t k = 0; k < kSelectorCaptions.size(); ++k) {
        // Rectangles and captions are paired by index, so this order has to match
        // kSelectorCaptions, and that list may not grow past four entries without a rectangle
        // added here.
        const std::array<QRect, 4> selectors{L::BexolLbl, L::PelvoniLbl, L::TravendilLbl, L::EnglishLbl};
        kit::paintButton(p, selectors[k], PlateState::Rest, kBook, kSelectorCaptions[k].arabic,
                         QString::fromLatin1(kSelectorCaptions[k].english), 12);
    }
    paintCommentaryPane(p);
    paintNavigation(p);
    paintExitButton(p, L::ExitImg, PlateState::Rest);
    return img;
}

// Frames 0-5: the button of an open panel (inset, its caption gold); 6-11: under the pointer.
QImage drawBarStrip(const PictureSpec& spec, PictureSet& set) {
    // Twelve frames share six buttons, so each button's place is entered twice, six apart. Frame
    // 8, for example, lies over TopBar[2], since 8 % 6 is 2, and shows the third button under the
    // pointer.
    std::array<QRect, 12> places{};
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = L::TopBar[k % 6];
    return kit::stripOver(
        spec, set, QStringLiteral("S059"), places.data(), [](QPainter& p, const QRectF& r, int k) {
            // The same modulo picks the caption as picked the place, so ground and button agree.
            // Frames below 6 are pressed, the others hover.
            paintBarButton(p, r.toRect(), k % 6, k < 6 ? PlateState::Pressed : PlateState::Hover);
            if (k < 6) {
                // An open panel: a second, lit outline inside the inset plate.
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(QColor(palette::lightGold), 1.0));
                p.setBrush(Qt::NoBrush);
                // The inset is 3.5 at the left and top but 2.5 at the right and bottom, which
                // moves the outline's centre half a pixel down and right, the direction in which a
                // pressed button appears to sink.
                p.drawRoundedRect(r.adjusted(3.5, 3.5, -2.5, -2.5), 5, 5);
                p.restore();
            }
        });
}

QImage drawBookExit(const PictureSpec& spec, PictureSet& set) {
    return kit::stripOver(spec, set, QStringLiteral("S059"), L::ExitImg,
                          [&](QPainter& p, const QRectF& r, int k) {
                              // The phase is worked out from the frame number and the frame count
                              // in the spec, so changing the number of frames needs no change
                              // here.
                              paintExitButton(p, r, PlateState::Hover, loopPhase(k, spec.frames));
                          });
}

QImage drawReciters(const PictureSpec& spec, PictureSet& set) {
    return kit::stripOver(
        spec, set, QStringLiteral("S059"), L::QareeNameImg, [](QPainter& p, const QRectF& r, int k) {
            // Frame k shows reciter k, so the order of kReciters decides which frame carries which
            // name. The modulo repeats names from the start if the spec has more frames than the
            // list has entries; the list must not be empty.
            const auto& reciters = media::kReciters;
            drawArabic(p, r.adjusted(6, 0, -6, 0), reciters[std::size_t(k) % reciters.size()].name, 13,
                       QColor(palette::lightGold));
        });
}

// ---- Panels ------------------------------------------------------------------------------------------

// A book panel: dark frame, a header strip with the title and the close box, parchment inside.
QRectF paintBookPanel(QPainter& p, const QRectF& r, const Caption& title, const QRect& exit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(0xFF14304F));
    g.setColorAt(1, QColor(palette::deepTeal).darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(outer, 8, 8);
    // The lattice goes between the filled ground and the gold outline, so the outline is drawn
    // over its ends and stays unbroken.
    paintStarLattice(p, QRectF(0, 0, r.width(), 28), 28, 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.drawRoundedRect(outer, 8, 8);
    p.restore();
    // Leaves 5 pixels at each side, 29 above for the header and 3 below, the 32 being 29 + 3. In a
    // panel 300 high the parchment runs from y 29 to 297.
    const QRectF inside(5, 29, r.width() - 10, r.height() - 32);
    paintParchment(p, inside, 5);
    // The title area ends at y 27, two pixels above the parchment, and leaves 30 pixels free at
    // both ends.
    const QRectF head(30, 3, r.width() - 60, 24);
    drawCaption(p, head, title.arabic, QString::fromLatin1(title.english), QColor(palette::lightGold), 13);
    kit::paintCloseBox(p, exit, PlateState::Rest);
    return inside;
}

// A query box: a white inset on the parchment where the typed query is shown.
void paintQueryBox(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold).darker(140), 1.0));
    p.setBrush(QColor(0xFFFFFDF6));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

// The go button of a list's query: a plate with a magnifier.
void paintGo(QPainter& p, const QRectF& r, PlateState state) {
    paintPlate(p, r, state, kBook, 4);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed button moves its sign one pixel down and right. Lens and handle both start from
    // c0, so they move together.
    const QPointF shift = state == PlateState::Pressed ? QPointF(1, 1) : QPointF();
    const QColor c = state == PlateState::Rest ? QColor(palette::gold) : captionColor(state);
    // The lens sits 1.5 pixels up and left of the centre to balance the handle, which runs out to
    // the lower right.
    const QPointF c0 = r.center() + shift + QPointF(-1.5, -1.5);
    const double rad = r.height() * 0.22;
    p.setPen(QPen(c, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c0, rad, rad);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The factor 0.7 is close to one over the square root of two, so the handle begins on the
    // lens's rim at 45 degrees. With a button 20 high the radius is 4.4 and the handle runs from
    // about 3.1 to 7.5 pixels off the lens centre on both axes.
    p.drawLine(c0 + QPointF(rad * 0.7, rad * 0.7), c0 + QPointF(rad * 1.7, rad * 1.7));
    p.restore();
}

void paintColumnHeading(QPainter& p, const QRectF& r, const char* arabic) {
    drawArabic(p, r, arabic, 13, QColor(palette::redInk));
}

void paintLineButtons(QPainter& p, const QRect& up, const QRect& down) {
    kit::paintStepButton(p, up, Arrow::Up, PlateState::Rest, kBook);
    kit::paintStepButton(p, down, Arrow::Down, PlateState::Rest, kBook);
}

// Draws one pane behind a whole list and a faint rule at the top of each row but the first. It
// takes left edge and width from the first row alone and the bottom from the last, so rows must be
// listed from top to bottom and share one column; the array may not be empty.
template <std::size_t N> void paintRows(QPainter& p, const std::array<QRect, N>& rows) {
    const QRect first = rows.front();
    // QRect::bottom() is the last pixel inside, one less than the true edge, and the sum allows
    // for that. Rows covering y 60 to 259 give a height of 259 + 2 - 60 + 1 = 202 from y 59, so
    // the pane ends at 261, one pixel clear above and below. At the sides it is three pixels
    // clear.
    const QRectF pane(first.left() - 3, first.top() - 1, first.width() + 6,
                      rows.back().bottom() + 2 - first.top() + 1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(140), 0.45), 1.0));
    p.setBrush(QColor(0xFFFBF5E6));
    p.drawRoundedRect(pane.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(150), 0.16), 1.0));
    for (std::size_t k = 1; k < N; ++k)
        p.drawLine(QPointF(pane.left() + 6, rows[k].top() + 0.5),
                   QPointF(pane.right() - 6, rows[k].top() + 0.5));
    p.restore();
}

// The resting go button painted here is also the ground of the go strip, which cuts it out of this
// picture.
QImage drawList1Panel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBookPanel(p, img.rect(), {"فهرس الأدعية", "Supplications"}, L::List1ExitLbl);
    paintGo(p, L::List1GoSearchLbl, PlateState::Rest);
    paintQueryBox(p, L::List1SearchLbl);
    paintRows(p, L::List1Lbl);
    kit::paintGaugeRest(p, L::List1Gauge, L::List1ScollUpLbl, L::List1ScollDownLbl, kBook);
    paintLineButtons(p, L::List1UpLbl, L::List1DownLbl);
    return img;
}

// Holds two query lines, each with its own go button, and three blocks of rows, each with its own
// pair of line buttons. The panel's frame has to come first, as it covers everything.
QImage drawList2Panel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBookPanel(p, img.rect(), {"فهرس الموضوعات", "Subject index"}, L::List2ExitLbl);
    paintGo(p, L::List2GoSearchLbl, PlateState::Rest);
    paintQueryBox(p, L::List2SearchLbl);
    paintGo(p, L::List2GoSearchBLbl, PlateState::Rest);
    paintQueryBox(p, L::List2SearchBLbl);
    // The heading takes its x and width from the column's first row and so follows the column
    // sideways, but its height is fixed at y 33 to 53, just under the header strip that ends at
    // 29.
    paintColumnHeading(p, QRectF(L::List2ALbl[0].left(), 33, L::List2ALbl[0].width(), 20),
                       "المواضع في الكتاب");
    paintRows(p, L::List2Lbl);
    paintRows(p, L::List2LblB);
    paintRows(p, L::List2ALbl);
    kit::paintGaugeRest(p, L::List2Gauge, L::List2ScollUpLbl, L::List2ScollDownLbl, kBook);
    paintLineButtons(p, L::List2UpLbl, L::List2DownLbl);
    paintLineButtons(p, L::List2UpBLbl, L::List2DownBLbl);
    paintLineButtons(p, L::List2AUpLbl, L::List2ADownLbl);
    return img;
}

QImage drawList3Panel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBookPanel(p, img.rect(), {"فهرس الكلمات", "Word index"}, L::List3ExitLbl);
    paintGo(p, L::List3GoSearchLbl, PlateState::Rest);
    paintQueryBox(p, L::List3SearchLbl);
    paintColumnHeading(p, QRectF(L::List3ALbl[0].left(), 33, L::List3ALbl[0].width(), 20),
                       "المواضع في الكتاب");
    paintRows(p, L::List3Lbl);
    paintRows(p, L::List3ALbl);
    kit::paintGaugeRest(p, L::List3Gauge, L::List3ScollUpLbl, L::List3ScollDownLbl, kBook);
    paintLineButtons(p, L::List3UpLbl, L::List3DownLbl);
    paintLineButtons(p, L::List3AUpLbl, L::List3ADownLbl);
    return img;
}


// Box, label and caption are matched by index, so all three lists must keep one order. Boxes are
// drawn unticked; the ticked look comes from the check box strip. Labels are aligned right, where
// Arabic text begins.
void paintChecks(QPainter& p, const std::array<QRect, 5>& boxes, const std::array<QRect, 5>& labels) {
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        kit::paintCheckBox(p, boxes[k], kit::BoxState::Rest);
        drawArabic(p, labels[k], kScopeCaptions[k].arabic, 12, QColor(palette::ink),
                   Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Draws the empty ring only. The chosen option is shown by laying the separate option dot picture
// over it, so no option looks chosen in a panel's own picture.
void paintOption(QPainter& p, const QRect& dot, const QRect& label, const char* arabic) {
    kit::paintOptionRing(p, dot);
    drawArabic(p, label, arabic, 12, QColor(palette::ink), Qt::AlignRight | Qt::AlignVCenter);
}

// A fine rule between two groups of options.
void paintGroupRule(QPainter& p, double y, double width) {
    p.save();
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(130), 0.5), 1.0));
    p.drawLine(QPointF(24, y + 0.5), QPointF(width - 24, y + 0.5));
    paintStar(p, QPointF(width / 2, y + 0.5), 3.5, QColor(palette::parchment),
              QColor(palette::gold).darker(120), 1.0);
    p.restore();
}

// The place of a number chooser: a quiet framed field (the chooser covers it when shown).
void paintChooserField(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kit::withAlpha(QColor(palette::gold).darker(130), 0.45), 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(f, 5, 5);
    paintStar(p, f.center(), 22, kit::withAlpha(QColor(palette::gold), 0.10),
              kit::withAlpha(QColor(palette::gold), 0.35));
    p.restore();
}

// The English switch: off (plain plate, "En" in gold), on (pressed plate, "En" bright), each also lit.
void paintEnSwitch(QPainter& p, const QRectF& r, bool on, bool hover) {
    // Being on outranks the pointer: a switch that is both on and hovered keeps the pressed plate,
    // and only the glow and the brighter caption tell it from one that is merely on.
    const PlateState state = on ? PlateState::Pressed : (hover ? PlateState::Hover : PlateState::Rest);
    if (on && hover)
        paintGlow(p, r.adjusted(3, 3, -3, -3), QColor(palette::lightGold), 3, 3);
    paintPlate(p, r.adjusted(0.5, 0.5, -0.5, -0.5), state, kBook, 4);
    const QPointF shift = on ? QPointF(1, 1) : QPointF();
    const QColor c = on ? QColor(hover ? 0xFFFFF6DC : palette::lightGold)
                        : (hover ? QColor(0xFFFFF6DC) : QColor(palette::gold));
    drawEnglish(p, r.translated(shift), QStringLiteral("En"), 10, c, Qt::AlignCenter, true);
}

// Book panel button k of kBookPanelButtons.
void paintPanelButton(QPainter& p, const QRectF& r, int k, PlateState state = PlateState::Rest) {
    const Caption& c = kBookPanelButtons[std::size_t(k)];
    kit::paintButton(p, r, state, kBook, c.arabic, QString::fromLatin1(c.english), k == 3 ? 12 : 13);
}

// Besides being shown itself, this picture supplies the ground for the search button's frames, the
// check box strip and the option dot. Moving or restyling those parts therefore changes the
// smaller pictures as well.
QImage drawSearchPanel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBookPanel(p, img.rect(), {"البحث في الكتاب", "Search the book"}, L::List4ExitLbl);
    paintPanelButton(p, L::List4GoSearchLbl, 0);
    paintQueryBox(p, L::List4SearchLbl);
    // The English switch always shows one of its frames; under it the switch at rest.
    paintEnSwitch(p, L::EnImg, false, false);
    paintChecks(p, L::List4CheckImg, L::List4CheckLbl);
    paintGroupRule(p, 88, spec.width);
    // Five rings make up two separate choices: three for which supplications to search, and two
    // for how words are matched.
    paintOption(p, L::List4ThisDoaaImg, L::List4ThisDoaaLbl, kDoaaCaptions[0].arabic);
    paintOption(p, L::List4SomeDoaaImg, L::List4SomeDoaaLbl, kDoaaCaptions[1].arabic);
    paintOption(p, L::List4AllDoaaImg, L::List4AllDoaaLbl, kDoaaCaptions[2].arabic);
    paintOption(p, L::List4MoshabehImg, L::List4MoshabehLbl, kMatchCaptions[0].arabic);
    paintOption(p, L::List4MotabeqImg, L::List4MotabeqLbl, kMatchCaptions[1].arabic);
    paintChooserField(p, L::List4NumsPnl);
    return img;
}

// Save and print share one arrangement, including the close box, the options and the number field,
// all placed by the List5 rectangles. A change to those moves both panels; only the title and the
// buttons at the end differ.
QImage drawExportPanel(const PictureSpec& spec, const Caption& title, bool print) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBookPanel(p, img.rect(), title, L::List5ExitLbl);
    paintOption(p, L::List5ThisDoaaImg, L::List5ThisDoaaLbl, kDoaaCaptions[0].arabic);
    paintOption(p, L::List5SomeDoaaImg, L::List5SomeDoaaLbl, kDoaaCaptions[1].arabic);
    paintOption(p, L::List5AllDoaaImg, L::List5AllDoaaLbl, kDoaaCaptions[2].arabic);
    paintGroupRule(p, 55, spec.width);
    paintChecks(p, L::List5CheckImg, L::List5CheckLbl);
    paintChooserField(p, L::List5NumsPnl);
    // Printing has two buttons with List6 rectangles, saving has one. The numbers are positions in
    // kBookPanelButtons, and the button strip depends on the same positions.
    if (print) {
        paintPanelButton(p, L::List6GoPrintLbl, 2);
        paintPanelButton(p, L::List6PrintSettingLbl, 3);
    } else {
        paintPanelButton(p, L::List5GoSaveLbl, 1);
    }
    return img;
}

QImage drawSavePanel(const PictureSpec& spec, PictureSet&) {
    return drawExportPanel(spec, {"حفظ الأدعية", "Save supplications"}, false);
}
QImage drawPrintPanel(const PictureSpec& spec, PictureSet&) {
    return drawExportPanel(spec, {"طباعة الأدعية", "Print supplications"}, true);
}

// Frame 0 is hover and any later one pressed, laid over the list panel's resting go button.
QImage drawGoStrip(const PictureSpec& spec, PictureSet& set) {
    return kit::stripOver(spec, set, QStringLiteral("S127"), L::List1GoSearchLbl,
                          [](QPainter& p, const QRectF& r, int k) {
                              paintGo(p, r, k == 0 ? PlateState::Hover : PlateState::Pressed);
                          });
}

// 0/1 search, 2/3 save, 4/5 print, 6/7 printer set-up: hover, pressed.
QImage drawPanelButtons(const PictureSpec& spec, PictureSet& set) {
    // Ties a button to the panel picture it stands on, because the four buttons come from three
    // different pictures and one common ground would not do.
    struct Place {
        const char* bg;
        QRect rect;
    };
    // In kBookPanelButtons order.
    const std::array<Place, 4> places{{
        {"S130", L::List4GoSearchLbl},
        {"S131", L::List5GoSaveLbl},
        {"S132", L::List6GoPrintLbl},
        {"S132", L::List6PrintSettingLbl},
    }};
    std::array<QImage, 4> grounds;
    // Grounds are cut out once per button before the strip is drawn, and the two frames of that
    // button then share one.
    for (std::size_t i = 0; i < places.size(); ++i)
        grounds[i] = set.region(QString::fromLatin1(places[i].bg), places[i].rect);
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // Halving the frame number gives the button and the remainder gives the state: frame 5 is
        // button 2, print, with remainder 1, pressed. Eight frames use up the four grounds, so the
        // spec may not ask for more. The ground is laid at (0, 0), the corner of the current
        // frame, and must go down before the button.
        p.drawImage(QPointF(0, 0), grounds[std::size_t(k / 2)]);
        paintPanelButton(p, r, k / 2, k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

QImage drawCheckStrip(const PictureSpec& spec, PictureSet& set) {
    // The first scope box supplies the ground for both frames, so its surroundings stand for those
    // of the other boxes.
    return kit::stripOver(spec, set, QStringLiteral("S130"), L::List4CheckImg[0],
                          [](QPainter& p, const QRectF& r, int k) {
                              kit::paintCheckBox(p, r, k == 0 ? kit::BoxState::Hover : kit::BoxState::Ticked);
                          });
}

QImage drawOptionDot(const PictureSpec& spec, PictureSet& set) {
    // Starts from the ring already painted in the search panel and adds the dot, so the result
    // holds parchment, ring and dot together. Its size is that of the layout rectangle, not of the
    // spec.
    QImage img = set.region(QStringLiteral("S130"), L::List4ThisDoaaImg);
    QPainter p(&img);
    kit::paintOptionDot(p, img.rect());
    (void)spec;
    return img;
}

// The switch stands on parchment in both search panels (the book's and the sayings reader's).
QImage drawEnStrip(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        // A flat parchment fill is used instead of a piece cut from one panel, so the frames are
        // not tied to the grain or place of a single panel. It must come first, since the plate is
        // drawn half a pixel inside the frame.
        p.fillRect(r, QColor(palette::parchment));
        // The order is off, off under the pointer, on, on under the pointer: frames 2 and 3 are
        // on, and the odd frames are lit.
        paintEnSwitch(p, r, k >= 2, k % 2 == 1);
    });
}

QImage drawEndOfSearch(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = img.rect();
    // The dark fill shows only as a rim. Parchment starts two pixels in and the gold outline takes
    // the outermost pixel, which leaves one dark pixel between them.
    p.fillRect(r, QColor(palette::gold).darker(160));
    paintParchment(p, r.adjusted(2, 2, -2, -2), 4);
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    paintStar(p, QPointF(18, r.center().y()), 8, QColor(palette::gold), QColor());
    paintStar(p, QPointF(r.right() - 18, r.center().y()), 8, QColor(palette::gold), QColor());
    // The text area begins 30 pixels from each end, beyond the star centres at 18, so the caption
    // is kept between the two stars.
    drawCaption(p, r.adjusted(30, 2, -30, -2), "انتهى البحث",
                QStringLiteral("End of search - click to go on"), QColor(palette::redInk), 16);
    return img;
}

} // namespace

// Ties picture numbers to their drawing functions. S059, S127, S130, S131 and S132 are also named
// inside the strip recipes above as grounds, so renumbering one of them means changing those names
// too.
ZC_PICTURE_RECIPE("S059", drawZerbinBackground);
ZC_PICTURE_RECIPE("S004", drawBarStrip);
ZC_PICTURE_RECIPE("S038", drawBookExit);
ZC_PICTURE_RECIPE("S002", drawReciters);
ZC_PICTURE_RECIPE("S127", drawList1Panel);
ZC_PICTURE_RECIPE("S128", drawList2Panel);
ZC_PICTURE_RECIPE("S129", drawList3Panel);
ZC_PICTURE_RECIPE("S130", drawSearchPanel);
ZC_PICTURE_RECIPE("S131", drawSavePanel);
ZC_PICTURE_RECIPE("S132", drawPrintPanel);
ZC_PICTURE_RECIPE("S003", drawGoStrip);
ZC_PICTURE_RECIPE("S005", drawPanelButtons);
ZC_PICTURE_RECIPE("S006", drawCheckStrip);
ZC_PICTURE_RECIPE("S007", drawOptionDot);
ZC_PICTURE_RECIPE("S143", drawEnStrip);
ZC_PICTURE_RECIPE("S126", drawEndOfSearch);

} // namespace zc::pictures
