// Pictures of the shell's smaller screens: options (S096, S045, S046), the feedback dialog (S040) and the
// about-program screen (S093, S041, S042).

#include <QPainterPath>

#include <cmath>
#include <mutex>
#include <numbers>

#include "app/layout/about_program_form_layout.h"
#include "app/layout/dialog_form_layout.h"
#include "app/layout/options_form_layout.h"
#include "pictures/captions.h"
#include "pictures/emblems.h"
#include "pictures/recipes.h"
#include "pictures/theme.h"

namespace zc::pictures {

namespace {

namespace O = layout::TOptionsForm;
namespace A = layout::TAboutProgramForm;

// The colour is taken by value, so the caller's palette colour stays as it was. The given opacity
// replaces any alpha the colour already had rather than multiplying it, and the clamp keeps a
// computed value such as 1.2 at 1.0.
QColor alpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Render hints belong to one painter, so each newly made painter needs this call before curves or
// text are drawn.
void beginPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A caption of a setting: Arabic, with the English under it in small type, right-aligned (the captions
// read right to left and end at the control they name).
void settingCaption(QPainter& p, const QRectF& r, const char* arabic, const char* english, Qt::Alignment align = Qt::AlignRight) {
    // Only the left, top and width of r count; its height is not read. The Arabic box runs from 3
    // above r's top to 14 below it and the English one from 13 to 24, so the pair needs about 27
    // pixels of height and callers must leave a little room above r.
    drawArabic(p, QRectF(r.left(), r.top() - 3, r.width(), 17), arabic, 14, QColor(palette::parchment), align | Qt::AlignVCenter);
    drawEnglish(p, QRectF(r.left(), r.top() + 13, r.width(), 11), QString::fromUtf8(english), 9,
                alpha(QColor(palette::silverBlue), 0.9), align | Qt::AlignVCenter);
}

// ---- S096: options ----------------------------------------------------------------------------------------

struct OptionButton {
    // In coordinates of the whole options screen. The same rectangle places the resting button and
    // later cuts the matching piece of ground for its other states.
    QRect rect;
    Caption caption;
};
const OptionButton kPrinter{O::PrinterSettingsImg, kOptionsPrinter};
const OptionButton kCancel{O::CancelImg, kOptionsCancel};
const OptionButton kOk{O::OkImg, kOptionsOk};

// Paints everything on the options screen except the three buttons. The size comes from the layout
// rather than from a picture spec, because the background and both button strips are all cut from
// this one image.
QImage drawOptionsGround() {
    QImage img(O::ClientRect.size(), QImage::Format_RGB32);
    QPainter p(&img);
    beginPainter(p);
    const QRectF r = img.rect();
    paintBackdrop(p, r, Section::Shell);
    paintStarLattice(p, r, 44, 0.07);
    paintBorder(p, r, Section::Shell, 4);
    const QColor gold(palette::gold);
    drawArabic(p, QRectF(0, 12, r.width(), 24), kOptions.arabic, 20, QColor(palette::lightGold));
    drawEnglish(p, QRectF(0, 33, r.width(), 12), QString::fromUtf8(kOptions.english), 10, alpha(QColor(palette::parchment), 0.75));

    // Colours: each swatch in a gold frame, named on its right.
    const std::array<QRect, 5> swatches{O::MatnColorLbl, O::ListColorLbl, O::ZerbinColorLbl, O::SharhColorLbl,
                                        O::MostalahColorLbl};
    // The index pairs each swatch with kOptionsColours[k], so this list and that caption table
    // must keep the same order. The frame line runs 2.5 pixels outside the swatch; being 1 pixel
    // wide, it leaves a 2 pixel margin of parchment between itself and the swatch.
    for (std::size_t k = 0; k < swatches.size(); ++k) {
        const QRect& s = swatches[k];
        const QRectF frame = QRectF(s).adjusted(-2.5, -2.5, 2.5, 2.5);
        p.setPen(QPen(gold, 1.0));
        p.setBrush(QColor(palette::parchment));
        p.drawRoundedRect(frame, 2, 2);
        settingCaption(p, QRectF(s.right() + 8, s.top() - 1, 94, 26), kOptionsColours[k].arabic,
                       kOptionsColours[k].english, Qt::AlignLeft);
    }
    p.setPen(QPen(alpha(gold, 0.5), 1.0));
    p.drawLine(QPointF(30, 140), QPointF(r.width() - 30, 140));

    // The two switches, each a row of two radio marks with their captions.
    struct Row {
        // Taken from the first radio mark of each pair, so a caption follows its row up and down.
        // Its horizontal place, 442, is fixed here and does not follow the layout.
        int y;
        const char* arabic;
        const char* english;
    };
    for (const Row& row : {Row{O::Radio1Img.y(), kOptionsTransitions.arabic, kOptionsTransitions.english},
                           Row{O::Radio3Img.y(), kOptionsMusic.arabic, kOptionsMusic.english}}) {
        settingCaption(p, QRectF(442, row.y - 2, 96, 26), row.arabic, row.english);
    }
    for (const QRect& mark : {O::Radio1Img, O::Radio2Img, O::Radio3Img, O::Radio4Img}) {
        p.setPen(QPen(gold, 1.2));
        p.setBrush(QColor(palette::nightBlue).darker(130));
        // The inset of 1 pixel keeps the outline within the mark's rectangle: half of the 1.2 pen,
        // 0.6, falls outside the ellipse's edge.
        p.drawEllipse(QRectF(mark).adjusted(1, 1, -1, -1));
    }
    for (const QRect& label : {O::Radio1Lbl, O::Radio3Lbl})
        drawArabic(p, QRectF(label).adjusted(0, -1, -4, 1), kOptionsOn.arabic, 14, QColor(palette::parchment), Qt::AlignRight | Qt::AlignVCenter);
    for (const QRect& label : {O::Radio2Lbl, O::Radio4Lbl})
        drawArabic(p, QRectF(label).adjusted(0, -1, -4, 1), kOptionsOff.arabic, 14, QColor(palette::parchment), Qt::AlignRight | Qt::AlignVCenter);

    // The volume: a trough with ticks that the level bar fills from the left.
    settingCaption(p, QRectF(O::VolumeImg.left() - 10, O::VolumeImg.top() - 30, O::VolumeImg.width() + 20, 26), kOptionsVolume.arabic,
                   kOptionsVolume.english, Qt::AlignHCenter);
    const QRectF trough = QRectF(O::VolumeImg).adjusted(-2.5, -2.5, 2.5, 2.5);
    p.setPen(QPen(gold, 1.0));
    p.setBrush(QColor(palette::nightBlue).darker(160));
    p.drawRoundedRect(trough, 3, 3);
    p.setPen(QPen(alpha(gold, 0.45), 1.0));
    // Seven ticks divide the trough into eighths; the two ends get none. All start 4 pixels above
    // the bottom: odd ones rise 3 pixels, even ones, the quarters, rise 6. For a width of 160 they
    // would stand 20 pixels apart.
    for (int i = 1; i < 8; ++i) {
        const double x = O::VolumeImg.left() + O::VolumeImg.width() * i / 8.0;
        p.drawLine(QPointF(x, O::VolumeImg.bottom() - 4), QPointF(x, O::VolumeImg.bottom() - (i % 2 ? 7 : 10)));
    }
    p.setPen(QPen(alpha(gold, 0.5), 1.0));
    p.drawLine(QPointF(30, 258), QPointF(r.width() - 30, 258));
    return img;
}

// The ground is drawn on first use and kept until the program ends. The once flag lets recipes on
// several threads ask for it together: one draws, the others wait, and all then read the same
// finished image. Callers get a const reference and must take a copy before painting on it.
const QImage& optionsGround() {
    static std::once_flag once;
    static QImage ground;
    std::call_once(once, [] { ground = drawOptionsGround(); });
    return ground;
}

QImage drawOptionsBackground(const PictureSpec& spec, PictureSet&) {
    // The copy has its own pixels, so the buttons painted next do not reach the cached ground.
    // That matters because the button strips cut their backgrounds from it and need it without
    // buttons.
    QImage img = optionsGround().copy(0, 0, spec.width, spec.height);
    QPainter p(&img);
    beginPainter(p);
    // The background holds only the resting look; the hover and pressed looks come from the strips
    // built by drawButtonFrames.
    for (const OptionButton* b : {&kPrinter, &kCancel, &kOk})
        paintButton(p, b->rect, PlateState::Rest, Section::Shell, b->caption.arabic, QString::fromUtf8(b->caption.english), 14);
    return img;
}

// The position of a pair in the list is its frame number in the strip. The lookup is unchecked, so
// the list must hold at least as many entries as the spec has frames.
QImage drawButtonFrames(const PictureSpec& spec, const std::vector<std::pair<const OptionButton*, PlateState>>& frames) {
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        const auto& [button, state] = frames[std::size_t(k)];
        // Each frame first gets the piece of ground that lies behind its button, so whatever the
        // plate leaves uncovered matches the screen when the frame is shown in place. Drawing at
        // (0, 0) relies on the painter's origin being the corner of the frame.
        p.drawImage(QPointF(0, 0), optionsGround().copy(button->rect));
        paintButton(p, r, state, Section::Shell, button->caption.arabic, QString::fromUtf8(button->caption.english), 14);
    });
}

QImage drawPrinterButton(const PictureSpec& spec, PictureSet&) {
    return drawButtonFrames(spec, {{&kPrinter, PlateState::Hover}, {&kPrinter, PlateState::Pressed}});
}

// Frames go button by button, hover before pressed, so the index is button * 2 + state: with
// Cancel as 0 and OK as 1, OK pressed is 1 * 2 + 1 = 3.
QImage drawOkCancel(const PictureSpec& spec, PictureSet&) {
    return drawButtonFrames(spec, {{&kCancel, PlateState::Hover},
                                   {&kCancel, PlateState::Pressed},
                                   {&kOk, PlateState::Hover},
                                   {&kOk, PlateState::Pressed}});
}

// ---- S040: the feedback dialog ----------------------------------------------------------------------------
// One frame per kind: 0 solved, 1 lost, 2 time up, 3..6 graded success (6 the best).

void paintHourglass(QPainter& p, const QRectF& r, const QColor& color) {
    // One closed outline goes round both bulbs: along the top, in to the right side of the neck,
    // out to the bottom, and back up through the left side. The neck stays 4 pixels wide whatever
    // the size of r.
    QPainterPath glass;
    glass.moveTo(r.left(), r.top());
    glass.lineTo(r.right(), r.top());
    glass.lineTo(r.center().x() + 2, r.center().y());
    glass.lineTo(r.right(), r.bottom());
    glass.lineTo(r.left(), r.bottom());
    glass.lineTo(r.center().x() - 2, r.center().y());
    glass.closeSubpath();
    p.strokePath(glass, QPen(color, 2.0));
    QPainterPath sand;
    sand.moveTo(r.left() + 5, r.bottom() - 1);
    // The heap peaks at 30% of the height. In the feedback badge r is 24 by 36, so the heap is
    // 10.8 pixels up at its peak and 14 wide at its base.
    sand.lineTo(r.center().x(), r.bottom() - r.height() * 0.3);
    sand.lineTo(r.right() - 5, r.bottom() - 1);
    sand.closeSubpath();
    p.fillPath(sand, color);
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() - 3, r.top()), QPointF(r.right() + 3, r.top()));
    p.drawLine(QPointF(r.left() - 3, r.bottom()), QPointF(r.right() + 3, r.bottom()));
}

void paintRetry(QPainter& p, const QRectF& r, const QColor& color) {
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 60 degrees and sweeps 290 to end at 350, which leaves a gap of 70 degrees at the
    // right for the arrow head.
    p.drawArc(r, 60 * 16, 290 * 16);
    // The same 60 degrees as the start of the arc, in radians; change both together or the head
    // leaves the line. The sine is subtracted because y grows downwards. For the badge's 36 pixel
    // square centred on (42, 42), the tip is at (51, 26.4).
    const double a = std::numbers::pi / 3;
    const QPointF tip(r.center().x() + std::cos(a) * r.width() / 2, r.center().y() - std::sin(a) * r.height() / 2);
    QPainterPath head;
    // These offsets are fixed pixels, so the head keeps its size and slant when r changes.
    head.moveTo(tip + QPointF(-7, -3));
    head.lineTo(tip + QPointF(3, 1));
    head.lineTo(tip + QPointF(-3, 8));
    head.closeSubpath();
    p.fillPath(head, color);
}

QImage drawFeedback(const PictureSpec& spec, PictureSet&) {
    struct Kind {
        const char* arabic;
        const char* english;
    };
    // Indexed by frame number, and the badge branches below test the same numbers, so a reordering
    // must be made in both. The spec may ask for at most seven frames.
    const Kind kinds[7] = {{"أحسنت! اكتمل الحل", "Well done: solved!"},  {"حاول مرة أخرى", "Not this time: try again"},
                           {"انتهى الوقت", "Time is up"},                {"جيد", "Good"},
                           {"جيد جدا", "Very good"},                      {"ممتاز", "Excellent"},
                           {"رائع! أفضل نتيجة", "Outstanding: the best result"}};
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        beginPainter(p);
        paintBackdrop(p, r, Section::Oasis);
        paintStarLattice(p, r, 30, 0.08);
        p.setPen(QPen(QColor(palette::gold), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        // The badge ends at x = 70 and the parchment starts at 80; the text width of r.width() -
        // 92 then leaves 12 pixels at the right edge.
        const QRectF badge(14, 14, 56, 56);
        const QColor gold(palette::gold), light(palette::lightGold);
        if (k == 1) {
            paintRetry(p, badge.adjusted(10, 10, -10, -10), QColor(palette::silverBlue));
        } else if (k == 2) {
            paintHourglass(p, badge.adjusted(16, 10, -16, -10), QColor(palette::sand));
        } else if (k == 0) {
            paintStar(p, badge.center(), 26, alpha(gold, 0.35), light, 1.6);
            paintStar(p, badge.center(), 14, light, QColor());
        } else {
            // Graded success: one to four stars.
            const int stars = k - 2;
            // Kinds 3 to 6 give 1 to 4 stars, placed in two columns and two rows: slots 0 to 3 are
            // at (22, 26), (62, 26), (22, 58) and (62, 58). Kind 5 earns 3 stars, so slots 0 to 2
            // are filled and slot 3 is only a faint outline.
            for (int i = 0; i < 4; ++i) {
                const QPointF c(badge.left() + 8 + (i % 2) * 40, badge.top() + 12 + (i / 2) * 32);
                // A single star is drawn larger in the middle of the badge, and the loop then
                // stops, so the lowest grade shows no empty slots.
                const QPointF cc = stars == 1 ? badge.center() : c;
                if (i < stars) paintStar(p, cc, stars == 1 ? 20 : 11, light, gold.darker(120), 1.0);
                else if (stars > 1) paintStar(p, c, 11, QColor(), alpha(gold, 0.5), 1.0);
                if (stars == 1) break;
            }
        }
        const QRectF text(80, 12, r.width() - 92, r.height() - 24);
        paintParchment(p, text, 6);
        drawArabic(p, QRectF(text.left() + 6, text.top() + 6, text.width() - 12, 30), kinds[k].arabic, 22, QColor(palette::ink));
        drawEnglish(p, QRectF(text.left() + 6, text.top() + 38, text.width() - 12, 16), QString::fromUtf8(kinds[k].english), 11,
                    QColor(palette::ink));
    });
}

// ---- S093, S041, S042: about the program ------------------------------------------------------------------

QImage drawAboutProgramBackground(const PictureSpec& spec, PictureSet&) {
    // The title block below is placed by hand around x = 400, so the spec must be 800 wide for it
    // to sit in the middle.
    QImage img = newPicture(spec);
    QPainter p(&img);
    beginPainter(p);
    const QRectF r = img.rect();
    paintScreenBackground(p, r, Section::About, "S093");
    const QColor silver(palette::silverBlue), gold(palette::gold);
    // The title under an arch, with the program's emblem.
    const QRectF arch(250, 40, 300, 226);
    paintArch(p, arch, gold, 1.8);
    paintStar(p, QPointF(400, 150), 46, alpha(silver, 0.15), gold, 1.4);
    // This 44 pixel box has its centre at (400, 150), the centre of the star behind it; move the
    // two together.
    paintEmblem(p, QRectF(378, 128, 44, 44), Emblem::Program, QColor(palette::lightGold), 2.0);
    drawArabic(p, QRectF(250, 205, 300, 40), kAboutProgram.arabic, 30, QColor(palette::lightGold));
    drawEnglish(p, QRectF(250, 245, 300, 18), QString::fromUtf8(kAboutProgram.english), 14, alpha(QColor(palette::parchment), 0.85));
    drawArabic(p, QRectF(200, 272, 400, 26), "زربين: كتاب الأدعية وشروحه", 18, QColor(palette::parchment));
    drawEnglish(p, QRectF(200, 298, 400, 16), QStringLiteral("Zerbin, version 0.1"), 11, alpha(silver, 0.9));

    // The two links: the address where the highlight picture appears, its name beside it.
    drawEnglish(p, QRectF(A::InternetImg), QString::fromLatin1(kWebAddress), 12, QColor(palette::parchment));
    drawEnglish(p, QRectF(A::EMailImg), QString::fromLatin1(kMailAddress), 12, QColor(palette::parchment));
    // Both names hang off the right edge of their address rectangles, so they follow the layout if
    // the links move.
    drawArabic(p, QRectF(A::InternetImg.right() + 8, A::InternetImg.top() - 3, 80, 20), "الموقع", 14, silver, Qt::AlignLeft | Qt::AlignVCenter);
    drawArabic(p, QRectF(A::EMailImg.right() + 8, A::EMailImg.top() - 3, 80, 20), "البريد", 14, silver, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(alpha(gold, 0.5), 1.0));
    p.drawLine(QPointF(140, 354), QPointF(660, 354));

    // The frame of the credits page.
    const QRectF page = QRectF(A::PersonsImg).adjusted(-2.5, -2.5, 2.5, 2.5);
    // The frame line lies 2.5 pixels outside the credits picture. Half of the 1.6 pen reaches
    // inwards, which leaves 1.7 pixels clear, so a page shown there does not cover the frame.
    p.setPen(QPen(gold, 1.6));
    // The same shade that drawCredits puts under its sheet, so the corners of a page blend into
    // the frame; change both together.
    p.setBrush(QColor(palette::nightBlue).darker(130));
    p.drawRoundedRect(page, 6, 6);
    for (const QPointF& c : {page.topLeft(), page.topRight(), page.bottomLeft(), page.bottomRight()})
        paintStar(p, c, 5, QColor(palette::nightBlue), gold, 1.0);
    paintExitButton(p, A::ExitImg, PlateState::Rest);
    return img;
}

QImage drawAboutProgramExit(const PictureSpec& spec, PictureSet&) {
    // The frame number is ignored, so every frame of this strip would show the same hover look.
    // The fill goes down first so that no pixel round the button is left unpainted.
    return drawStrip(spec, [](QPainter& p, const QRectF& r, int) {
        p.fillRect(r, QColor(palette::nightBlue));
        paintExitButton(p, r, PlateState::Hover);
    });
}

QImage drawCredits(const PictureSpec& spec, PictureSet&) {
    struct Page {
        const char* arabic;
        const char* english;
        std::vector<const char*> lines;  // English
    };
    // Position is the page number, counted from 0. The total of 10 is also written into the page
    // counter at the foot of each sheet, so adding or removing a page means changing both, along
    // with the number of frames in the spec.
    const Page pages[10] = {
        {"زربين", "Zerbin", {"A reader for the book of supplications,", "with commentaries, recitations and games.", "Made by Zerbin Studio."}},
        {"البرمجة", "Programming", {"Zerbin Studio engineering", "C++ and Qt on Linux"}},
        {"التصميم والرسوم", "Design and pictures", {"Drawn by the title's own picture tools:", "stars, arches and dusk skylines."}},
        {"النصوص", "Texts", {"Sayings, commentaries and quizzes", "composed for this title."}},
        {"الخطوط", "Fonts", {"TolvaneTahoma, from Noto Sans Arabic", "TolvaneOthmani, from Amiri", "Both under the SIL Open Font License."}},
        {"الأصوات", "Voices", {"Recitations spoken by eSpeak NG", "page by page."}},
        {"الموسيقى", "Music", {"Tunes and effects", "synthesised for this title."}},
        {"الفيديو والرسوم المتحركة", "Video and animation", {"Drawn frame by frame", "and encoded with FFmpeg."}},
        {"الاختبار", "Testing", {"Every screen checked in use,", "every file checked by its rules."}},
        {"شكر وتقدير", "With thanks", {"To everyone who reads,", "listens and plays."}},
    };
    return drawStrip(spec, [&](QPainter& p, const QRectF& r, int k) {
        beginPainter(p);
        p.fillRect(r, QColor(palette::nightBlue).darker(130));
        const QRectF sheet = r.adjusted(0, 0, 0, 0);
        paintParchment(p, sheet, 4);
        const QColor gold(palette::gold);
        p.setPen(QPen(alpha(gold.darker(120), 0.8), 1.0));
        p.setBrush(Qt::NoBrush);
        // The half pixel in 6.5 centres the 1 pixel line on a pixel row, from 6 to 7, so
        // antialiasing does not smear it over two.
        p.drawRect(sheet.adjusted(6.5, 6.5, -6.5, -6.5));
        // These corners are counted from (0, 0) while the border is counted from r, so the two
        // meet only when the frame's origin is at (0, 0). The stars come after the border in order
        // to sit on top of its corners.
        for (const QPointF& c : {QPointF(6.5, 6.5), QPointF(r.width() - 6.5, 6.5), QPointF(6.5, r.height() - 6.5),
                                 QPointF(r.width() - 6.5, r.height() - 6.5)})
            paintStar(p, c, 4.5, QColor(palette::parchment), gold.darker(120), 1.0);
        const Page& page = pages[k];
        drawArabic(p, QRectF(16, 16, r.width() - 32, 40), page.arabic, 28, QColor(palette::ink));
        drawEnglish(p, QRectF(16, 58, r.width() - 32, 18), QString::fromUtf8(page.english), 14, QColor(palette::redInk), Qt::AlignCenter,
                    true);
        paintStar(p, QPointF(r.width() / 2, 86), 4, gold.darker(110), QColor());
        p.setPen(QPen(alpha(gold.darker(120), 0.7), 1.0));
        // The two halves of the divider stop 10 pixels short of the centre on each side, leaving
        // room for the small star.
        p.drawLine(QPointF(r.width() / 2 - 60, 86), QPointF(r.width() / 2 - 10, 86));
        p.drawLine(QPointF(r.width() / 2 + 10, 86), QPointF(r.width() / 2 + 60, 86));
        double y = 96;
        // Lines step by 19 pixels from y = 96. Three lines start at 96, 115 and 134 and end at
        // 152; the counter starts 21 above the bottom, so a three-line page needs a height of at
        // least 173 to keep them apart.
        for (const char* line : page.lines) {
            drawEnglish(p, QRectF(16, y, r.width() - 32, 18), QString::fromUtf8(line), 13, QColor(palette::ink));
            y += 19;
        }
        drawEnglish(p, QRectF(16, r.height() - 21, r.width() - 32, 12), QStringLiteral("%1 / 10").arg(k + 1), 10,
                    alpha(QColor(palette::ink), 0.6));
    });
}

}  // namespace

// The drawers are in an unnamed namespace, so these entries, which tie each picture id to its
// drawer, are how the rest of the program gets to them. All share one signature, which is why each
// takes a PictureSet that it leaves unnamed and unused.
ZC_PICTURE_RECIPE("S096", drawOptionsBackground);
ZC_PICTURE_RECIPE("S045", drawPrinterButton);
ZC_PICTURE_RECIPE("S046", drawOkCancel);
ZC_PICTURE_RECIPE("S040", drawFeedback);
ZC_PICTURE_RECIPE("S093", drawAboutProgramBackground);
ZC_PICTURE_RECIPE("S041", drawAboutProgramExit);
ZC_PICTURE_RECIPE("S042", drawCredits);

}  // namespace zc::pictures
