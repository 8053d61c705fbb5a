#pragma once
// The names the pictures show for the title's sections, topics and activities, in Arabic (UTF-8, reading
// order; drawn with drawArabic) and English. One table, so a menu's buttons, the map's boxes and a screen's
// own title picture name a thing alike.

#include <array>

#include "content/maker.h"

namespace zc::pictures {

struct Caption {
    const char* arabic;
    const char* english;
};

inline constexpr Caption kTitleName{"زربين", "Zerbin"};
inline constexpr Caption kMakerName{"استوديو زربين", "Zerbin Studio"};

inline constexpr Caption kBookSection{"كتاب الأدعية", "The Book"};
inline constexpr Caption kBiographySection{"السيرة والأقوال", "Biography"};
inline constexpr Caption kOasisSection{"الواحة", "The Oasis"};

// Sayings topics 0..12 (0 the section, 9 the sub-menu of topics 10..12) and the audio lists of kinds 3..6,
// from the names table the texts are written from (texts/title_names.h), so that a button names what it opens.
Caption sayingsTopic(int topic);
Caption audioListName(int kind);

// The oasis activities in the order of the oasis menu (TitleImg1..12); use oasisActivity, which names the
// four audio lists (activities 3..6) from the names table.
inline constexpr std::array<Caption, 12> kOasisActivities{{
    {"قصص مصورة", "Stories"},
    {"سؤال وجواب", "Question quiz"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"لعبة المطابقة", "Matching game"},
    {"من هو", "Who is it?"},
    {"تركيب الصورة", "Picture puzzle"},
    {"ترتيب الصورة", "Ordering puzzle"},
    {"خمن الرقم", "Guess the number"},
    {"ألبوم الصور", "Album"},
}};

// Oasis activity k, 1..12.
Caption oasisActivity(int k);

// The nine sets of the matching game (Selection 1..9).
inline constexpr std::array<Caption, 9> kMatchingSets{{
    {"الحدائق", "Gardens"},
    {"القباب", "Domes"},
    {"النجوم", "Stars"},
    {"الفوانيس", "Lanterns"},
    {"الخط", "Calligraphy"},
    {"النوافير", "Fountains"},
    {"الأقواس", "Arches"},
    {"البلاط", "Tiles"},
    {"النخيل", "Palms"},
}};

inline constexpr Caption kMainMenu{"القائمة الرئيسية", "Main menu"};
inline constexpr Caption kOptions{"الخيارات", "Options"};
inline constexpr Caption kAboutMaker{"عن المنتج", "About the maker"};
inline constexpr Caption kAboutProgram{"عن البرنامج", "About the program"};
inline constexpr Caption kProgramMap{"خريطة البرنامج", "Program map"};

// The maker's addresses as the about screens print them.
inline constexpr const char* kWebAddress = content::maker::kWebAddress.data();
inline constexpr const char* kMailAddress = content::maker::kMailAddress.data();

}  // namespace zc::pictures
