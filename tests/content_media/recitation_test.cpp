// A recitation's page starts must be where a listener hears each page begin: after the pause that follows the
// previous page, measured in the decoded file (so the MP3 encoder's delay is accounted for).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media/media.h"
#include "media_test_util.h"

namespace {

// Where the voice comes back after every pause of at least `minGap` seconds, and where it first starts.
std::vector<double> onsetsAfterPauses(const std::vector<short>& s, int rate, double minGap) {
    std::vector<double> onsets;
    const int threshold = 300;  // about -40 dB
    std::size_t quietSince = 0;
    bool quiet = true;
    bool first = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) <= threshold) {
            if (!quiet) quiet = true, quietSince = i;
            continue;
        }
        if (quiet && (first || static_cast<double>(i - quietSince) / rate >= minGap))
            onsets.push_back(static_cast<double>(i) / rate);
        quiet = false;
        first = false;
    }
    return onsets;
}

TEST(Recitation, PageStartsMatchThePausesHeardInTheFile) {
    zc::test::TempTitle title;
    const std::vector<std::string> pages = {
        "بِسْمِ اللَّهِ الرَّحْمَنِ الرَّحِيمِ",
        "الحَمْدُ لِلَّهِ\nرَبِّ العالَمِين",
        "اللَّهُمَّ اهْدِنا",
    };
    const std::vector<double> starts = zc::buildRecitation(title.context, 12, pages);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_GE(starts[0], 0.0);
    EXPECT_LT(starts[0], starts[1]);
    EXPECT_LT(starts[1], starts[2]);

    const auto file = title.context.data / "212.dat";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto onsets = onsetsAfterPauses(zc::test::decodeSound(file, 22050), 22050, 0.7);
    ASSERT_EQ(onsets.size(), 3u) << "expected three spoken pages separated by pauses";
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(starts[k], onsets[k], 0.03) << "page " << k + 1;
}

// A voice's pace and pitch: the length of the audible part, and the median fundamental of its voiced frames
// (autocorrelation over 40 ms frames, 70 to 400 Hz).
struct Sound {
    double seconds = 0;
    double pitch = 0;
};

Sound soundOf(const std::vector<short>& s, int rate) {
    const int threshold = 300;
    std::size_t first = 0, last = s.size();
    while (first < last && std::abs(s[first]) <= threshold) ++first;
    while (last > first && std::abs(s[last - 1]) <= threshold) --last;
    const std::size_t frame = static_cast<std::size_t>(rate / 25), minLag = static_cast<std::size_t>(rate / 400),
                      maxLag = static_cast<std::size_t>(rate / 70);
    std::vector<double> pitches;
    for (std::size_t at = first; at + frame + maxLag < last; at += frame) {
        double energy = 0;
        for (std::size_t i = 0; i < frame; ++i) energy += double(s[at + i]) * s[at + i];
        if (energy < double(frame) * 1000.0 * 1000.0) continue;  // quiet or unvoiced
        double best = 0;
        std::size_t bestLag = 0;
        for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
            double r = 0;
            for (std::size_t i = 0; i < frame; ++i) r += double(s[at + i]) * s[at + i + lag];
            if (r > best) best = r, bestLag = lag;
        }
        if (bestLag && best > 0.5 * energy) pitches.push_back(double(rate) / double(bestLag));
    }
    std::sort(pitches.begin(), pitches.end());
    return {double(last - first) / rate, pitches.empty() ? 0 : pitches[pitches.size() / 2]};
}

// Supplications 1, 2, 3, 4 and 79 show the five reciters' names: the same page must sound as five voices.
TEST(Recitation, EachReciterHasAVoiceOfItsOwn) {
    zc::test::TempTitle title;
    const std::vector<std::string> page = {"رَبَّنَا آتِنَا فِي الدُّنْيَا حَسَنَةً وَفِي الْآخِرَةِ حَسَنَةً"};
    std::vector<Sound> sounds;
    for (int doaa : {1, 2, 3, 4, 79}) {
        zc::buildRecitation(title.context, doaa, page);
        sounds.push_back(soundOf(zc::test::decodeSound(title.context.data / (std::to_string(200 + doaa) + ".dat"),
                                                       22050), 22050));
    }
    for (std::size_t a = 0; a < sounds.size(); ++a)
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            const double pace = std::abs(sounds[a].seconds / sounds[b].seconds - 1);
            const double pitch = std::abs(sounds[a].pitch / sounds[b].pitch - 1);
            EXPECT_TRUE(pace > 0.03 || pitch > 0.06)
                << "reciters " << a << " and " << b << " sound alike: lengths " << sounds[a].seconds << " and "
                << sounds[b].seconds << " s, pitch " << sounds[a].pitch << " and " << sounds[b].pitch << " Hz";
        }
}

TEST(Recitation, RefusesTheIntroductionWhoseNumberIsTheAlbumVideo) {
    zc::test::TempTitle title;
    EXPECT_THROW(zc::buildRecitation(title.context, 0, {"نص"}), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(title.context.data / "200.dat"));
}

}  // namespace
