/*
 * Builds the captions table as text and writes it to a file. controlCaptionsTable goes through the
 * screens and appends one row per control to a Table, taking most wording from the shared captions
 * and spelling out a few on the spot. Runs of similar controls are paired with caption arrays by
 * index, so the local lists of control names must keep the same order as the arrays in captions.h.
 * writeControlCaptions builds the whole text in memory and throws if it cannot be written.
 */
#include "pictures/control_captions.h"

#include <QFile>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "pictures/captions.h"

namespace zc::pictures {
namespace {

constexpr Caption kExit{"خروج", "Exit"};
constexpr Caption kClose{"إغلاق", "Close"};
constexpr Caption kQuery{"نص البحث", "Query"};

class Table {
  public:
    // Fields are joined without escaping, so no caption or control name may hold a tab or a line
    // break. The caption's text is copied into the table during the call, so pointers into
    // short-lived strings are fine here.
    void add(const char* screen, const std::string& control, const Caption& c) {
        m_text += QByteArray(screen) + '\t' + QByteArray::fromStdString(control) + '\t' + c.arabic + '\t' +
                  c.english + '\n';
    }
    QByteArray text() const { return m_text; }

  private:
    // The text starts with a column line marked by '#', so even a table without rows is not empty.
    QByteArray m_text = "# screen\tcontrol\twhat its picture says\tin English\n";
};

} // namespace

QByteArray controlCaptionsTable() {
    Table t;
    t.add("TMainForm", "TMainForm", kMainMenu);
    t.add("TMainForm", "ZerbinImg", kBookSection);
    t.add("TMainForm", "EmamKavrelImg", kBiographySection);
    t.add("TMainForm", "VahaImg", kOasisSection);
    t.add("TMainForm", "AboutTolvaneImg", kAboutMaker);
    t.add("TMainForm", "AboutProgramImg", kAboutProgram);
    t.add("TMainForm", "TreeViewImg", kProgramMap);
    t.add("TMainForm", "OptionsImg", kOptions);

    t.add("TZerbinForm", "TZerbinForm", kBookSection);
    // Same order as kBarCaptions, and the index also numbers the panels: k = 3 gives both
    // "searchLbl" and "List4Pnl" the caption "Search". The names are joined as they stand, so the
    // lower-case "search" ends up in the control name.
    const std::array<const char*, 6> bar{"DoaaList", "SubjectList", "WordList", "search", "Save", "Print"};
    for (std::size_t k = 0; k < bar.size(); ++k) {
        t.add("TZerbinForm", std::string(bar[k]) + "Lbl", kBarCaptions[k]);
        t.add("TZerbinForm", "List" + std::to_string(k + 1) + "Pnl", kBarCaptions[k]);
    }
    // Same order as kSelectorCaptions, so "EnglishLbl" takes the fourth entry.
    const std::array<const char*, 4> selectors{"Bexol", "Pelvoni", "Travendil", "English"};
    for (std::size_t k = 0; k < selectors.size(); ++k)
        t.add("TZerbinForm", std::string(selectors[k]) + "Lbl", kSelectorCaptions[k]);
    // The panels' choices: List4 search, List5 save, List6 print.
    for (int panel = 4; panel <= 6; ++panel) {
        // The three panels share one set of control names behind their prefix: panel 5 gives
        // List5Check1Lbl to List5Check5Lbl, then List5ThisDoaaLbl and its two neighbours.
        const std::string prefix = "List" + std::to_string(panel);
        for (std::size_t k = 0; k < kScopeCaptions.size(); ++k)
            t.add("TZerbinForm", prefix + "Check" + std::to_string(k + 1) + "Lbl", kScopeCaptions[k]);
        const std::array<const char*, 3> choices{"ThisDoaaLbl", "SomeDoaaLbl", "AllDoaaLbl"};
        for (std::size_t k = 0; k < choices.size(); ++k)
            t.add("TZerbinForm", prefix + choices[k], kDoaaCaptions[k]);
    }
    for (int panel = 1; panel <= 6; ++panel)
        t.add("TZerbinForm", "List" + std::to_string(panel) + "ExitLbl", kClose);
    // The second panel has two query fields, the extra one marked B; the go buttons below follow
    // the same pattern.
    for (const char* query :
         {"List1SearchLbl", "List2SearchLbl", "List2SearchBLbl", "List3SearchLbl", "List4SearchLbl"})
        t.add("TZerbinForm", query, kQuery);
    for (const char* go : {"List1GoSearchLbl", "List2GoSearchLbl", "List2GoSearchBLbl", "List3GoSearchLbl",
                           "List4GoSearchLbl"})
        t.add("TZerbinForm", go, kBookPanelButtons[0]);
    // Indexes follow kBookPanelButtons: 0 find next, 1 save, 2 print, 3 printer set-up.
    t.add("TZerbinForm", "List5GoSaveLbl", kBookPanelButtons[1]);
    t.add("TZerbinForm", "List6GoPrintLbl", kBookPanelButtons[2]);
    t.add("TZerbinForm", "List6PrintSettingLbl", kBookPanelButtons[3]);
    t.add("TZerbinForm", "List4MoshabehLbl", kMatchCaptions[0]);
    t.add("TZerbinForm", "List4MotabeqLbl", kMatchCaptions[1]);
    t.add("TZerbinForm", "PlayLbl", {"تشغيل", "Play"});
    t.add("TZerbinForm", "PauseLbl", {"إيقاف مؤقت", "Pause"});
    t.add("TZerbinForm", "StopLbl", {"إيقاف", "Stop"});
    t.add("TZerbinForm", "NextPageLbl", {"الصفحة التالية", "Next page"});
    t.add("TZerbinForm", "PreviousPageLbl", {"الصفحة السابقة", "Previous page"});
    t.add("TZerbinForm", "NextDoaaLbl", {"الدعاء التالي", "Next supplication"});
    t.add("TZerbinForm", "PreviousDoaaLbl", {"الدعاء السابق", "Previous supplication"});

    t.add("TEmamKavrelForm", "TEmamKavrelForm", kBiographySection);
    // Topic 9 is the sub-menu of topics 10..12, so its caption serves both as a button here and as
    // the name of TMaQeelForm below, whose buttons carry on the numbering with Title10Img.
    for (int topic = 1; topic <= 9; ++topic)
        t.add("TEmamKavrelForm", "Title" + std::to_string(topic) + "Img", sayingsTopic(topic));
    t.add("TMaQeelForm", "TMaQeelForm", sayingsTopic(9));
    for (int topic = 10; topic <= 12; ++topic)
        t.add("TMaQeelForm", "Title" + std::to_string(topic) + "Img", sayingsTopic(topic));
    for (const char* reader : {"TTitlesForm", "TAboutTolvaneForm"}) {
        const std::array<const char*, 4> icons{"EnglishImg", "PrintImg", "SaveImg", "SearchImg"};
        // The second letter tells the two readers apart: "TTitlesForm" has 'T' there and starts at
        // 0, "TAboutTolvaneForm" has 'A' and starts at 1, so it gets no EnglishImg row. Another
        // reader added to the list would be sorted by the same letter.
        for (std::size_t k = reader[1] == 'T' ? 0 : 1; k < icons.size(); ++k)
            t.add(reader, icons[k], kReaderIcons[k]);
    }
    t.add("TAboutTolvaneForm", "TAboutTolvaneForm", kAboutMaker);
    t.add("TTitlesForm", "NextHadithImg", {"القول التالي", "Next saying"});
    t.add("TTitlesForm", "PreviousHadithImg", {"القول السابق", "Previous saying"});

    t.add("TVahaForm", "TVahaForm", kOasisSection);
    // The oasis screens take the names of their activities, the readers those of their sections.
    const std::array<std::pair<const char*, int>, 8> activities{{{"TStoryForm", 1},
                                                                 {"TElmeeForm", 2},
                                                                 {"TTataboq2Form", 7},
                                                                 {"TKnowPersonsForm", 8},
                                                                 {"TTarkeebForm", 9},
                                                                 {"TTartibForm", 10},
                                                                 {"TGuessNumberForm", 11},
                                                                 {"TAlbumForm", 12}}};
    // Activities 3..6 are missing from the list because they are audio lists; TJustListForm gets
    // one general name below instead. Activity 7 names two screens, TTataboq2Form here and
    // TTataboq1Form further down.
    for (const auto& [screen, k] : activities) t.add(screen, screen, oasisActivity(k));
    t.add("TTitlesForm", "TTitlesForm", kBiographySection);
    t.add("TJustListForm", "TJustListForm", {"قوائم الصوت", "Audio lists"});
    t.add("TDemoForm", "TDemoForm", kTitleName);
    // Here the audio lists do appear: TitleImg3 to TitleImg6 take their names from the title names
    // table through oasisActivity.
    for (int k = 1; k <= 12; ++k)
        t.add("TVahaForm", "TitleImg" + std::to_string(k), oasisActivity(k));
    // Controls count from 1 and the array from 0, so Title1Img is "Gardens" and Title9Img "Palms".
    for (int k = 1; k <= 9; ++k)
        t.add("TTataboq1Form", "Title" + std::to_string(k) + "Img", kMatchingSets[std::size_t(k - 1)]);
    t.add("TTataboq1Form", "TTataboq1Form", oasisActivity(7));

    t.add("TOptionsForm", "TOptionsForm", kOptions);
    const std::array<const char*, 5> swatches{"MatnColorLbl", "ListColorLbl", "ZerbinColorLbl",
                                              "SharhColorLbl", "MostalahColorLbl"};
    // Paired by position with kOptionsColours, so "MatnColorLbl" is "Text" and "MostalahColorLbl"
    // is "Glossary terms".
    for (std::size_t k = 0; k < swatches.size(); ++k)
        t.add("TOptionsForm", swatches[k], kOptionsColours[k]);
    // Each choice of a switch is its label and its mark: "Music: on".
    const auto choice = [](const Caption& sw, const Caption& c) {
        // Returns std::string values rather than a Caption, because the joined text needs an owner
        // while the rows are added.
        return std::pair{std::string(sw.arabic) + ": " + c.arabic,
                         std::string(sw.english) + ": " + c.english};
    };
    // The order fixes the radio numbers: 1 and 2 switch the transitions on and off, 3 and 4 the
    // music. Radio3Lbl and Radio3Img thus both read "Music: On".
    const std::array<std::pair<std::string, std::string>, 4> choices{
        choice(kOptionsTransitions, kOptionsOn), choice(kOptionsTransitions, kOptionsOff),
        choice(kOptionsMusic, kOptionsOn), choice(kOptionsMusic, kOptionsOff)};
    for (int k = 1; k <= 4; ++k) {
        const auto& [arabic, english] = choices[std::size_t(k - 1)];
        for (const char* part : {"Lbl", "Img"})
            t.add("TOptionsForm", "Radio" + std::to_string(k) + part, {arabic.c_str(), english.c_str()});
    }
    t.add("TOptionsForm", "VolumeLbl", kOptionsVolume);
    t.add("TOptionsForm", "PrinterSettingsImg", kOptionsPrinter);
    t.add("TOptionsForm", "CancelImg", kOptionsCancel);
    t.add("TOptionsForm", "OkImg", kOptionsOk);
    t.add("TMapForm", "TMapForm", kProgramMap);
    t.add("TAboutProgramForm", "TAboutProgramForm", kAboutProgram);
    // TOptionsForm is left out, as it has CancelImg and OkImg rows instead of an ExitImg one.
    for (const char* screen :
         {"TMainForm", "TZerbinForm", "TEmamKavrelForm", "TMaQeelForm", "TTitlesForm", "TAboutTolvaneForm",
          "TVahaForm", "TTataboq1Form", "TTataboq2Form", "TStoryForm", "TElmeeForm", "TJustListForm",
          "TKnowPersonsForm", "TTarkeebForm", "TTartibForm", "TGuessNumberForm", "TAlbumForm", "TMapForm",
          "TAboutProgramForm"})
        t.add(screen, "ExitImg", kExit);
    return t.text();
}

void writeControlCaptions(const std::filesystem::path& out) {
    QFile f(QString::fromStdString(out.string()));
    const QByteArray table = controlCaptionsTable();
    // QFile::write returns the number of bytes taken or -1, so a short write and a failed one both
    // end in the exception.
    if (!f.open(QIODevice::WriteOnly) || f.write(table) != table.size())
        throw std::runtime_error("cannot write " + out.string());
}

} // namespace zc::pictures
