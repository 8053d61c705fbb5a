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

// The book reader's top bar, right to left (KeyIndex order).
inline constexpr std::array<Caption, 6> kBarCaptions{{
    {"فهرس الأدعية", "Supplications"},
    {"الموضوعات", "Subjects"},
    {"الكلمات", "Words"},
    {"البحث", "Search"},
    {"الحفظ", "Save"},
    {"الطباعة", "Print"},
}};

inline constexpr std::array<Caption, 4> kSelectorCaptions{{
    {"الشرح الأول", "Commentary 1"},
    {"الشرح الثاني", "Commentary 2"},
    {"الشرح الثالث", "Commentary 3"},
    {"الترجمة", "English"},
}};

// The book's search, save and print panels: the parts they cover, which supplications, and the match mode.
inline constexpr std::array<Caption, 5> kScopeCaptions{{
    {"النص", "Text"},
    {"شرح أول", "Commentary 1"},
    {"شرح ثان", "Commentary 2"},
    {"شرح ثالث", "Commentary 3"},
    {"الترجمة", "English"},
}};
inline constexpr std::array<Caption, 3> kDoaaCaptions{{
    {"هذا الدعاء", "This supplication"},
    {"أدعية مختارة", "Chosen supplications"},
    {"كل الأدعية", "All supplications"},
}};
inline constexpr std::array<Caption, 2> kMatchCaptions{{
    {"بحث مشابه", "Similar match"},
    {"بحث مطابق", "Exact match"},
}};

// The book panels' buttons: find next, save, print, printer set-up.
inline constexpr std::array<Caption, 4> kBookPanelButtons{{
    {"ابحث", "Find next"},
    {"احفظ", "Save"},
    {"اطبع", "Print"},
    {"إعداد الطابعة", "Printer"},
}};

// The small toolbar buttons of both topic readers.
inline constexpr std::array<Caption, 4> kReaderIcons{{
    {"English", "English"},
    {"طباعة", "Print"},
    {"حفظ", "Save"},
    {"بحث", "Search"},
}};

// The options screen: the five colours, the two switches with their two choices, the volume, its buttons.
inline constexpr std::array<Caption, 5> kOptionsColours{{
    {"لون النص", "Text"},
    {"لون القوائم", "Lists"},
    {"نص الكتاب", "Book text"},
    {"لون الشروح", "Commentary"},
    {"المصطلحات", "Glossary terms"},
}};
inline constexpr Caption kOptionsTransitions{"مؤثرات الانتقال", "Transitions"};
inline constexpr Caption kOptionsMusic{"الموسيقى", "Music"};
inline constexpr Caption kOptionsOn{"تشغيل", "On"};
inline constexpr Caption kOptionsOff{"إيقاف", "Off"};
inline constexpr Caption kOptionsVolume{"مستوى الصوت", "Volume"};
inline constexpr Caption kOptionsPrinter{"إعداد الطابعة", "Printer set-up"};
inline constexpr Caption kOptionsCancel{"إلغاء", "Cancel"};
inline constexpr Caption kOptionsOk{"موافق", "OK"};

inline constexpr Caption kMainMenu{"القائمة الرئيسية", "Main menu"};
inline constexpr Caption kOptions{"الخيارات", "Options"};
inline constexpr Caption kAboutMaker{"عن المنتج", "About the maker"};
inline constexpr Caption kAboutProgram{"عن البرنامج", "About the program"};
inline constexpr Caption kProgramMap{"خريطة البرنامج", "Program map"};

// The maker's addresses as the about screens print them.
inline constexpr const char* kWebAddress = content::maker::kWebAddress.data();
inline constexpr const char* kMailAddress = content::maker::kMailAddress.data();

}  // namespace zc::pictures
