// The topic readers' pictures: the sayings backgrounds S047..S058 (S055 belongs to the sayings sub-menu), the
// about-the-maker background S092 with its title pictures S142, the shared search, save and print panels
// S123..S125 with their buttons S019, the reader icons S010 and saying arrows S018, the audio list
// backgrounds S063..S066 with the performer pictures S037 and the play/pause faces S014, and the story
// screen S061 with its titles S011 and play/pause faces S012.

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

#include "pictures/captions.h"
#include "pictures/recipes.h"
#include "pictures/recipes_book_kit.h"
#include "pictures/theme.h"
#include "readers/layout/about_tolvane_form_layout.h"
#include "readers/layout/just_list_form_layout.h"
#include "readers/layout/story_form_layout.h"
#include "readers/layout/title_panels_layout.h"
#include "readers/layout/titles_form_layout.h"

namespace zc::pictures {
namespace {

namespace T = layout::TTitlesForm;
namespace A = layout::TAboutTolvaneForm;
namespace P = layout::TitlePanels;
namespace J = layout::TJustListForm;
namespace St = layout::TStoryForm;
using kit::Arrow;
constexpr double kPi = std::numbers::pi;

// A screen heading: a dark cartouche with the Arabic title and its English line.
void paintHeading(QPainter& p, const QRectF& r, const Caption& c, const QColor& accentColor) {
    // The ends are full half circles because the corner radius is half the height. The two stars
    // sit at the centres of those half circles, so for a heading 360 by 44 they stand 22 px in
    // from either end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold), 1.2));
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.7));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2, r.height() / 2);
    for (double x : {r.left() + r.height() / 2, r.right() - r.height() / 2})
        paintStar(p, QPointF(x, r.center().y()), r.height() * 0.26, kit::withAlpha(accentColor, 0.8),
                  QColor(palette::gold));
    p.restore();
    // The caption is inset by the full height at each side to stay clear of the stars: a star
    // reaches 0.5 + 0.26 = 0.76 of the height inward, the text starts at 1.0. The painter is
    // restored first, so the caption does not inherit the cartouche's pen and brush.
    drawCaption(p, r.adjusted(r.height(), 2, -r.height(), -2), c.arabic, QString::fromLatin1(c.english),
                QColor(palette::lightGold), r.height() * 0.42);
}

// A pane of text rows on parchment, with its gauge on the left (text panes) or without (list panes).
void paintPane(QPainter& p, const QRectF& r) {
    kit::paintRowsPane(p, r, 0, 7);
}

// The small toolbar buttons of both readers (64x16) stand in wells, so S010's frames suit every background.
void paintIcon(QPainter& p, const QRectF& r, int icon, PlateState state, Section section) {
    // The well goes down first and covers the whole rectangle, then the plate leaves one pixel of
    // it showing at left and right. The backgrounds and the S010 strip both draw through this
    // function, so the rest, hover and pressed looks line up.
    kit::paintWell(p, r, 0);
    paintPlate(p, r.adjusted(1, 0, -1, 0), state, section, 5);
    // A pressed button moves its text by one pixel right and down while the plate stays where it
    // is.
    const QRectF t = r.translated(state == PlateState::Pressed ? QPointF(1, 1) : QPointF());
    // At rest the text colour is chosen here; captionColor is asked only for the other states.
    // Icon 0 is the language switch and takes a fixed English word, so entry 0 of kReaderIcons is
    // not read; icons 1 to 3 index that table directly.
    const QColor c = state == PlateState::Rest ? QColor(palette::lightGold) : captionColor(state);
    if (icon == 0)
        drawEnglish(p, t, QStringLiteral("English"), 10, c);
    else
        drawArabic(p, t, kReaderIcons[std::size_t(icon)].arabic, 11, c);
}

// Shared by the sayings background, which shows both arrows at rest, and by S018, which supplies
// the other states. A change here therefore reaches both and keeps the frames matched to the
// background.
void paintSayingArrow(QPainter& p, const QRectF& r, bool next, PlateState state) {
    kit::paintWell(p, r, 0);
    paintPlate(p, r, state, Section::Sayings, 5);
    const QColor c = state == PlateState::Rest ? QColor(palette::gold) : captionColor(state);
    // The next saying is to the right of the movie, the previous to its left.
    kit::paintArrow(p, r.translated(state == PlateState::Pressed ? QPointF(1, 1) : QPointF()),
                    next ? Arrow::Right : Arrow::Left, c, 9);
}

// A paged line view: list rows and their two step buttons, text rows with gauge and arrows.
template <typename Layout> void paintPanes(QPainter& p, Section section) {
    // The panes are measured from the first and last rows only, so the layout arrays must be
    // non-empty and ordered from top to bottom.
    const QRect l0 = Layout::ListLbl.front(), l5 = Layout::ListLbl.back();
    // QRect::bottom() is top + height - 1, one less than the true lower edge. The height term of
    // 11 therefore gives 5 px above, 5 px below and 1 px for that difference. At the sides the
    // pane reaches 8 px beyond the rows.
    paintPane(p, QRectF(l0.left() - 8, l0.top() - 5, l0.width() + 16, l5.bottom() - l0.top() + 11));
    kit::paintStepButton(p, Layout::ListUpLbl, Arrow::Up, PlateState::Rest, section);
    kit::paintStepButton(p, Layout::ListDownLbl, Arrow::Down, PlateState::Rest, section);
    const QRect m0 = Layout::MatnLbl.front(), m5 = Layout::MatnLbl.back();
    // The same sum with a 4 px margin: 4 above, 4 below and 1 for QRect::bottom() make 9. The
    // sides differ on purpose of the numbers: 6 px at the left and 14 - 6 = 8 px at the right.
    paintPane(p, QRectF(m0.left() - 6, m0.top() - 4, m0.width() + 14, m5.bottom() - m0.top() + 9));
    kit::paintGaugeRest(p, Layout::MatnGauge, Layout::MatnScollUpLbl, Layout::MatnScollDownLbl, section);
}

// T is a namespace alias, and a namespace cannot be a template argument. This struct offers its
// rectangles as static members so that paintPanes can take them as Layout. The members are
// references, so the layout header stays the single place where the positions are set.
struct TitlesPanes {
    static constexpr auto& ListLbl = T::ListLbl;
    static constexpr const QRect& ListUpLbl = T::ListUpLbl;
    static constexpr const QRect& ListDownLbl = T::ListDownLbl;
    static constexpr auto& MatnLbl = T::MatnLbl;
    static constexpr const QRect& MatnGauge = T::MatnGauge;
    static constexpr const QRect& MatnScollUpLbl = T::MatnScollUpLbl;
    static constexpr const QRect& MatnScollDownLbl = T::MatnScollDownLbl;
};
// The counterpart for the about-the-maker form. The member names must be the same as in
// TitlesPanes, because paintPanes looks them up by name in whichever struct it is given.
struct AboutPanes {
    static constexpr auto& ListLbl = A::ListLbl;
    static constexpr const QRect& ListUpLbl = A::ListUpLbl;
    static constexpr const QRect& ListDownLbl = A::ListDownLbl;
    static constexpr auto& MatnLbl = A::MatnLbl;
    static constexpr const QRect& MatnGauge = A::MatnGauge;
    static constexpr const QRect& MatnScollUpLbl = A::MatnScollUpLbl;
    static constexpr const QRect& MatnScollDownLbl = A::MatnScollDownLbl;
};

// A rosette of n petals: the emblem that tells the topics apart.
void paintRosette(QPainter& p, QPointF c, double radius, int petals, const QColor& fill, const QColor& line) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < petals; ++i) {
        // The quarter turn subtracted here makes petal 0 point straight up, since y grows
        // downward; the others follow clockwise at equal steps.
        const double a = 2 * kPi * i / petals - kPi / 2;
        const QPointF tip(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        // Half the angle between two petals. With 8 petals they stand 45 degrees apart and each
        // one spreads 22.5 degrees either side of its tip, so neighbours meet without overlapping.
        // That matters because the path is filled with Qt's default odd-even rule, under which
        // overlapping parts would be left empty.
        const double w = kPi / petals;
        const QPointF l(c.x() + radius * 0.45 * std::cos(a - w), c.y() + radius * 0.45 * std::sin(a - w));
        const QPointF r(c.x() + radius * 0.45 * std::cos(a + w), c.y() + radius * 0.45 * std::sin(a + w));
        QPainterPath petal;
        // Each petal is a closed loop from the centre to the tip and back, bent by the two control
        // points at 0.45 of the radius. A larger factor gives fuller petals.
        petal.moveTo(c);
        petal.quadTo(l, tip);
        petal.quadTo(r, c);
        path.addPath(petal);
    }
    p.setPen(QPen(line, 1.0));
    p.setBrush(fill);
    p.drawPath(path);
    // The disc is drawn last to cover the point where all petals meet. It keeps the outline pen
    // set above and changes only the brush.
    p.setBrush(QColor(palette::nightBlue));
    p.drawEllipse(c, radius * 0.18, radius * 0.18);
    p.restore();
}

// ---- The sayings reader ----------------------------------------------------------------------------------

QImage drawSayingsBackground(const PictureSpec& spec, PictureSet&) {
    // The topic comes from the picture number alone: S054 gives 8, S056 gives 10 and S058 gives
    // 12. Title, tint and emblem all follow from it, so renumbering the pictures would change
    // which topic each one shows.
    const int topic = spec.number() - 46; // S047 is topic 1
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Section s = Section::Sayings;
    paintScreenBackground(p, img.rect(), s, spec.name.toStdString());
    const QColor emerald(palette::emerald);
    // fmod keeps the hue inside the 0 to 1 range that fromHsvF accepts: topic 11 gives 0.38 +
    // 0.671 = 1.051, which becomes 0.051. The tint also separates topics whose petal counts
    // repeat: 2 and 10 both get 7 petals, but hues of about 0.50 and 0.99.
    const QColor tint = QColor::fromHsvF(float(std::fmod(0.38 + topic * 0.061, 1.0)), 0.55f, 0.75f);
    const Caption name = sayingsTopic(topic);
    const QString english = QStringLiteral("Sayings: %1").arg(QString::fromLatin1(name.english));
    // The caption passed to paintHeading is built from this string's buffer, so the string has to
    // live until the heading is painted. paintHeading reads the text as Latin-1, which agrees with
    // UTF-8 for ASCII, so the English topic names should stay plain ASCII.
    const std::string englishUtf8 = english.toStdString();
    paintHeading(p, QRectF(290, 28, 360, 44), {name.arabic, englishUtf8.c_str()}, tint);
    // The topic's emblem beside the heading: the number of petals tells the topics apart.
    paintRosette(p, QPointF(700, 50), 26, 5 + topic % 8, kit::withAlpha(tint, 0.75), QColor(palette::gold));
    drawArabic(p, QRectF(640, 80, 120, 18), "من الأقوال والحكم", 12, QColor(palette::lightGold));

    // The animated saying: an arched frame around the movie, the two arrows beside it.
    p.save();
    // Everything around the movie is measured from this one rectangle, so frame, arch and caption
    // move along when the layout does.
    const QRectF movie = T::Sw;
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.setBrush(QColor(0xFF06101C));
    p.drawRoundedRect(movie.adjusted(-4.5, -4.5, 4.5, 4.5), 6, 6);
    p.restore();
    // The arch starts 48 px above the movie and is 62 px taller than it, so it ends 14 px below,
    // matching the 14 px at either side.
    paintArch(p, QRectF(movie.left() - 14, movie.top() - 48, movie.width() + 28, movie.height() + 62),
              QColor(palette::gold), 1.6);
    drawArabic(p, QRectF(movie.left() - 10, movie.bottom() + 10, movie.width() + 20, 20), "قول مأثور", 13,
               QColor(palette::lightGold));
    paintSayingArrow(p, T::NextHadithImg, true, PlateState::Rest);
    paintSayingArrow(p, T::PreviousHadithImg, false, PlateState::Rest);

    // Right of the list: a tall arch with a hanging lamp, quiet ornament that keeps the screen balanced.
    const QRectF niche(568, 118, 170, 212);
    // The clip keeps the lattice inside the arch shape. It is lifted by the restore before the
    // outline is drawn; otherwise the outer half of the gold line would be cut away.
    p.save();
    p.setClipPath(archPath(niche));
    paintStarLattice(p, niche, 34, 0.16, emerald.lighter(140));
    p.restore();
    paintArch(p, niche, QColor(palette::gold), 2.0);
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.0));
    // The chain runs from y = 136 to y = 204 and stops 2 px above the lamp's rim, which lies at
    // 206: the lamp's centre is at 118 + 108 = 226 and the rim 20 px higher. Move the chain's end
    // and the lamp's centre together.
    p.drawLine(QPointF(niche.center().x(), niche.top() + 18), QPointF(niche.center().x(), niche.top() + 86));
    QPainterPath lamp;
    const QPointF lc(niche.center().x(), niche.top() + 108);
    lamp.moveTo(lc + QPointF(-18, -20));
    lamp.lineTo(lc + QPointF(18, -20));
    lamp.quadTo(lc + QPointF(26, 8), lc + QPointF(0, 26));
    lamp.quadTo(lc + QPointF(-26, 8), lc + QPointF(-18, -20));
    // The glow is painted before the lamp body so that the body covers its middle.
    paintGlow(p, QRectF(lc.x() - 20, lc.y() - 18, 40, 40), QColor(0xFFFFE6A0), 16, 20);
    p.setBrush(QColor(0xFFE8C66A));
    p.drawPath(lamp);
    p.restore();

    paintPanes<TitlesPanes>(p, s);
    for (int icon = 0; icon < 4; ++icon) {
        // The order is that of the icon numbers used by paintIcon and by the S010 strip: 0
        // language, 1 print, 2 save, 3 search.
        const std::array<QRect, 4> places{T::EnglishImg, T::PrintImg, T::SaveImg, T::SearchImg};
        paintIcon(p, places[std::size_t(icon)], icon, PlateState::Rest, s);
    }
    paintExitButton(p, T::ExitImg, PlateState::Rest);
    return img;
}

// Two frames per icon: frame 5 is icon 5 / 2 = 2, save, and being odd it is pressed. There is no
// rest frame, as the backgrounds already show the icons at rest.
QImage drawReaderIcons(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        paintIcon(p, r, k / 2, k % 2 == 0 ? PlateState::Hover : PlateState::Pressed, Section::Sayings);
    });
}

// Frames 0 and 1 are the next arrow and frames 2 and 3 the previous one, hover before pressed in
// each pair.
QImage drawSayingArrows(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        paintSayingArrow(p, r, k < 2, k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

// ---- The readers' panels ------------------------------------------------------------------------------

// A reader panel: dark frame and parchment; it has no header strip, its controls start near the top.
void paintReaderPanel(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0, QColor(0xFF123A3A));
    g.setColorAt(1, QColor(palette::deepTeal).darker(160));
    // The fill is drawn without a pen and the outline afterwards without a brush, both on the same
    // half-pixel inset rectangle, so the gold line lies on the gradient's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(outer, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.drawRoundedRect(outer, 8, 8);
    p.restore();
    // The parchment comes last and 4 px further in, which leaves the dark gradient visible only as
    // a narrow band around it.
    paintParchment(p, r.adjusted(4, 4, -4, -4), 5);
}

// The ring and the label have rectangles of their own in the layout. The label is aligned to the
// right, where an Arabic line begins.
void paintReaderOption(QPainter& p, const QRect& dot, const QRect& label, const char* arabic) {
    kit::paintOptionRing(p, dot);
    drawArabic(p, label, arabic, 12, QColor(palette::ink), Qt::AlignRight | Qt::AlignVCenter);
}

// The half-pixel inset puts the one-pixel border on pixel centres, so it stays sharp with
// antialiasing on.
void paintQueryField(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold).darker(140), 1.0));
    p.setBrush(QColor(0xFFFFFDF6));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

// The index is shared: the panels pass 0 to 3 as literals, and drawReaderPanelButtons uses it both
// for the label and for the matching ground. Reordering the entries means changing all of these
// places.
constexpr std::array<Caption, 4> kPanelButtons{{
    {"ابحث", "Find next"},
    {"احفظ", "Save now"},
    {"اطبع", "Print now"},
    {"إعداد الطابعة", "Printer"},
}};

// The printer set-up label has two words and is set one size smaller than the others.
void paintPanelButton(QPainter& p, const QRectF& r, int k, PlateState state) {
    kit::paintButton(p, r, state, Section::Sayings, kPanelButtons[std::size_t(k)].arabic,
                     QString::fromLatin1(kPanelButtons[std::size_t(k)].english), k == 3 ? 12 : 13);
}

// The panel covers the whole picture and has to be painted first; the controls then go on top of
// it.
QImage drawTitleSearchPanel(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintReaderPanel(p, img.rect());
    kit::paintCloseBox(p, P::SearchExitLbl, PlateState::Rest);
    paintQueryField(p, P::SearchLbl);
    // The language switch always shows one of its frames; under it the plate at rest.
    paintPlate(p, QRectF(P::EnImg).adjusted(0.5, 0.5, -0.5, -0.5), PlateState::Rest, Section::Book, 4);
    // Two groups of options follow, each under its own caption: how to match (similar or exact),
    // then where to look (this title or all titles).
    drawArabic(p, QRectF(20, 37, 259, 16), "طريقة البحث", 11, QColor(palette::gold).darker(150));
    paintReaderOption(p, P::MoshabehImg, P::MoshabehLbl, "بحث مشابه");
    paintReaderOption(p, P::MotabeqImg, P::MotabeqLbl, "بحث مطابق");
    drawArabic(p, QRectF(20, 77, 259, 16), "مجال البحث", 11, QColor(palette::gold).darker(150));
    paintReaderOption(p, P::SearchThisTitleImg, P::SearchThisTitleLbl, "هذا العنوان");
    paintReaderOption(p, P::SearchAllTitlesImg, P::SearchAllTitlesLbl, "كل العناوين");
    paintPanelButton(p, P::GoSearchLbl, 0, PlateState::Rest);
    return img;
}

// Save and print share their frame, heading and two scope options and differ in rectangles and
// wording. Print alone has a second button, for the printer set-up.
QImage drawTitleExportPanel(const PictureSpec& spec, bool print) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintReaderPanel(p, img.rect());
    kit::paintCloseBox(p, print ? P::PrintExitLbl : P::SaveExitLbl, PlateState::Rest);
    // The heading is centred on x = 60 + 179 / 2 = 149.5, the same axis as the search panel's
    // captions, which run from 20 to 279.
    drawCaption(p, QRectF(60, 5, 179, 26), print ? "طباعة الأقوال" : "حفظ الأقوال",
                print ? QStringLiteral("Print") : QStringLiteral("Save"), QColor(palette::redInk), 13);
    if (print) {
        paintReaderOption(p, P::PrintThisTitleImg, P::PrintThisTitleLbl, "هذا العنوان");
        paintReaderOption(p, P::PrintAllTitlesImg, P::PrintAllTitlesLbl, "كل العناوين");
        paintPanelButton(p, P::GoPrintLbl, 2, PlateState::Rest);
        paintPanelButton(p, P::PrintSettingLbl, 3, PlateState::Rest);
    } else {
        paintReaderOption(p, P::SaveThisTitleImg, P::SaveThisTitleLbl, "هذا العنوان");
        paintReaderOption(p, P::SaveAllTitlesImg, P::SaveAllTitlesLbl, "كل العناوين");
        paintPanelButton(p, P::GoSaveLbl, 1, PlateState::Rest);
    }
    return img;
}

// The recipes are called with a spec and a picture set, so this wrapper and the next one fix the
// print flag and leave the set unused.
QImage drawTitleSavePanel(const PictureSpec& spec, PictureSet&) {
    return drawTitleExportPanel(spec, false);
}
QImage drawTitlePrintPanel(const PictureSpec& spec, PictureSet&) {
    return drawTitleExportPanel(spec, true);
}

// 0/1 find next, 2/3 save now, 4/5 print now, 6/7 printer set-up: under the pointer, pressed.
QImage drawReaderPanelButtons(const PictureSpec& spec, PictureSet& set) {
    // The grounds are cut from the finished panels, so the area around each button's rounded
    // corners matches the panel it will lie on. The order must be that of kPanelButtons. Because
    // S019 depends on S123 to S125, a change to those panels also changes these frames.
    const std::array<QImage, 4> grounds{set.region(QStringLiteral("S123"), P::GoSearchLbl),
                                        set.region(QStringLiteral("S124"), P::GoSaveLbl),
                                        set.region(QStringLiteral("S125"), P::GoPrintLbl),
                                        set.region(QStringLiteral("S125"), P::PrintSettingLbl)};
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        // Drawing at (0, 0) and not at r's corner relies on the painter having its origin at the
        // current frame. Frame 5 takes ground 2, the print button, and paints the pressed face
        // over the resting one contained in the cut-out. With four grounds, k must stay below 8.
        p.drawImage(QPointF(0, 0), grounds[std::size_t(k / 2)]);
        paintPanelButton(p, r, k / 2, k % 2 == 0 ? PlateState::Hover : PlateState::Pressed);
    });
}

// ---- The about-the-maker reader ---------------------------------------------------------------------------

void paintLinkSlot(QPainter& p, const QRect& r, const char* address, bool globe) {
    kit::paintSlot(p, r);
    // The icon is 14 px square and ends 3 px short of r.right(). The address below stops 20 px
    // before the true right edge, which is r.right() + 1, so it ends at r.right() - 19, 2 px left
    // of the icon.
    const QRectF icon(r.right() - 17, r.top() + 1, 14, 14);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xFF2A4D78), 1.2));
    p.setBrush(Qt::NoBrush);
    if (globe) {
        // A circle, a narrower ellipse for the meridian (6 px wide against 12) and a line for the
        // equator.
        p.drawEllipse(icon.adjusted(1, 1, -1, -1));
        p.drawEllipse(icon.adjusted(4, 1, -4, -1));
        p.drawLine(QPointF(icon.left() + 1, icon.center().y()), QPointF(icon.right() - 1, icon.center().y()));
    } else {
        // The envelope is the icon box reduced to 14 by 9 px; the two flap lines meet one pixel
        // below its centre.
        const QRectF env = icon.adjusted(0, 2.5, 0, -2.5);
        p.drawRect(env);
        p.drawLine(env.topLeft(), env.center() + QPointF(0, 1));
        p.drawLine(env.topRight(), env.center() + QPointF(0, 1));
    }
    p.restore();
    drawEnglish(p, QRectF(r).adjusted(4, 0, -20, 0), QString::fromLatin1(address), 11, QColor(0xFF1E3F68),
                Qt::AlignRight | Qt::AlignVCenter);
}

QImage drawAboutBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Section s = Section::About;
    paintScreenBackground(p, img.rect(), s, "S092");
    // The heading joins two captions: the Arabic line is taken from kMakerName and the English
    // line from kAboutMaker.
    paintHeading(p, QRectF(250, 40, 360, 44), {kMakerName.arabic, kAboutMaker.english},
                 QColor(palette::silverBlue));
    // The title picture stands in a framed niche.
    const QRectF cd = A::CDImg;
    paintArch(p, QRectF(cd.left() - 16, cd.top() - 40, cd.width() + 32, cd.height() + 52),
              QColor(palette::gold), 1.8);
    // The dark, gold-edged rectangle lies behind the place where the title picture goes and shows
    // as a 3.5 px margin around it.
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.4));
    p.setBrush(QColor(0xFF06101C));
    p.drawRect(cd.adjusted(-3.5, -3.5, 3.5, 3.5));
    p.restore();
    paintPanes<AboutPanes>(p, s);
    const std::array<QRect, 3> icons{A::PrintImg, A::SaveImg, A::SearchImg};
    // This reader has no language switch, so the loop starts at icon 1 and the places are indexed
    // by icon - 1.
    for (int icon = 1; icon < 4; ++icon)
        paintIcon(p, icons[std::size_t(icon - 1)], icon, PlateState::Rest, s);
    paintLinkSlot(p, A::InternetLbl, kWebAddress, true);
    paintLinkSlot(p, A::EMailLbl, kMailAddress, false);
    paintExitButton(p, A::ExitImg, PlateState::Rest);
    return img;
}

// One cover per title of the about-the-maker reader: an emblem on a coloured ground in a gold frame.
QImage drawAboutTitles(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        // Steps of 0.125 give eight different hues before they repeat. Frame 4 reaches 0.58 + 0.5
        // = 1.08 and wraps to 0.08.
        const QColor ground = QColor::fromHsvF(float(std::fmod(0.58 + k * 0.125, 1.0)), 0.55f, 0.45f);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, ground.lighter(135));
        g.setColorAt(1, ground.darker(160));
        p.fillRect(r, g);
        paintStarLattice(p, r, 38, 0.18, QColor(palette::lightGold));
        // The emblem is raised by 8 px to leave room for the title line at the bottom of the
        // cover.
        const QPointF c = r.center() + QPointF(0, -8);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(palette::gold), 2));
        p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.55));
        // The emblems below must fit in this circle of radius 52: the largest rosette has radius
        // 42, and the arch's farthest corner is about 47 px from the centre.
        p.drawEllipse(c, 52, 52);
        p.restore();
        // The shapes repeat after four covers. The rosette still varies, because its petal count
        // is 8 + k: 9 for frame 1 and 13 for frame 5.
        switch (k % 4) {
        case 0:
            paintStar(p, c, 40, QColor(palette::gold), QColor(palette::lightGold), 1.5);
            break;
        case 1:
            paintRosette(p, c, 42, 8 + k, QColor(palette::gold), QColor(palette::lightGold));
            break;
        case 2:
            paintArch(p, QRectF(c.x() - 28, c.y() - 38, 56, 72), QColor(palette::lightGold), 3);
            break;
        default:
            // Three nested stars with radii 40, 28 and 16.
            for (int i = 0; i < 3; ++i)
                paintStar(p, c, 40 - i * 12, QColor(), QColor(palette::lightGold), 1.6);
            break;
        }
        paintStar(p, c, 7, QColor(palette::parchment), QColor());
        drawEnglish(p, QRectF(r.left(), r.bottom() - 30, r.width(), 22),
                    QStringLiteral("%1 %2").arg(QString::fromLatin1(kTitleName.english)).arg(k + 1), 13,
                    QColor(palette::parchment), Qt::AlignCenter, true);
        p.save();
        // The 3 px border is inset by half its width, so the whole stroke stays inside its own
        // frame of the strip.
        p.setPen(QPen(QColor(palette::gold), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p.restore();
    });
}

// ---- The audio list ------------------------------------------------------------------------------------

// Frame k of S037, as the audio lists use them: 0-3 recitations, 4 chants, 5-6 poems, 7-8 talks.
constexpr std::array<const char*, 9> kPerformers{
    "القارئ سليم الهادي",  "القارئ يوسف النوري",  "القارئ حامد البصير",
    "القارئ كريم الراضي",  "فرقة النور للإنشاد",  "الشاعر منير العلي",
    "الشاعرة سلمى الراضي", "المحاضر أحمد الكريم", "المحاضر عمر الهادي",
};

// The stars reach 14 + 6 = 20 px in from the ends and the name starts at 24, so they do not touch.
// The index wraps at the size of kPerformers: frame 9 would show the first name again.
void paintPerformer(QPainter& p, const QRectF& r, int k) {
    kit::paintWell(p, r, 5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(palette::gold), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    p.restore();
    paintStar(p, QPointF(r.left() + 14, r.center().y()), 6, QColor(palette::gold), QColor());
    paintStar(p, QPointF(r.right() - 14, r.center().y()), 6, QColor(palette::gold), QColor());
    drawArabic(p, r.adjusted(24, 0, -24, 0), kPerformers[std::size_t(k) % kPerformers.size()], 15,
               QColor(palette::lightGold));
}

QImage drawAudioBackground(const PictureSpec& spec, PictureSet&) {
    // S063 to S066 give kinds 3 to 6, which choose both the list name and the tint. The hues run
    // from 0.69 to 0.90.
    const int kind = spec.number() - 60; // S063 is list kind 3
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Section s = Section::Oasis;
    paintScreenBackground(p, img.rect(), s, spec.name.toStdString());
    const QColor tint = QColor::fromHsvF(float(std::fmod(0.48 + kind * 0.07, 1.0)), 0.6f, 0.8f);
    paintHeading(p, QRectF(200, 60, 400, 46), audioListName(kind), tint);
    // A tall arch frames the list, the player sits under it.
    const QRectF arch(262, 150, 276, 420);
    // The arch is darkened first and outlined afterwards, so the gold line keeps its full
    // strength. The arch, the heading and the pair of side ornaments all share the axis x = 400.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kit::withAlpha(QColor(0xFF06101C), 0.45));
    p.drawPath(archPath(arch));
    p.restore();
    paintArch(p, arch, QColor(palette::gold), 2.0);
    // Two quiet ornaments either side.
    for (double x : {130.0, 670.0}) {
        paintStar(p, QPointF(x, 330), 60, kit::withAlpha(tint, 0.12),
                  kit::withAlpha(QColor(palette::gold), 0.5), 1.2);
        paintStar(p, QPointF(x, 330), 38, QColor(), kit::withAlpha(QColor(palette::gold), 0.35), 1.0);
    }
    // The empty well has the same corner radius as the one in paintPerformer, so an S037 frame
    // placed here covers it exactly at the same size.
    kit::paintWell(p, J::QareeImg, 5);
    const QRect r0 = J::ListLbl.front(), r5 = J::ListLbl.back();
    // As in paintPanes, 11 is two margins of 5 px plus one for QRect::bottom().
    kit::paintRowsPane(p, QRectF(r0.left() - 6, r0.top() - 5, r0.width() + 12, r5.bottom() - r0.top() + 11),
                       29, 7);
    // Well and button are drawn as in drawSmallPlayPause, so frame 2 of S014, the resting play
    // face, looks the same as this background.
    kit::paintWell(p, J::Play_PauseImg, 0);
    kit::paintMediaButton(p, J::Play_PauseImg, kit::MediaIcon::Play, PlateState::Rest, s);
    kit::paintTrough(p, J::ScrollLbl);
    kit::paintSlot(p, QRectF(J::CurrentTimeLbl).adjusted(4, 2, -4, -2));
    kit::paintSlot(p, QRectF(J::TotalTimeLbl).adjusted(4, 2, -4, -2));
    paintExitButton(p, J::ExitImg, PlateState::Rest);
    return img;
}

QImage drawPerformers(const PictureSpec& spec, PictureSet&) {
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) { paintPerformer(p, r, k); });
}

// 0 pause face (playing), 1 pause face under the pointer, 2 play face, 3 play face under the pointer.
QImage drawSmallPlayPause(const PictureSpec& spec, PictureSet&) {
    // Here the odd frames are the hover ones, unlike the button strips above where hover is even.
    // While playing, the pause face is shown pressed, as a button held down. Each frame paints its
    // own well, so no piece of the background is needed.
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int k) {
        kit::paintWell(p, r, 0);
        kit::paintMediaButton(p, r, k < 2 ? kit::MediaIcon::Pause : kit::MediaIcon::Play,
                              k % 2 == 1 ? PlateState::Hover
                                         : (k < 2 ? PlateState::Pressed : PlateState::Rest),
                              Section::Oasis);
    });
}

// ---- The story screen -------------------------------------------------------------------------------------

constexpr std::array<Caption, 2> kStories{{{"القصة الأولى", "Story one"}, {"القصة الثانية", "Story two"}}};

// The inner ring and the star are added on top of the finished button. Only the S011 strip asks
// for them, and then together with the pressed state; the background draws both titles at rest and
// unmarked.
void paintStoryTitle(QPainter& p, const QRectF& r, int story, PlateState state, bool chosen) {
    kit::paintButton(p, r, state, Section::Oasis, kStories[std::size_t(story)].arabic,
                     QString::fromLatin1(kStories[std::size_t(story)].english), 14);
    if (chosen) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(palette::lightGold), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(3.5, 3.5, -2.5, -2.5), 6, 6);
        paintStar(p, QPointF(r.left() + 12, r.center().y() + 1), 4.5, QColor(palette::lightGold), QColor());
        p.restore();
    }
}

QImage drawStoryBackground(const PictureSpec& spec, PictureSet&) {
    QImage img = newPicture(spec);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Section s = Section::Oasis;
    paintScreenBackground(p, img.rect(), s, "S061");
    paintHeading(p, QRectF(220, 40, 360, 46), {"قصص مصورة", "Illustrated stories"}, QColor(palette::sand));
    // The animation stands in a framed stage under an arch.
    const QRectF stage = St::FlashPnl;
    // The arch adds 62 px above the stage and ends level with its bottom, reaching 2 px out at
    // either side.
    paintArch(p, QRectF(stage.left() - 2, stage.top() - 62, stage.width() + 4, stage.height() + 62),
              QColor(palette::gold), 2.0);
    p.save();
    p.setPen(QPen(QColor(palette::gold), 1.6));
    p.setBrush(QColor(0xFF030810));
    // This filled frame reaches 4.5 px out and is drawn after the arch, so it covers the arch's
    // lines beside the stage and only the part above remains visible. In the opposite order those
    // lines would run across the frame.
    p.drawRect(stage.adjusted(-4.5, -4.5, 4.5, 4.5));
    p.restore();
    // The time bar and its jump buttons, left of the stage.
    kit::paintTrough(p, St::ScrollLbl);
    kit::paintStepButton(p, St::UpLbl, Arrow::Up, PlateState::Rest, s);
    kit::paintStepButton(p, St::DownLbl, Arrow::Down, PlateState::Rest, s);
    for (int i = 0; i < 2; ++i)
        paintStoryTitle(p, i == 0 ? St::TitleImg1 : St::TitleImg2, i, PlateState::Rest, false);
    kit::paintSlot(p, QRectF(St::CurrentTimeLbl).adjusted(8, 6, -8, 0));
    kit::paintSlot(p, QRectF(St::TotalTimeLbl).adjusted(8, 6, -8, 0));
    kit::paintMediaButton(p, St::Play_PauseImg, kit::MediaIcon::Play, PlateState::Rest, s);
    paintExitButton(p, St::ExitImg, PlateState::Rest);
    return img;
}

// 0 story 1 under the pointer, 1 story 2 under the pointer, 2 story 1 chosen, 3 story 2 chosen.
QImage drawStoryTitles(const PictureSpec& spec, PictureSet& set) {
    // One rectangle per frame, in frame order. In this strip the story alternates and the state
    // changes by halves: frame 3 is 3 % 2 = 1, the second story, pressed and marked as chosen.
    const std::array<QRect, 4> places{St::TitleImg1, St::TitleImg2, St::TitleImg1, St::TitleImg2};
    return kit::stripOver(
        spec, set, QStringLiteral("S061"), places.data(), [](QPainter& p, const QRectF& r, int k) {
            paintStoryTitle(p, r, k % 2, k < 2 ? PlateState::Hover : PlateState::Pressed, k >= 2);
        });
}

// 0 playing (pause face), 1 playing under the pointer, 2 not playing (play face), 3 not playing under the
// pointer.
QImage drawStoryPlayPause(const PictureSpec& spec, PictureSet& set) {
    // All frames belong to the same spot on S061, so a single rectangle is enough. S061 has no
    // well under this button, which is why the frames are built over the screen picture, unlike
    // S014. The frame order is the same in both strips.
    return kit::stripOver(
        spec, set, QStringLiteral("S061"), St::Play_PauseImg, [](QPainter& p, const QRectF& r, int k) {
            kit::paintMediaButton(p, r, k < 2 ? kit::MediaIcon::Pause : kit::MediaIcon::Play,
                                  k % 2 == 1 ? PlateState::Hover
                                             : (k < 2 ? PlateState::Pressed : PlateState::Rest),
                                  Section::Oasis);
        });
}

} // namespace

// The sayings backgrounds are registered as two ranges to leave out S055; drawn by this recipe it
// would come out as topic 9. The recipe functions have internal linkage, so their registrations
// have to stay in the same source file.
ZC_PICTURE_RECIPES("S047", "S054", drawSayingsBackground);
ZC_PICTURE_RECIPES("S056", "S058", drawSayingsBackground);
ZC_PICTURE_RECIPE("S010", drawReaderIcons);
ZC_PICTURE_RECIPE("S018", drawSayingArrows);
ZC_PICTURE_RECIPE("S123", drawTitleSearchPanel);
ZC_PICTURE_RECIPE("S124", drawTitleSavePanel);
ZC_PICTURE_RECIPE("S125", drawTitlePrintPanel);
ZC_PICTURE_RECIPE("S019", drawReaderPanelButtons);
ZC_PICTURE_RECIPE("S092", drawAboutBackground);
ZC_PICTURE_RECIPE("S142", drawAboutTitles);
ZC_PICTURE_RECIPES("S063", "S066", drawAudioBackground);
ZC_PICTURE_RECIPE("S037", drawPerformers);
ZC_PICTURE_RECIPE("S014", drawSmallPlayPause);
// S011 and S012 are both built over this picture, so changing its background or button places
// affects them too.
ZC_PICTURE_RECIPE("S061", drawStoryBackground);
ZC_PICTURE_RECIPE("S011", drawStoryTitles);
ZC_PICTURE_RECIPE("S012", drawStoryPlayPause);

} // namespace zc::pictures
