// The Movie contract against the null backend (real decoding, no devices) and the fake one, and the real
// backend's pictures reaching a surface.

#include "media/fake_movie.h"
#include "media/media_factory.h"
#include "media/movie.h"
#include "media/video_surface.h"
#include "media_files.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using media::Backend;
using media_test::mediaFiles;
using media_test::waitUntil;

// Runs the same tests on both backends. The fake movie is moved on by hand, while the null one
// decodes in its own time, so the helpers steer the first and then wait for either, and checks
// during play use bounds instead of exact frames.
class MovieContract : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        // A fatal failure here makes the test body be skipped, so no test touches the movie that
        // was not created.
        ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
        m_factory = std::make_unique<media::MediaFactory>(GetParam());
        m_movie = m_factory->createMovie("SWFQ");
    }

    // Null when the backend under test is not the fake one, which the helpers use to tell the two
    // apart.
    media::FakeMovie* fake() { return dynamic_cast<media::FakeMovie*>(m_movie.get()); }

    // Lets the movie play on until it shows at least the given frame.
    void reachFrame(int frame) {
        // advance takes a distance, not a target: at frame 3, reachFrame(12) moves on by 9.
        if (fake())
            fake()->advance(frame - movie().currentFrame());
        // A failed ASSERT leaves only this helper. The test is marked as failed but goes on after
        // the call.
        ASSERT_TRUE(waitUntil([&] { return movie().currentFrame() >= frame; }))
            << "stuck at frame " << movie().currentFrame();
    }

    void runToEnd() {
        if (fake())
            fake()->finish();
        ASSERT_TRUE(waitUntil([&] { return !movie().isPlaying(); })) << "the movie never ended";
    }

    media::Movie& movie() { return *m_movie; }

    // Declared before the movie so that it is destroyed after it: members go in reverse order, and
    // the factory outlives what it made.
    std::unique_ptr<media::MediaFactory> m_factory;
    std::unique_ptr<media::Movie> m_movie;
};

TEST_P(MovieContract, LoadingPlaysFromTheFirstFrame) {
    movie().setMovie(mediaFiles().video);
    EXPECT_TRUE(movie().isLoaded()) << movie().lastError().toStdString();
    EXPECT_EQ(movie().totalFrames(), 48) << "2 s at 24 frames per second";
    EXPECT_TRUE(movie().isPlaying());
    // Loading starts playback at once, so the null movie may already be past frame 0. Less than
    // half of the 48 frames is the bound for still being near the start.
    EXPECT_LT(movie().currentFrame(), 24);
    reachFrame(12);
    EXPECT_TRUE(movie().playing());
}

TEST_P(MovieContract, FrameNumIsKeptInsideTheMovie) {
    movie().setMovie(mediaFiles().video);
    // Stopped first, so that playback cannot move the frame between setting and reading it.
    movie().stop();
    struct Case {
        int asked, shown;
    };
    // The 48 frames are numbered 0 to 47, so 48 and 5000 both show 47 and -100 shows 0. The last
    // case goes back from 47 to 1, which shows that seeking works backwards too.
    for (const Case c :
         {Case{24, 24}, Case{-100, 0}, Case{47, 47}, Case{48, 47}, Case{5000, 47}, Case{1, 1}}) {
        movie().setFrameNum(c.asked);
        EXPECT_EQ(movie().currentFrame(), c.shown) << "asked for frame " << c.asked;
    }
    EXPECT_FALSE(movie().isPlaying()) << "going to a frame keeps the play state";
}

TEST_P(MovieContract, EndShowsTheLastFrameAndStops) {
    movie().setMovie(mediaFiles().video);
    runToEnd();
    EXPECT_FALSE(movie().playing());
    EXPECT_EQ(movie().currentFrame(), movie().totalFrames() - 1);
    // The sayings reader's test for "the last frame is showing".
    EXPECT_EQ(movie().totalFrames(), movie().currentFrame() + 1);
}

TEST_P(MovieContract, PlayAfterTheEndStartsOver) {
    movie().setMovie(mediaFiles().video);
    runToEnd();
    // Starting at the end goes back to the beginning instead of holding on frame 47.
    movie().setPlaying(true);
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_LT(movie().currentFrame(), 24);
}

TEST_P(MovieContract, StopHoldsAndPlayResumesFromThere) {
    movie().setMovie(mediaFiles().video);
    movie().setPlaying(false);
    EXPECT_FALSE(movie().isPlaying());
    // Seeking while stopped sets the frame that play must go on from.
    movie().setFrameNum(30);
    EXPECT_EQ(movie().currentFrame(), 30);
    movie().play();
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_GE(movie().currentFrame(), 30) << "play goes on from the frame it holds";
    movie().stop();
    movie().rewind();
    EXPECT_EQ(movie().currentFrame(), 0);
    EXPECT_FALSE(movie().isPlaying()) << "rewinding keeps the play state";
}

TEST_P(MovieContract, LoopStartsOverInsteadOfStopping) {
    movie().setLoop(true);
    movie().setMovie(mediaFiles().video);
    // Frame 40 is passed first, so a later reading below 40 can only come from starting over.
    reachFrame(40);
    // The fake movie reaches its end only when told to, while the null one gets there by playing.
    if (fake())
        fake()->finish();
    ASSERT_TRUE(waitUntil([&] { return movie().currentFrame() < 40; })) << "never started over";
    EXPECT_TRUE(movie().isPlaying());
}

// The persons quiz empties its panes with a name that is no movie; the sayings reader may meet a missing
// file.
TEST_P(MovieContract, APathThatIsNoMovieLeavesItEmpty) {
    // A real movie is loaded first, so the failed load has frames, a position and a play state to
    // clear.
    movie().setMovie(mediaFiles().video);
    for (const QString& path : {mediaFiles().missing, QStringLiteral("Window")}) {
        movie().setMovie(path);
        EXPECT_FALSE(movie().isLoaded()) << path.toStdString();
        EXPECT_EQ(movie().totalFrames(), 0);
        EXPECT_EQ(movie().currentFrame(), 0);
        EXPECT_FALSE(movie().isPlaying());
        EXPECT_TRUE(movie().lastError().contains(path)) << movie().lastError().toStdString();
        // Neither call may start an empty movie or move it off frame 0.
        movie().play();
        movie().setFrameNum(10);
        EXPECT_FALSE(movie().isPlaying());
        EXPECT_EQ(movie().currentFrame(), 0);
    }
    movie().setMovie(mediaFiles().video);
    EXPECT_TRUE(movie().isLoaded()) << "an empty movie loads the next file as usual";
    // A load that works also clears the error left by the failed one.
    EXPECT_TRUE(movie().lastError().isEmpty());
}

TEST_P(MovieContract, ReleaseEmptiesItAndTheNextLoadPlaysAsUsual) {
    movie().setMovie(mediaFiles().video);
    // Moves away from the start, so that frame 0 after the release comes from the release itself.
    reachFrame(6);
    movie().release();
    EXPECT_FALSE(movie().isLoaded());
    EXPECT_EQ(movie().totalFrames(), 0);
    EXPECT_EQ(movie().currentFrame(), 0);
    EXPECT_FALSE(movie().isPlaying());
    movie().play();
    EXPECT_FALSE(movie().isPlaying()) << "nothing to play after a release";

    movie().setMovie(mediaFiles().video);
    EXPECT_TRUE(movie().isLoaded()) << movie().lastError().toStdString();
    EXPECT_EQ(movie().totalFrames(), 48);
    EXPECT_LT(movie().currentFrame(), 24);
    // Played to the end, to show that the reloaded movie runs through and does not just open.
    runToEnd();
    EXPECT_EQ(movie().currentFrame(), 47);
}

INSTANTIATE_TEST_SUITE_P(Backends, MovieContract, testing::Values(Backend::Null, Backend::Fake),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // The backend's name becomes part of the test's name, so it has to
                             // consist of letters, digits or underscores, as GoogleTest demands.
                             return media::backendName(info.param).toStdString();
                         });

// Unlike the missing path above, this file exists and can be opened, so the failure has to come
// from decoding its content.
TEST(NullMovie, AnUndecodableFileLeavesItEmpty) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    media::MediaFactory factory(Backend::Null);
    auto movie = factory.createMovie("Sw");
    movie->setMovie(mediaFiles().garbage);
    EXPECT_FALSE(movie->isLoaded());
    EXPECT_EQ(movie->totalFrames(), 0);
    EXPECT_TRUE(movie->lastError().contains("garbage.dat")) << movie->lastError().toStdString();
}

// Keeps the latest picture and counts the calls. Clearing the surface also arrives here, as a null
// picture, so a higher count alone does not mean that a picture was shown.
class RecordingSurface final : public media::VideoSurface {
  public:
    explicit RecordingSurface(QSize size) : m_size(size) {}
    QSize frameSize() const override { return m_size; }
    void presentFrame(const QImage& frame) override {
        // A deep copy, because the image handed over may wrap a buffer that is drawn into again
        // for the next frame.
        last = frame.copy();
        ++frames;
    }
    QSize m_size;
    QImage last;
    int frames = 0;
};

// The real backend draws through mpv's software renderer; no display is needed for that.
TEST(MpvMovie, PicturesReachTheSurfaceAtItsSize) {
    ASSERT_TRUE(mediaFiles().error.isEmpty()) << mediaFiles().error.toStdString();
    media::MediaFactory factory(Backend::Mpv);
    factory.setVolume(0);
    auto movie = factory.createMovie("SWFQ");
    RecordingSurface surface(QSize(80, 60));
    // Set before the load, so the surface is there for the first picture.
    movie->setDisplay(&surface);
    movie->setMovie(mediaFiles().video);
    ASSERT_TRUE(movie->isLoaded()) << movie->lastError().toStdString();
    ASSERT_TRUE(waitUntil([&] { return surface.frames > 0; })) << "no picture arrived";
    // The video is 160x120, so a picture of 80x60 shows that it was scaled to the surface.
    EXPECT_EQ(surface.last.size(), QSize(80, 60));
    // ffmpeg's test picture has white and coloured bars at the top: the frame is not blank.
    EXPECT_NE(surface.last.pixel(5, 5), surface.last.pixel(75, 5));
    EXPECT_EQ(qAlpha(surface.last.pixel(40, 30)), 255);

    // An enlarged surface gets its next picture at the new size, also while the movie holds.
    movie->stop();
    surface.m_size = QSize(160, 120);
    // The new size is read from the surface during this call, and the picture is checked right
    // after it without waiting.
    movie->redraw();
    EXPECT_EQ(surface.last.size(), QSize(160, 120));

    // Emptied while it plays: pictures mpv had still on their way must not show the file again.
    movie->play();
    // The first picture and the redraw account for two calls, so the count has to rise beyond
    // them.
    ASSERT_TRUE(waitUntil([&] { return surface.frames > 2; })) << "no pictures while playing";
    movie->setMovie(QStringLiteral("Window"));
    EXPECT_TRUE(surface.last.isNull()) << "emptying the movie clears the surface";
    // The wait is meant to run out: it leaves time for a late picture to arrive and fail the test.
    EXPECT_FALSE(waitUntil([&] { return !surface.last.isNull(); }, 300)) << "a picture of the emptied movie came back";

    // A released movie draws through a new handle once it loads again.
    movie->setMovie(mediaFiles().video);
    ASSERT_TRUE(waitUntil([&] { return !surface.last.isNull(); })) << "no picture after the reload";
    movie->release();
    EXPECT_TRUE(surface.last.isNull()) << "a release clears the surface";
    // Read after the release has cleared the surface, so that the clearing call is not taken for a
    // new picture.
    const int before = surface.frames;
    movie->setMovie(mediaFiles().video);
    ASSERT_TRUE(movie->isLoaded()) << movie->lastError().toStdString();
    ASSERT_TRUE(waitUntil([&] { return surface.frames > before && !surface.last.isNull(); }))
        << "no picture after the release";
    // The surface was not resized again, so the new handle must draw at the enlarged size as well.
    EXPECT_EQ(surface.last.size(), QSize(160, 120));
    // The surface is declared after the movie and so destroyed before it. Taking it off here keeps
    // the movie from drawing to it while it is itself torn down.
    movie->setDisplay(nullptr);
}

} // namespace
