// The title's screens with the real mpv backend, heard through a null sink: the reader turns its pages with
// the voice (in plain play and after a page chosen by hand), and the question quiz waits for its effect
// sound to end before it moves on, also on a machine without a sound device.

#include "book/recitation.h"
#include "book/zerbin_form.h"
#include "games/elmee_form.h"
#include "listening.h"
#include "title/title.h"
#include "ui/input.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace audible {
namespace {

namespace fs = std::filesystem;

// The demo title with some Data files replaced: number -> file to take its place.
fs::path titleWith(const QTemporaryDir& dir, const std::map<int, fs::path>& replaced) {
    const fs::path title = fs::path(dir.path().toStdString()) / "title";
    fs::create_directories(title / "Data");
    for (const auto& e : fs::directory_iterator(ZERBIN_DEMO_TITLE))
        if (e.path().filename() != "Data")
            fs::create_symlink(e.path(), title / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(ZERBIN_DEMO_TITLE) / "Data")) {
        const int n = std::atoi(e.path().stem().string().c_str());
        if (!replaced.count(n))
            fs::create_symlink(e.path(), title / "Data" / e.path().filename());
    }
    for (const auto& [n, file] : replaced)
        fs::copy_file(file, title / "Data" / (std::to_string(n) + ".dat"));
    return title;
}

std::unique_ptr<app::Title> openTitle(const fs::path& data, const QTemporaryDir& dir) {
    app::TitleOptions o;
    o.dataDir = data;
    o.backend = media::Backend::Mpv;
    o.pictureCopy = fs::path(dir.path().toStdString()) / "ZPic.dll";
    auto title = std::make_unique<app::Title>(o);
    title->context().media->setVolume(255);
    title->backdrop().resize(1024, 768);
    title->backdrop().show();
    return title;
}

// Supplication 12 with four pages, markers at 0, 2, 4 and 6 s; the voice of each page starts at the page's
// corrected start, the time the follower compares with the position.
class ReaderListening : public Listening {
  protected:
    void SetUp() override {
        Listening::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::vector<std::string> markers{"00:00:00.000", "00:00:02.000", "00:00:04.000", "00:00:06.000"};
        std::vector<int> starts;
        for (const std::string& m : markers)
            starts.push_back(static_cast<int>(book::correctedTime(book::MarkerToSecond({m}).front(), 12)));
        const Fixture voice = pagesFile(starts, 8000);
        ASSERT_TRUE(voice.error.isEmpty()) << voice.error.toStdString();
        const fs::path dir(m_dir.path().toStdString());
        {
            std::ofstream text(dir / "112.dat");
            for (int k = 1; k <= 16; ++k)
                text << "line " << k << "\r\n";
            std::ofstream marks(dir / "312.dat");
            for (const std::string& m : markers)
                marks << m << "\r\n";
        }
        m_title = openTitle(titleWith(m_dir, {{112, dir / "112.dat"}, {312, dir / "312.dat"},
                                              {212, voice.path.toStdString()}}),
                            m_dir);
        m_title->context().stack->showModal(m_title->context().screen(3));
        m_title->context().stack->showModal(reader());
        reader()->openSupplication(12);
    }
    void TearDown() override {
        m_title.reset();
        Listening::TearDown();
    }
    book::TZerbinForm* reader() { return static_cast<book::TZerbinForm*>(m_title->context().screen(2)); }
    int page() { return reader()->fields()["PageNum"].toInt(); }

    // Waits for the reader to turn to `next`; returns the recording's length at that moment.
    qint64 turnTo(int next) {
        EXPECT_TRUE(media_test::waitUntil([&] { return page() == next; })) << "no turn to page index " << next;
        return recorder().frames();
    }

    // How far the turn at `turned` is from the start of page `index`'s voice as heard.
    double turnErrorMs(qint64 turned, int index) {
        const std::vector<Span> heard = heardBeeps(recorder().samples(), m_mark);
        for (const Span& beep : heard) {
            const int pitch = strongestFrequency(recorder().samples(), beep.begin + kRecordRate / 500,
                                                 beep.begin + kRecordRate / 10, kRecordRate,
                                                 {pagePitch(0), pagePitch(1), pagePitch(2), pagePitch(3)});
            if (pitch == index && beep.begin > turned - kRecordRate)
                return double(turned - beep.begin) * 1000 / kRecordRate;
        }
        ADD_FAILURE() << "the voice of page index " << index << " was not heard";
        return 1e9;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<app::Title> m_title;
    qint64 m_mark = 0;
};

// The follower looks every 100 ms (a coarse timer, which may come 5 % late): a turn comes at most that long
// after the voice of the page, read here to within 10 ms (the test looks for the turn every 5 ms).
constexpr double kTurnToleranceMs = 115;

TEST_F(ReaderListening, PagesTurnWithTheVoiceInPlayAndAfterAHandChosenPage) {
    m_mark = recorder().frames();
    QWidget* play = reader()->findChild<QWidget*>("PlayLbl");
    ASSERT_NE(play, nullptr);
    ui::sendClick(play, play->rect().center());
    const qint64 second = turnTo(1);
    ASSERT_TRUE(recorder().recordFurther(kPageVoiceMs + 100)); // the voice of page 2 is heard out
    // Chosen by hand: the recitation goes to page 3 and plays on; the next turn follows the voice again.
    reader()->selectPage(2);
    const qint64 fourth = turnTo(3);
    ASSERT_TRUE(recorder().recordFurther(300));

    const double plain = turnErrorMs(second, 1);
    const double afterSeek = turnErrorMs(fourth, 3);
    std::printf("page turn after the voice: %.1f ms in play, %.1f ms after a hand-chosen page\n", plain, afterSeek);
    for (double error : {plain, afterSeek}) {
        EXPECT_GE(error, -15) << "the page turned before its voice was heard";
        EXPECT_LE(error, kTurnToleranceMs);
    }
}

// The quiz with every effect sound replaced by six beeps (1.72 s, longer than the quiz's one-second pause).
class QuizListening : public testing::Test {
  protected:
    void openQuiz() {
        const Fixture beeps = beepsFile(6, 0);
        ASSERT_TRUE(beeps.error.isEmpty()) << beeps.error.toStdString();
        std::map<int, fs::path> effects;
        for (int n = 915; n <= 938; ++n)
            effects[n] = beeps.path.toStdString();
        m_title = openTitle(titleWith(m_dir, effects), m_dir);
        m_title->context().stack->showModal(quiz());
        ui::sendKey(quiz(), Qt::Key_Right);
        ui::sendKey(quiz(), Qt::Key_Return);
    }
    games::TElmeeForm* quiz() { return static_cast<games::TElmeeForm*>(m_title->context().screen(10)); }
    // Answers and waits for the next question; returns when (by `clock`) it came.
    bool answerAndWait() {
        const int question = quiz()->quiz().QuestionPos();
        ui::sendKey(quiz(), Qt::Key_J);
        return media_test::waitUntil([&] { return quiz()->quiz().QuestionPos() != question; }, 15000);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<app::Title> m_title;
};

constexpr double kEffectMs = kFirstBeepMs + 5 * kBeepEveryMs + kBeepMs;

class QuizHeard : public QuizListening {
  protected:
    void SetUp() override {
        m_server = std::make_unique<SoundServer>();
        if (!m_server->error().isEmpty())
            GTEST_SKIP() << "no sound server to listen to: " << m_server->error().toStdString();
        m_recorder = std::make_unique<Recorder>();
        ASSERT_TRUE(m_recorder->waitForFrames(kRecordRate / 100)) << "the recorder records nothing";
    }
    void TearDown() override {
        m_title.reset();
        m_recorder.reset();
        m_server.reset();
    }
    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<Recorder> m_recorder;
};

TEST_F(QuizHeard, TheEffectIsHeardToItsEndBeforeTheNextQuestion) {
    openQuiz();
    const qint64 mark = m_recorder->frames();
    ASSERT_TRUE(answerAndWait()) << "the quiz never moved on";
    const qint64 moved = m_recorder->frames();
    ASSERT_TRUE(m_recorder->recordFurther(300));
    // The effect's beeps (at 1000 Hz, 120 ms long), not the quiz's other sounds (short, or of other pitches;
    // they may run into a beep).
    std::vector<Span> heard;
    for (const Span& span : heardBeeps(m_recorder->samples(), mark))
        if (span.end - span.begin >= kRecordRate / 10 &&
            strongestFrequency(m_recorder->samples(), span.begin, span.end, kRecordRate, {600, 1000, 1400}) == 1)
            heard.push_back(span);
    ASSERT_FALSE(heard.empty()) << "no effect heard";
    const double afterEndMs = double(moved - heard.back().end) * 1000 / kRecordRate;
    std::printf("quiz: %zu of 6 beeps heard, next question %.1f ms after the effect's end\n", heard.size(),
                afterEndMs);
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_GE(afterEndMs, -15) << "the quiz moved on before its effect ended";
}

// No sound server at all: mpv plays into its null output, which keeps the sound's time.
TEST_F(QuizListening, WithoutASoundDeviceTheQuizStillWaitsForTheEffect) {
    qputenv("PULSE_SERVER", QFile::encodeName(m_dir.filePath("no-server")));
    qputenv("PIPEWIRE_REMOTE", QFile::encodeName(m_dir.filePath("no-server")));
    openQuiz();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(answerAndWait()) << "the quiz never moved on";
    const double waitedMs = static_cast<double>(clock.elapsed());
    std::printf("quiz without a device: next question %.0f ms after the answer, the effect is %.0f ms\n",
                waitedMs, kEffectMs);
    EXPECT_GE(waitedMs, kEffectMs - 20) << "the quiz moved on before its effect could have ended";
}

} // namespace
} // namespace audible
