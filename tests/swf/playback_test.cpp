// An SWF movie through media::Movie as the screens use it: frames as the file has them, play, stop, go to,
// loop, the end, its own stop action, a damaged file; the clock set by the test, so nothing waits.

#include "movies.h"

#include "media/auto_movie.h"
#include "media/media_factory.h"
#include "media/video_surface.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Keeps the latest picture presented; last stays null until one arrives. Its size equals
// squareMovie's stage, so stage coordinates can be read as pixels.
struct Surface final : media::VideoSurface {
    QSize frameSize() const override { return {100, 80}; }
    void presentFrame(const QImage& frame) override {
        last = frame;
        ++frames;
    }
    QImage last;
    int frames = 0;
};

class SwfPlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir().mkpath(QStringLiteral(SWF_TEST_DIR));
        auto made = factory.createMovie("Sw");
        movie.reset(dynamic_cast<media::AutoMovie*>(made.release()));
        ASSERT_NE(movie, nullptr);
        movie->swfPlayback().setClock([this] { return now; });
        movie->swfPlayback().setSurface(nullptr);
        movie->setDisplay(&surface);
    }
    // Members are destroyed in reverse order, so surface goes before movie; detaching the display
    // first keeps movie from holding a pointer to a dead surface. movie is null here when SetUp
    // failed.
    void TearDown() override {
        if (movie)
            movie->setDisplay(nullptr);
    }
    // The file is closed when f goes out of scope, so its bytes are written out before the caller
    // hands the path to setMovie.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = QStringLiteral(SWF_TEST_DIR) + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Moves the clock on by `ms` and lets the player see it.
    void pass(int ms) {
        // Steps of at most 50 ms with a tick after each: 120 ms goes as 50, 50 and 20. At 10 fps
        // that is two ticks a frame, so no tick has to skip one.
        for (int step = 0; step < ms; step += 50) {
            now += std::min(50, ms - step);
            movie->swfPlayback().tick();
        }
    }

    media::MediaFactory factory{media::Backend::Null};
    std::unique_ptr<media::AutoMovie> movie;
    Surface surface;
    qint64 now = 1000;
};

TEST_F(SwfPlaybackTest, FramesAsTheFileHasThemToTheEnd) {
    movie->setMovie(write("square.swf", swf_test::squareMovie(true)));
    ASSERT_TRUE(movie->isLoaded()) << movie->lastError().toStdString();
    ASSERT_TRUE(movie->playsSwf());
    EXPECT_EQ(movie->totalFrames(), 5);
    EXPECT_EQ(movie->currentFrame(), 0);
    EXPECT_TRUE(movie->isPlaying());
    ASSERT_FALSE(surface.last.isNull());
    EXPECT_EQ(surface.last.pixelColor(30, 30), QColor(Qt::red));
    pass(250); // 10 fps: frame 2
    EXPECT_EQ(movie->currentFrame(), 2);
    movie->stop();
    pass(500);
    EXPECT_EQ(movie->currentFrame(), 2);
    movie->setFrameNum(3);
    EXPECT_EQ(movie->currentFrame(), 3);
    EXPECT_EQ(surface.last.pixelColor(70, 60), QColor(Qt::red));
    movie->play();
    // A second is ten frames at 10 fps, far more than the one left after frame 3, so play ends on
    // frame 4.
    pass(1000);
    EXPECT_EQ(movie->currentFrame(), 4);
    EXPECT_FALSE(movie->isPlaying());
    movie->play(); // from the start again
    EXPECT_EQ(movie->currentFrame(), 0);
    EXPECT_TRUE(movie->isPlaying());
}

TEST_F(SwfPlaybackTest, LoopStartsOverAndGoToStaysInside) {
    movie->setLoop(true);
    movie->setMovie(write("square.swf", swf_test::squareMovie()));
    // Six frame steps of 100 ms in a movie of five frames: 0, 1, 2, 3, 4, 0, 1.
    pass(600);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_TRUE(movie->isPlaying());
    movie->setFrameNum(-5);
    EXPECT_EQ(movie->currentFrame(), 0);
    movie->setFrameNum(500);
    EXPECT_EQ(movie->currentFrame(), 4);
}

TEST_F(SwfPlaybackTest, ItsOwnStopActionHoldsIt) {
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    w.showFrame();
    // Written after the first showFrame, so the action belongs to frame 1.
    w.stop();
    w.showFrame();
    w.showFrame();
    movie->setMovie(write("stops.swf", w.finish(false)));
    EXPECT_TRUE(movie->isPlaying());
    pass(500);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_FALSE(movie->isPlaying());
    movie->play();
    // 500 ms is six frames at 12 fps; the stop already obeyed must not hold the movie again, and
    // it runs to frame 2, the last.
    pass(500);
    EXPECT_EQ(movie->currentFrame(), 2);
}

TEST_F(SwfPlaybackTest, StopOnTheFirstFrameLeavesItStanding) {
    zc::swf::SwfWriter w(QSize(20, 20), 12);
    w.stop();
    w.showFrame();
    w.showFrame();
    movie->setMovie(write("first.swf", w.finish(false)));
    // No time has passed: the action of frame 0 has to take effect while the movie loads.
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_EQ(movie->totalFrames(), 2);
}

TEST_F(SwfPlaybackTest, DamagedMovieIsAnErrorAndAnEmptyPane) {
    QByteArray bytes = swf_test::squareMovie(false);
    bytes.truncate(bytes.size() / 2);
    movie->setMovie(write("damaged.swf", bytes));
    EXPECT_FALSE(movie->isLoaded());
    EXPECT_EQ(movie->totalFrames(), 0);
    EXPECT_TRUE(movie->lastError().contains("damaged SWF movie")) << movie->lastError().toStdString();
    EXPECT_TRUE(surface.last.isNull());
}

} // namespace
