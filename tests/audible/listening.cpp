#include "listening.h"

#include <algorithm>
#include <cmath>

namespace audible {

namespace {
// Half the bed's level: what is louder is sound; a beep is far louder than the bed.
constexpr float kSoundThreshold = kBedAmplitude / 2.5;
constexpr float kBeepThreshold = kBeepAmplitude / 3;
} // namespace

void Listening::SetUp() {
    m_server = std::make_unique<SoundServer>();
    if (!m_server->error().isEmpty())
        GTEST_SKIP() << "no sound server to listen to: " << m_server->error().toStdString();
    m_recorder = std::make_unique<Recorder>();
    ASSERT_TRUE(m_recorder->error().isEmpty()) << m_recorder->error().toStdString();
    // The recorder is running once its first samples arrive.
    ASSERT_TRUE(m_recorder->waitForFrames(kRecordRate / 100)) << "the recorder records nothing";
}

void Listening::TearDown() {
    m_recorder.reset();
    m_server.reset();
}

void PlayerListening::SetUp() {
    Listening::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_factory = std::make_unique<media::MediaFactory>(media::Backend::Mpv);
    m_factory->setVolume(255);
    m_player = m_factory->createPlayer("ListenMP");
}

void PlayerListening::TearDown() {
    m_player.reset();
    m_factory.reset();
    Listening::TearDown();
}

qint64 PlayerListening::playFor(int ms) {
    return playUntil([](qint64) { return false; }, ms);
}

qint64 PlayerListening::playUntil(const std::function<bool(qint64 mark)>& heard, int atMostMs) {
    const qint64 mark = recorder().frames();
    const qint64 last = mark + qint64(atMostMs) * kRecordRate / 1000;
    m_player->play();
    while (recorder().frames() < last && !heard(mark))
        EXPECT_TRUE(recorder().recordFurther(50));
    m_player->pauseOnly();
    EXPECT_TRUE(recorder().recordFurther(250));
    return mark;
}

std::optional<double> heardRulerStart(const std::vector<float>& samples, qint64 from, double target) {
    const auto end = static_cast<qint64>(samples.size());
    const std::vector<Span> sound = soundsAbove(samples, from, end, kSoundThreshold, kRecordRate, 20);
    // The sound of the play, not a click of the output starting (a fraction of a millisecond, heard some
    // 40 ms before the first play of a file with pictures).
    const auto played = std::find_if(sound.begin(), sound.end(),
                                     [](const Span& span) { return span.end - span.begin > kRecordRate / 200; });
    if (played == sound.end())
        return std::nullopt;
    const qint64 start = played->begin;
    const std::vector<Span> beeps = soundsAbove(samples, start, end, kBeepThreshold, kRecordRate, 20);
    // A beep cut by the start of the play names no second reliably; take the first whole one.
    std::size_t b = 0;
    while (b < beeps.size() && beeps[b].begin - start < kRecordRate / 200)
        ++b;
    if (b == beeps.size())
        return std::nullopt;
    const qint64 beepBegin = beeps[b].begin;
    const qint64 listen = kRulerBeepMs * kRecordRate / 1000 * 4 / 5;
    if (beepBegin + listen > end)
        return std::nullopt;
    const int pitch = strongestFrequency(samples, beepBegin + kRecordRate / 500, beepBegin + listen, kRecordRate,
                                         rulerPitches());
    const double before = double(beepBegin - start) / kRecordRate; // heard before the beep
    // The beep's second: the one of this pitch nearest to where the beep would be if the start were exact.
    const int n = static_cast<int>(rulerPitches().size());
    const double expected = target + before;
    const double base = std::floor((expected - pitch) / n) * n + pitch;
    const double second = expected - base > n / 2.0 ? base + n : base;
    return second - before;
}

std::vector<Span> heardBeeps(const std::vector<float>& samples, qint64 from) {
    return soundsAbove(samples, from, static_cast<qint64>(samples.size()), kBeepThreshold, kRecordRate, 40);
}

} // namespace audible
