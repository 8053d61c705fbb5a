// Screen transitions: the frames of the seven effects on two known pictures, and where the screens play them.
#include <QApplication>
#include <QPainter>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "app/main_form.h"
#include "app/transition_frames.h"
#include "app/transitions.h"
#include "title_fixture.h"
#include "ui/input.h"

namespace app::test {
namespace {

// Pictures whose every pixel tells where it came from: which picture (A or B) and its x, y.
constexpr int kFlagA = 0x40, kFlagB = 0x80;
QImage coded(int flag) {
    QImage img(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, flag | (x >> 8) | ((y >> 8) << 2)));
    return img;
}
struct Origin {
    Source source;
    int x, y;
};
Origin originOf(QRgb p) {
    const int b = qBlue(p);
    const Source s = (b & kFlagB) ? Source::B : (b & kFlagA) ? Source::A : Source::Black;
    return {s, qRed(p) | ((b & 3) << 8), qGreen(p) | (((b >> 2) & 3) << 8)};
}

struct Frames {
    QImage a = coded(kFlagA), b = coded(kFlagB);
    // Runs the effect on a target that starts as A; returns the target after frame `stop` (or the last).
    QImage run(int effect, int stop = -1) const {
        QImage target = a.copy();
        const auto frames = transitionFrames(effect);
        const int last = stop < 0 ? static_cast<int>(frames.size()) - 1 : stop;
        for (int k = 0; k <= last; ++k) drawTransitionFrame(frames[static_cast<std::size_t>(k)], a, b, target);
        return target;
    }
};

TEST(TransitionFrames, EachEffectHasItsFrameCount) {
    const int counts[kTransitionEffects] = {82, 51, 120, 41, 25, 40, 52};
    for (int e = 0; e < kTransitionEffects; ++e) EXPECT_EQ(transitionFrames(e).size(), std::size_t(counts[e])) << e;
    EXPECT_TRUE(transitionFrames(7).empty());
}

TEST(TransitionFrames, EveryEffectEndsWithBFillingThePicture) {
    const Frames f;
    for (int e = 0; e < kTransitionEffects; ++e) EXPECT_EQ(f.run(e), f.b) << "effect " << e;
}

// One frame in the middle of each effect, checked at points inside the rectangles it draws (scaled copies
// within one source pixel of the exact place).
struct MidFrameCase {
    int effect, frame;
    int tx, ty;  // target point
    Source source;
    double sx, sy;  // where it comes from
};
class TransitionMidFrame : public ::testing::TestWithParam<MidFrameCase> {};

TEST_P(TransitionMidFrame, ShowsTheRightSourcePixel) {
    const MidFrameCase c = GetParam();
    const Frames f;
    const Origin o = originOf(f.run(c.effect, c.frame).pixel(c.tx, c.ty));
    EXPECT_EQ(o.source, c.source);
    if (c.source == Source::Black) return;
    EXPECT_LE(std::abs(o.x - c.sx), 1.0) << "x " << o.x;
    EXPECT_LE(std::abs(o.y - c.sy), 1.0) << "y " << o.y;
}

INSTANTIATE_TEST_SUITE_P(
    Effects, TransitionMidFrame,
    ::testing::Values(
        // 0, phase 1, c = 100: A moved 100 left, B 100 right behind it; phase 2, c = 100: B on top.
        MidFrameCase{0, 10, 50, 300, Source::A, 150, 300}, MidFrameCase{0, 10, 750, 300, Source::B, 650, 300},
        MidFrameCase{0, 71, 150, 300, Source::B, 50, 300}, MidFrameCase{0, 71, 50, 300, Source::A, 150, 300},
        // 1, k = 20: quarters moved 160 and 120 apart; B in the gap.
        MidFrameCase{1, 20, 0, 0, Source::A, 160, 120}, MidFrameCase{1, 20, 799, 599, Source::A, 639, 479},
        MidFrameCase{1, 20, 400, 300, Source::B, 400, 300}, MidFrameCase{1, 20, 700, 10, Source::A, 540, 130},
        // 2: the first band lands at 560 after 15 frames, leaving copies on its way; the next band starts at the top.
        MidFrameCase{2, 14, 10, 580, Source::B, 10, 580}, MidFrameCase{2, 14, 10, 30, Source::B, 10, 590},
        MidFrameCase{2, 15, 10, 30, Source::B, 10, 550}, MidFrameCase{2, 14, 10, 300, Source::B, 10, 580},
        // 3, w = 400: A squeezed into the left half, B into the right.
        MidFrameCase{3, 20, 100, 300, Source::A, 200, 300}, MidFrameCase{3, 20, 600, 300, Source::B, 400, 300},
        // 4, k = 10 (v = 120, h = 160): B in the centre, A's halves pressed to the edges.
        MidFrameCase{4, 9, 400, 300, Source::B, 400, 300}, MidFrameCase{4, 9, 100, 300, Source::A, 166.7, 300},
        MidFrameCase{4, 9, 400, 50, Source::A, 400, 83.3}, MidFrameCase{4, 9, 700, 500, Source::A, 633.3, 500},
        // 5, c = 100: B's edges from the middle outwards, A outside them.
        MidFrameCase{5, 9, 300, 200, Source::B, 0, 200}, MidFrameCase{5, 9, 400, 200, Source::B, 700, 200},
        MidFrameCase{5, 9, 499, 200, Source::B, 799, 200}, MidFrameCase{5, 9, 200, 200, Source::A, 200, 200},
        // 6: A shrunk on black (k = 10), then B growing on the black (k = 10).
        MidFrameCase{6, 10, 10, 10, Source::Black, 0, 0}, MidFrameCase{6, 10, 400, 300, Source::A, 400, 300},
        MidFrameCase{6, 10, 200, 150, Source::A, 66.7, 50}, MidFrameCase{6, 36, 400, 300, Source::B, 400, 300},
        MidFrameCase{6, 36, 10, 10, Source::Black, 0, 0}, MidFrameCase{6, 36, 300, 200, Source::B, 150, 50}),
    [](const ::testing::TestParamInfo<MidFrameCase>& i) {
        const MidFrameCase& c = i.param;
        return "effect" + std::to_string(c.effect) + "_frame" + std::to_string(c.frame) + "_at_" + std::to_string(c.tx) +
               "_" + std::to_string(c.ty);
    });

// A picture at device resolution by nearest scaling (each pixel still telling its source).
QImage atDeviceScale(const QImage& i, qreal scale) {
    QImage d = i.scaled((QSizeF(i.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    d.setDevicePixelRatio(scale);
    return d;
}

TEST(TransitionFrames, AtADisplayScaleTheFramesAreTheSameGeometryInDevicePixels) {
    // The pictures at device resolution (each pixel still telling its source, by nearest scaling): every
    // effect ends with B, and a middle frame shows at (x, y) × scale what the unscaled frame shows at (x, y),
    // within one source pixel, at all but the rounded edges of its rectangles.
    const Frames plain;
    for (qreal scale : {1.5, 2.0}) {
        const QImage a = atDeviceScale(plain.a, scale), b = atDeviceScale(plain.b, scale);
        for (int e = 0; e < kTransitionEffects; ++e) {
            const auto frames = transitionFrames(e);
            const std::size_t middle = frames.size() / 2;
            QImage target = a.copy();
            for (std::size_t k = 0; k < frames.size(); ++k) {
                drawTransitionFrame(frames[k], a, b, target);
                if (k != middle) continue;
                const QImage expected = plain.run(e, static_cast<int>(middle));
                int points = 0, same = 0;
                for (int y = 3; y < 600; y += 37)
                    for (int x = 3; x < 800; x += 41) {
                        const Origin want = originOf(expected.pixel(x, y));
                        const Origin got = originOf(target.pixel(qRound(x * scale), qRound(y * scale)));
                        ++points;
                        same += got.source == want.source &&
                                (want.source == Source::Black || (std::abs(got.x - want.x) <= 1 && std::abs(got.y - want.y) <= 1));
                    }
                EXPECT_GE(same * 100, points * 97) << "scale " << scale << " effect " << e;
            }
            EXPECT_EQ(target.size(), b.size());
            EXPECT_EQ(target, b) << "scale " << scale << " effect " << e;
        }
    }
}

// The frame drawn the plain way: every step whole, in order, each over the ones before.
void drawEveryStepWhole(const TransitionFrame& frame, const QImage& a, const QImage& b, QImage& target) {
    const qreal scale = target.devicePixelRatio();
    auto view = [](const QImage& i) { return QImage(i.constBits(), i.width(), i.height(), i.bytesPerLine(), i.format()); };
    auto device = [scale](const Rect& r) {
        auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
        return QRect(at(r.left), at(r.top), at(r.right) - at(r.left), at(r.bottom) - at(r.top));
    };
    QImage out(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
    QPainter p(&out);
    for (const DrawStep& s : frame) {
        if (s.to.isEmpty()) continue;
        if (s.source == Source::Black) {
            p.fillRect(device(s.to), Qt::black);
            continue;
        }
        const QRect to = device(s.to), from = device(s.from);
        const QImage src = view(s.source == Source::A ? a : b);
        if (from.size() == to.size()) p.drawImage(to.topLeft(), src, from);
        else p.drawImage(to, src, from);
    }
}

TEST(TransitionFrames, EveryFrameIsThePictureOfAllItsStepsDrawnInOrder) {
    // Steps are drawn only where no later step draws; what a frame shows is still every step drawn whole over
    // the ones before, pixel for pixel, at every scale (the scaled steps of effects 3, 4 and 6 included), and
    // on a target that shows the frame before.
    const Frames plain;
    for (qreal scale : {1.0, 1.5, 2.0}) {
        const QImage a = atDeviceScale(plain.a, scale), b = atDeviceScale(plain.b, scale);
        for (int e = 0; e < kTransitionEffects; ++e) {
            const auto frames = transitionFrames(e);
            QImage target = a.copy(), expected = a.copy();
            for (std::size_t k = 0; k < frames.size(); ++k) {
                drawTransitionFrame(frames[k], a, b, target);
                drawEveryStepWhole(frames[k], a, b, expected);
                ASSERT_EQ(target, expected) << "scale " << scale << " effect " << e << " frame " << k;
            }
        }
    }
}

TEST(TransitionFrames, FallingBandsCoverEachPlaceWithItsOwnBandLast) {
    // Copies left behind by a falling band are covered by the later bands: after the 15 bands every band's
    // last draw at its place is that band.
    const auto frames = transitionFrames(2);
    std::vector<int> lastAt(15, -1);
    for (const auto& frame : frames)
        for (const DrawStep& s : frame) lastAt[static_cast<std::size_t>(s.to.top / 40)] = s.from.top;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(lastAt[static_cast<std::size_t>(i)], i * 40);
}

class Transitions : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        ctx().transitions->setFrameInterval(std::chrono::microseconds(0));
        ctx().transitions->onFrame = [this](int, int, const QImage& img) {
            ++frames;
            last = img.copy();
        };
    }
    // A picture as the last frame shows it: at a display scale above 1, scaled once to device resolution.
    QImage picture(const char* name) {
        const QImage p = screen(3)->LoadPicture(name).convertToFormat(QImage::Format_RGB32);
        const qreal scale = screen(3)->devicePixelRatioF();
        if (scale == 1.0) return p;
        return p.scaled((QSizeF(p.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }
    int frames = 0;
    QImage last;
};

TEST_F(Transitions, OffLoadsNoPictureAndDrawsNothing) {
    show(3);
    auto* back = control(3, "BackImg");
    const QString before = back->source();
    ctx().pictures->clear();
    ctx().transitions->SetTransition(2, 22, *back);
    EXPECT_FALSE(ctx().pictures->holds("S059"));
    EXPECT_FALSE(ctx().pictures->holds("S094"));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(back->source(), before);
    // On, the same call loads both and ends on B.
    ctx().state.TransitionsEnabled = true;
    ctx().transitions->SetTransition(2, 22, *back);
    EXPECT_TRUE(ctx().pictures->holds("S059"));
    EXPECT_TRUE(ctx().pictures->holds("S094"));
    EXPECT_GT(frames, 0);
    EXPECT_EQ(back->picture().convertToFormat(QImage::Format_RGB32), picture("S094"));
}

TEST_F(Transitions, PicturesFollowTheSelectionAtTheMomentOfTheCall) {
    AppState s;
    s.CurrentTopic = 3;
    s.AudioListKind = 6;
    s.BackVariant = 2;
    EXPECT_EQ(app::Transitions::pictureOf(5, s), "S049");
    EXPECT_EQ(app::Transitions::pictureOf(11, s), "S066");
    EXPECT_EQ(app::Transitions::pictureOf(13, s), "S070");
    s.CurrentTopic = 12;
    s.AudioListKind = 3;
    s.BackVariant = 0;
    EXPECT_EQ(app::Transitions::pictureOf(5, s), "S058");
    EXPECT_EQ(app::Transitions::pictureOf(11, s), "S063");
    EXPECT_EQ(app::Transitions::pictureOf(13, s), "S068");
    for (int tag : {1, 7, 19, 23}) EXPECT_TRUE(app::Transitions::pictureOf(tag, s).isEmpty()) << tag;
}

TEST_F(Transitions, OpeningAndClosingAScreenPlayOnTheCallersBackground) {
    show(3);
    ctx().state.TransitionsEnabled = true;
    ui::sendClick(control(3, "AboutProgramImg"), {5, 5});
    ASSERT_EQ(ctx().stack->top(), screen(21));
    EXPECT_GT(frames, 0) << "the main menu's icon plays the transition";
    EXPECT_EQ(last, picture("S093"));
    frames = 0;
    ui::sendKey(screen(21), Qt::Key_Escape);
    ASSERT_EQ(ctx().stack->top(), screen(3));
    EXPECT_GT(frames, 0) << "closing plays back to the top of the history";
    EXPECT_EQ(last, picture("S098"));
    // The closed screen keeps neither the last frame nor its background; its next showing draws its own again.
    EXPECT_FALSE(control(21, "BackImg")->hasPicture());
    ctx().state.TransitionsEnabled = false;
    show(21);
    EXPECT_EQ(control(21, "BackImg")->source(), "S093");
}

TEST_F(Transitions, TheSamePictureStillPlaysAndFramesArePacedAtDisplayRate) {
    // The sub-menu and the sayings reader of topic 9 share S055: the frames are drawn all the same.
    show(3);
    ctx().state.TransitionsEnabled = true;
    ctx().state.CurrentTopic = 9;
    ctx().transitions->SetTransition(6, 5, *control(3, "BackImg"));
    EXPECT_EQ(frames, int(transitionFrames(ctx().transitions->lastEffect()).size()));
    EXPECT_EQ(last, picture("S055"));
    // At most sixty frames a second on the screen of the title.
    EXPECT_GE(app::Transitions::displayRefreshInterval(), std::chrono::microseconds(16666));
}

TEST_F(Transitions, EveryFrameOfEveryEffectIsOnTheScreenAsDrawn) {
    // A frame repaints only what it drew; the window then shows the whole frame, what it kept from the frame
    // before included (a grab reads the window's pixels back). At a scale above 1 in device pixels.
    show(3);
    auto* back = control(3, "BackImg");
    const QImage a = screen(3)->LoadPicture("S098"), b = screen(3)->LoadPicture("S059");
    QWidget* window = back->window();
    window->repaint();  // the window's first paint, before which a grab reads nothing
    QApplication::processEvents();
    const qreal scale = back->devicePixelRatioF();
    const QPoint at = (QPointF(back->mapTo(window, QPoint(0, 0))) * scale).toPoint();
    int effect = 0, mismatches = 0, compared = 0;
    ctx().transitions->onFrame = [&](int, int frame, const QImage& drawn) {
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < drawn.height(); y += 7)
            for (int x = 0; x < drawn.width(); x += 5) {
                // Where the background shows (the menu's panorama and buttons lie over it).
                const QPoint inWindow = back->mapTo(window, (QPointF(x, y) / scale).toPoint());
                if (!shown.rect().contains(at + QPoint(x, y)) || window->childAt(inWindow) != back) continue;
                ++compared;
                if (shown.pixel(at + QPoint(x, y)) != drawn.pixel(x, y) && mismatches++ == 0)
                    ADD_FAILURE() << "effect " << effect << " frame " << frame << " at " << x << "," << y;
            }
    };
    for (effect = 0; effect < kTransitionEffects; ++effect) ctx().transitions->play(effect, a, b, *back);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(compared, 0);
}

TEST_F(Transitions, TheOptionsAndTheFeedbackDialogPlayNone) {
    show(3);
    ctx().state.TransitionsEnabled = true;
    ui::sendClick(control(3, "OptionsImg"), {5, 5});
    ASSERT_EQ(ctx().stack->top(), screen(23));
    ui::sendKey(screen(23), Qt::Key_Escape);
    show(19);
    ui::sendClick(control(19, "DialogImg"), {5, 5});
    EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace app::test
