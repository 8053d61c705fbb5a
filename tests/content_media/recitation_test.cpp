// A recitation's page starts must be where a listener hears each page begin: after the pause that follows the
// previous page, measured in the decoded file (so the MP3 encoder's delay is accounted for).

#include <gtest/gtest.h>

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

TEST(Recitation, RefusesTheIntroductionWhoseNumberIsTheAlbumVideo) {
    zc::test::TempTitle title;
    EXPECT_THROW(zc::buildRecitation(title.context, 0, {"نص"}), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(title.context.data / "200.dat"));
}

}  // namespace
