#pragma once
// The maker's names and addresses, written once: the banners of saved and printed files, the about screens'
// links and the demo title's pictures all show these. Each has the length the banner layouts are built around
// (the lines are padded to fixed widths), so a different wording must keep the counts below.

#include <string_view>

namespace content::maker {

inline constexpr std::u32string_view kProductArabic = U"برنامج صحيفة أدعية زربين";        // 24 letters
inline constexpr std::u32string_view kPublisherArabic = U"دار زربين للتراث والإعلام والفن";  // 31, 29 glyphs
inline constexpr std::string_view kProductEnglish = "Zerbin Library";                      // 14
inline constexpr std::string_view kPublisherEnglish = "Zerbin Heritage Multimedia Studio";  // 33
// A reserved top-level domain: the demo title points nowhere real.
inline constexpr std::string_view kWebAddress = "www.zerbin.test";       // 15
inline constexpr std::string_view kMailAddress = "contact@zerbin.test";  // 19

static_assert(kProductArabic.size() == 24 && kPublisherArabic.size() == 31);
static_assert(kProductEnglish.size() == 14 && kPublisherEnglish.size() == 33);
static_assert(kWebAddress.size() == 15 && kMailAddress.size() == 19);

}  // namespace content::maker
