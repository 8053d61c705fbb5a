// The mpv player heard through a null sink: a play from a seek starts where it was asked to, in long files
// of every kind the title plays, after the player had another file open.

#include "listening.h"

#include <cmath>
#include <cstdio>

namespace audible {
namespace {

// How far a seek may land from its target, as heard.
constexpr double kSeekToleranceMs = 15;

class SeekListening : public PlayerListening, public testing::WithParamInterface<RulerFormat> {};

TEST_P(SeekListening, PlayFromASeekStartsWhereAsked) {
    constexpr int kMinutes = 20;
    const Fixture ruler = rulerFile(GetParam(), kMinutes * 60);
    ASSERT_TRUE(ruler.error.isEmpty()) << ruler.error.toStdString();
    const Fixture before = beepsFile(2, 0);
    ASSERT_TRUE(before.error.isEmpty()) << before.error.toStdString();

    // Another file first: what the player read before must not change where its seeks land.
    m_player->setFileName(before.path);
    m_player->open();
    playFor(150);
    m_player->setFileName(ruler.path);
    m_player->open();
    ASSERT_NEAR(m_player->length(), kMinutes * 60000, 100);
    const std::optional<double> delay = decodedDelay(ruler);
    ASSERT_TRUE(delay) << "ffmpeg cannot decode " << ruler.path.toStdString();

    // The first sound after a seek usually comes within half a second; a sanitizer build on a busy machine has
    // taken over four for the first seek of a program stream. Waiting longer costs nothing when it comes.
    constexpr int kLongestWaitToHearMs = 15000;
    std::vector<double> errors;
    for (double target : {30.5, 150.5, 399.5, 401.5, 612.5, 780.5, 1150.5}) {
        m_player->setPosition(std::llround(target * 1000));
        const qint64 mark = playUntil(
            [&](qint64 from) { return heardRulerStart(recorder().samples(), from, target).has_value(); },
            kLongestWaitToHearMs);
        const std::optional<double> heard = heardRulerStart(recorder().samples(), mark, target);
        ASSERT_TRUE(heard) << "nothing heard after a seek to " << target << " s";
        // Where the file's own timeline puts the target (what a full decode gives there), or for a video the
        // picture there.
        const std::optional<double> shift = pictureShift(ruler, target);
        ASSERT_TRUE(shift) << "ffprobe cannot read " << ruler.path.toStdString();
        const double errorMs = (*heard + *delay - target - *shift) * 1000;
        std::printf("seek %-20s %7.1f s: heard from %9.3f s, error %+6.1f ms\n", formatName(GetParam()), target,
                    *heard, errorMs);
        EXPECT_LE(std::abs(errorMs), kSeekToleranceMs) << "a seek to " << target << " s";
        errors.push_back(errorMs);
    }
    const Spread spread = spreadOf(errors);
    std::printf("seek %-20s median %.1f ms, worst %.1f ms\n", formatName(GetParam()), spread.median, spread.worst);
}

INSTANTIATE_TEST_SUITE_P(Formats, SeekListening,
                         testing::Values(RulerFormat::Mp3Cbr, RulerFormat::Mp3VbrTable, RulerFormat::Mp3VbrNoTable,
                                         RulerFormat::ProgramStream),
                         [](const auto& info) {
                             switch (info.param) {
                             case RulerFormat::Mp3Cbr:
                                 return "Mp3Cbr";
                             case RulerFormat::Mp3VbrTable:
                                 return "Mp3VbrTable";
                             case RulerFormat::Mp3VbrNoTable:
                                 return "Mp3VbrNoTable";
                             case RulerFormat::ProgramStream:
                                 return "ProgramStream";
                             }
                             return "";
                         });

} // namespace
} // namespace audible
