/*
 * Holds the wording as tables that are built on first use and returned by reference, so callers
 * share one copy. Sayings and quiz persons carry no file number: their position stands for it, and
 * inserting or reordering entries shifts which file gets which text. Recordings carry their number
 * themselves. The sayings, recordings and stories are written out in full, whereas makePersons
 * generates the quiz persons from short lists of names and callings by fixed arithmetic, so each
 * run gives the same people in the same order.
 */
#include "media/media_texts.h"

#include <stdexcept>

namespace zc::media {

// The index plus 584 is the file number, so the first saying belongs to 584 and the thirteenth to
// 596. Adding or removing one must go together with the range in the media catalog.
const std::vector<std::string>& animatedSayings() {
    static const std::vector<std::string> sayings = {
        "العِلْمُ نُورٌ يَهْدِي القَلْب",
        "الصَّبْرُ جَناحُ النَّجاح",
        "الكَلِمَةُ الطَّيِّبَةُ بُسْتان",
        "مَنْ زَرَعَ الخَيْرَ حَصَدَ الفَرَح",
        "الصِّدْقُ طَرِيقُ الأَمان",
        "الكَرَمُ غِنى القَلْب",
        "التَّواضُعُ تاجُ العُلَماء",
        "الوَقْتُ كَنْزٌ فَاحْفَظْه",
        "الحِلْمُ زِينَةُ العاقِل",
        "القَناعَةُ راحَةُ النَّفْس",
        "الرِّفْقُ مِفْتاحُ القُلُوب",
        "الشُّكْرُ حارِسُ النِّعَم",
        "الصَّدِيقُ مِرْآةُ صَدِيقِه",
    };
    return sayings;
}

// Each entry is number, title, spoken text, voice and pitch. A line feed inside a text separates
// its spoken lines. Music has an empty text and voice and pitch 0, so an empty text is what tells
// a piece of music from speech.
const std::vector<Recording>& recordings() {
    // Supplications (684–688) by four voices, sayings (689–694) by one reader, and music (695–700, 784–789).
    static const std::vector<Recording> list = {
        {684, "دعاء الصباح",
         "اللَّهُمَّ اجْعَلْ صَباحَنا هذا نُوراً يَمْلَأُ القُلُوب، وَاجْعَلْ أَعْمالَنا فِيهِ خالِصَةً لَك.\n"
         "وَافْتَحْ لَنا أَبْوابَ العِلْمِ وَالعَمَلِ الصّالِح.\n"
         "اللَّهُمَّ بارِكْ لَنا فِي وَقْتِنا، وَاهْدِنا إِلى ما تُحِبُّ وَتَرْضى.",
         "ar", 50},
        {685, "دعاء الرحمة",
         "يا مَنْ وَسِعَتْ رَحْمَتُهُ كُلَّ شَيْء، اِغْفِرْ لَنا ما مَضى، وَأَصْلِحْ لَنا ما بَقِي.\n"
         "وَاجْعَلْ قُلُوبَنا عامِرَةً بِذِكْرِكَ وَشُكْرِك.\n"
         "وَكُنْ لَنا عَوْناً فِي كُلِّ حال، وَسَنَداً فِي كُلِّ أَمْر.",
         "ar+m3", 38},
        {686, "دعاء الصبر والشكر",
         "اللَّهُمَّ ارْزُقْنا صَبْراً عِنْدَ الشِّدَّة، وَشُكْراً عِنْدَ النِّعْمَة، وَرِفْقاً بِكُلِّ مَنْ حَوْلَنا.\n"
         "وَاجْعَلْ بُيُوتَنا مَساكِنَ لِلْمَحَبَّةِ وَالسَّلام.",
         "ar+m3", 38},
        {687, "دعاء الكريم",
         "إِلهِي، أَنْتَ الكَرِيمُ الَّذِي لا يَرُدُّ سائِلاً، فَاقْبَلْ دُعاءَنا.\n"
         "وَاشْفِ مَرْضانا، وَارْحَمْ مَنْ سَبَقَنا، وَاجْمَعْنا عَلى الخَيْرِ أَبَداً.",
         "ar+m2", 30},
        {688, "دعاء المساء",
         "اللَّهُمَّ اجْعَلْ لَيْلَنا سَكِينَةً وَراحَة، وَاحْفَظْنا وَأَهْلَنا مِنْ كُلِّ سُوء.\n"
         "وَأَيْقِظْنا عَلى ذِكْرِكَ وَطاعَتِك، وَاجْعَلْ غَدَنا خَيْراً مِنْ يَوْمِنا.",
         "ar+m7", 56},
        {689, "في العلم",
         "العِلْمُ نُورٌ يَهْدِي صاحِبَهُ فِي الظُّلُمات، وَكُلَّما أَعْطَيْتَ مِنْهُ زادَ وَلَمْ يَنْقُص.\n"
         "فَاطْلُبِ العِلْمَ صَغِيراً وَكَبِيراً، وَاعْمَلْ بِما تَعْلَم.",
         "ar+m4", 46},
        {690, "في الصبر",
         "الصَّبْرُ جَناحُ النَّجاح، بِهِ يَصِلُ المَرْءُ إِلى غايَتِه.\n"
         "وَمَنْ صَبَرَ عَلى القَلِيلِ نالَ الكَثِير، وَالعَجَلَةُ تُضَيِّعُ ما جَمَعَهُ الصَّبْرُ فِي أَيّام.",
         "ar+m4", 46},
        {691, "في الكلمة الطيبة",
         "الكَلِمَةُ الطَّيِّبَةُ بُسْتانٌ يُزْهِرُ فِي القُلُوب، تَفْتَحُ الأَبْوابَ المُغْلَقَة، وَتُقَرِّبُ البَعِيد.\n"
         "فَاخْتَرْ كَلِماتِكَ كَما تَخْتارُ أَجْمَلَ الثِّمار.",
         "ar+m4", 46},
        {692, "في الكرم",
         "الكَرَمُ لا يُقاسُ بِكَثْرَةِ العَطاء، بَلْ بِطِيبِ النَّفْسِ بِه.\n"
         "وَرُبَّ قَلِيلٍ أُعْطِيَ بِمَحَبَّة، كانَ أَعْظَمَ مِنْ كَثِيرٍ أُعْطِيَ بِتَرَدُّد.",
         "ar+m4", 46},
        {693, "في الوقت",
         "الوَقْتُ كَنْزٌ لا يُعَوَّض، فَمَنْ حَفِظَهُ حَفِظَ عُمْرَه، وَمَنْ أَضاعَهُ أَضاعَ نَفْسَه.\n"
         "فَاجْعَلْ لِكُلِّ ساعَةٍ عَمَلاً تَفْرَحُ بِه.",
         "ar+m4", 46},
        {694, "في التواضع",
         "التَّواضُعُ تاجُ العُلَماء، وَزِينَةُ الأَغْنِياء، وَراحَةُ الفُقَراء.\n"
         "وَمَنْ تَواضَعَ لِلنّاسِ أَحَبُّوه، وَمَنْ تَكَبَّرَ عَلَيْهِمْ تَرَكُوه.",
         "ar+m4", 46},
        {695, "لحن الرست", "", "", 0},
        {696, "لحن النهاوند", "", "", 0},
        {697, "ناي الحجاز", "", "", 0},
        {698, "أجراس الصبا", "", "", 0},
        {699, "عود الرست", "", "", 0},
        {700, "أجراس العجم", "", "", 0},
        {784, "لحن البياتي", "", "", 0},
        {785, "لحن العجم", "", "", 0},
        {786, "إيقاع النهاوند", "", "", 0},
        {787, "ناي البياتي", "", "", 0},
        {788, "أجراس الحجاز", "", "", 0},
        {789, "إيقاع الرست", "", "", 0},
    };
    return list;
}

namespace {

// Generates 120 persons in file order: indices 0 to 76 are the others and 77 to 119 the people of
// knowledge. Index i belongs to file 790 + i, so index 77 falls on 867, where the catalog's right
// answers begin. Nothing is random, so a person keeps the same name, gender and calling as long as
// the lists stay the same.
std::vector<Person> makePersons() {
    const std::vector<std::string> men = {
        "أحمد", "خالد", "سعيد", "عمر", "يوسف", "إبراهيم", "حسن", "علي", "سليم", "زيد", "مالك", "هاشم", "نبيل",
        "رشيد", "فارس", "كريم", "جميل", "منصور", "ناصر", "طارق", "عادل", "حمزة", "ياسر", "بشير", "وليد", "سامي",
        "ماجد", "جابر", "صالح", "عامر", "نادر", "فهد", "مازن", "رياض", "شاكر", "أنور", "مراد", "عصام", "حاتم",
        "مصطفى"};
    const std::vector<std::string> women = {"مريم", "فاطمة", "زينب", "سلمى", "ليلى", "هند", "خديجة", "سعاد",
                                            "نور", "أمل", "رقية", "حليمة", "سمية", "لبنى", "هالة", "جميلة",
                                            "نجلاء", "رحاب", "صفية", "أسماء"};
    // The formulas below wrap around this list's length, 16. Changing the length of any of the
    // three name lists means checking again that no full name repeats.
    const std::vector<std::string> fathers = {"عبد الله", "محمد", "سعد", "يحيى", "جعفر", "حامد", "رافع",
                                              "عثمان", "قاسم", "هارون", "موسى", "عيسى", "داود", "سليمان",
                                              "إسماعيل", "نوح"};
    // Pairs a calling with its Arabic word for each gender, so that the word shown agrees with the
    // person's name.
    struct Kind {
        Calling calling;
        const char* man;
        const char* woman;  // nullptr: a calling the quiz shows only for men
    };
    // These callings must be the ones up to Calling::Reader in the enum, because Person::learned()
    // compares against that value. A later calling placed here would put a person who is not
    // learned among the right answers.
    const std::vector<Kind> learned = {
        {Calling::Scholar, "عالِم", "عالِمة"}, {Calling::Teacher, "مُعَلِّم", "مُعَلِّمة"},
        {Calling::Jurist, "فَقِيه", "فَقِيهة"}, {Calling::Scribe, "كاتِب", "كاتِبة"},
        {Calling::Sage, "حَكِيم", "حَكِيمة"}, {Calling::Reader, "قارِئ", "قارِئة"}};
    const std::vector<Kind> others = {
        {Calling::Merchant, "تاجِر", "تاجِرة"}, {Calling::Farmer, "فَلّاح", "فَلّاحة"},
        {Calling::Baker, "خَبّاز", "خَبّازة"}, {Calling::Carpenter, "نَجّار", nullptr},
        {Calling::Smith, "حَدّاد", nullptr}, {Calling::Shepherd, "راعٍ", "راعِية"},
        {Calling::Fisher, "صَيّاد", nullptr}, {Calling::Potter, "فَخّاري", "فَخّارية"},
        {Calling::Builder, "بَنّاء", nullptr}, {Calling::Sailor, "بَحّار", nullptr},
        {Calling::Weaver, "نَسّاج", "نَسّاجة"}, {Calling::FruitSeller, "بائِع فاكِهة", "بائِعة فاكِهة"},
        {Calling::Cook, "طَبّاخ", "طَبّاخة"}, {Calling::WaterCarrier, "سَقّاء", nullptr},
        {Calling::Gardener, "بُسْتانِي", "بُسْتانِية"}, {Calling::Traveller, "مُسافِر", "مُسافِرة"}};
    std::vector<Person> persons;
    // Men and women are counted separately, so each name list is used in order without gaps,
    // whatever the mix of genders.
    int manName = 0, womanName = 0;
    for (int i = 0; i < 120; ++i) {
        const bool isLearned = i >= 77;
        // The count starts afresh for the learned group, so index 77 is a Scholar, the first of
        // six callings, and index 83 is a Scholar again. The others repeat after sixteen: indices
        // 0 and 16 are both Merchants.
        const int k = isLearned ? i - 77 : i;
        const Kind& kind = isLearned ? learned[static_cast<std::size_t>(k) % learned.size()]
                                     : others[static_cast<std::size_t>(k) % others.size()];
        // Since 7 leaves remainder 1 when divided by 3, this picks every third index: 1, 4, 7 and
        // so on. A calling without a woman's word overrides the pick: index 4 is a Smith and stays
        // a man.
        const bool woman = kind.woman && (i * 7) % 3 == 1;
        // First names run through their list; the father's name changes each round, so no two names repeat.
        std::string name;
        if (woman) {
            // The division counts completed rounds through the 20 first names. Woman 0 gets father
            // 0; woman 20 has the same first name but father (5 + 60) % 16 = 1, so the full names
            // differ.
            name = women[static_cast<std::size_t>(womanName) % women.size()] + " بنت " +
                   fathers[static_cast<std::size_t>(womanName / static_cast<int>(women.size()) * 5 + womanName * 3) % fathers.size()];
            ++womanName;
        } else {
            // Works like the women's formula with 40 first names. Men 0, 40 and 80 share a first
            // name but get fathers 0, (7 + 200) % 16 = 15 and (14 + 400) % 16 = 14. A step that
            // came to a multiple of 16 would bring the same full name back.
            name = men[static_cast<std::size_t>(manName) % men.size()] + " بن " +
                   fathers[static_cast<std::size_t>(manName / static_cast<int>(men.size()) * 7 + manName * 5) % fathers.size()];
            ++manName;
        }
        // The woman's word is read only when `woman` is true, which requires it to be non-null; a
        // std::string must not be built from a null pointer.
        persons.push_back({name, woman, kind.calling, woman ? kind.woman : kind.man});
    }
    return persons;
}

}  // namespace

const std::vector<Person>& quizPersons() {
    static const std::vector<Person> persons = makePersons();
    return persons;
}

// Any story number other than 1 gets the second title.
std::string storyTitle(int story) { return story == 1 ? "The Lamp in the Window" : "The Patient Gardener"; }

// Returns the scenes in telling order. Both stories have nine, and the first scene speaks the
// title, so a changed title has to be changed in storyTitle as well.
const std::vector<StoryScene>& storyScenes(int story) {
    static const std::vector<StoryScene> lamp = {
        {"The Lamp in the Window. A story of a small light."},
        {"Long ago, a traveller crossed the desert with his camel. The sun went down, and a cold wind rose."},
        {"Night fell. The stars came out, but the sand all looked the same, and the traveller lost his way."},
        {"Then, far away, he saw a tiny light. It did not move. It shone from the window of a little house."},
        {"An old woman lived there. Every night she filled her lamp with oil and set it in the window."},
        {"She gave the traveller bread and water, and a warm place by the fire. Why do you keep the lamp, he asked."},
        {"Because someone is always lost, she said. A small light costs me little, and it can bring a person home."},
        {"Years later, the traveller lived in a busy town. At every gate he hung a lamp, and he kept them burning."},
        {"And travellers say that the town of lamps can be seen from far across the sand. The end."},
    };
    static const std::vector<StoryScene> gardener = {
        {"The Patient Gardener. A story of a seed and a boy."},
        {"Salim found a date seed in the garden. I will plant it, he said, and tomorrow I will eat dates."},
        {"His grandfather smiled. A palm does not hurry, he said. Water it every morning, and wait."},
        {"So Salim watered the seed. Nothing happened. He watered it again, and again, for many days."},
        {"At last a small green leaf came out of the ground. Salim ran to tell his grandfather."},
        {"Summers and winters passed. The sun was hot, the rain was cool, and the little palm grew tall."},
        {"One day, Salim was a grown man, and the palm was heavy with sweet dates."},
        {"He shared the dates with the whole village. Then he gave a seed to his own small son."},
        {"Water it every morning, he said, and wait. Good things grow slowly. The end."},
    };
    if (story == 1) return lamp;
    if (story == 2) return gardener;
    // The function returns a reference and has no scene list to refer to for another number, so it
    // throws.
    throw std::invalid_argument("no story " + std::to_string(story));
}

}  // namespace zc::media
