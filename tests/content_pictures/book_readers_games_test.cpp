// The book, topic reader and game pictures and their screens' geometry: each picture has its own recipe and
// its manifest size, every control lies on its screen (or panel) and rows of a column do not overlap, lit and
// pressed frames differ from the resting look under them, reading areas keep their contrast, and the content
// pictures are detailed enough that tiles and pairs can be told apart.

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/layout/zerbin_search_panels_layout.h"
#include "games/layout/album_form_layout.h"
#include "games/layout/elmee_form_layout.h"
#include "games/layout/guess_number_form_layout.h"
#include "games/layout/know_persons_form_layout.h"
#include "games/layout/one_two_panel_layout.h"
#include "games/layout/puzzle_grid_layout.h"
#include "games/layout/tarkeeb_form_layout.h"
#include "games/layout/tartib_form_layout.h"
#include "games/layout/tataboq2_form_layout.h"
#include "pictures/recipes.h"
#include "pictures_test_util.h"
#include "readers/layout/about_tolvane_form_layout.h"
#include "readers/layout/just_list_form_layout.h"
#include "readers/layout/story_form_layout.h"
#include "readers/layout/title_panels_layout.h"
#include "readers/layout/titles_form_layout.h"

namespace zc::pictures {
namespace {

using testing::frame;
using testing::meanDifference;
using testing::sourceManifest;

namespace Z = layout::TZerbinForm;
namespace T = layout::TTitlesForm;
namespace A = layout::TAboutTolvaneForm;
namespace P = layout::TitlePanels;
namespace J = layout::TJustListForm;
namespace St = layout::TStoryForm;
namespace Q = layout::TElmeeForm;
namespace K = layout::TKnowPersonsForm;
namespace O = layout::One_TwoPnl;
namespace Tk = layout::TTarkeebForm;
namespace Tt = layout::TTartibForm;
namespace N = layout::TGuessNumberForm;
namespace M = layout::TTataboq2Form;
namespace Al = layout::TAlbumForm;

// ---- Geometry ------------------------------------------------------------------------------------------

struct Control {
    // Text for failure messages; no check depends on it, so a repeated name does no harm beyond an
    // ambiguous report.
    std::string name;
    // Counted from the top left corner of whatever holds the control: the screen for a form, the
    // panel itself for something inside a panel. It must share its origin with the bounds of the
    // Area it is put in.
    QRect rect;
};
// The # operator turns the identifier into the control's name, so the message and the constant
// cannot drift apart: CTRL(Z, SaveLbl) gives the text SaveLbl and the rectangle Z::SaveLbl. It
// takes single rectangles; arrays go through addRows, and rectangles computed by a function are
// pushed by hand.
#define CTRL(ns, name)                                                                                       \
    Control {                                                                                                \
#name, ns::name                                                                                      \
    }

// The row count is deduced from the array, so a layout that gains or loses a row is followed
// without a change here. Inside this template N means that count and hides the namespace alias N.
template <std::size_t N>
void addRows(std::vector<Control>& out, const std::string& name, const std::array<QRect, N>& rows) {
    // Names count from 1 while the array counts from 0, so a failure on ListLbl1 is about rows[0].
    for (std::size_t k = 0; k < N; ++k)
        out.push_back({name + std::to_string(k + 1), rows[k]});
}

// One coordinate system with the controls measured in it. A panel takes part twice: as a control
// of its screen, which tests its position, and as an Area of its own, which tests what lies inside
// it.
struct Area {
    std::string name;
    QRect bounds; // the screen, or a panel's own rectangle at 0,0
    std::vector<Control> controls;
};

// Gathers the layout constants into one flat list, so that a single loop can test them all. A new
// control is tested only once it is entered here; nothing collects the constants by itself.
std::vector<Area> areas() {
    // Covers the pixels 0 to 799 across and 0 to 599 down, since the last two arguments are a
    // width and a height.
    const QRect screen(0, 0, 800, 600);
    // Keeps a panel's size and drops its position: a panel of 300x200 at 400,100 becomes 300x200
    // at 0,0. Without this, controls placed from the panel's own corner would be compared with
    // screen coordinates.
    auto inPanel = [](const QRect& panel) { return QRect(QPoint(0, 0), panel.size()); };
    std::vector<Area> out;

    // The six list panels are listed here by their place on the screen; their contents follow as
    // separate areas.
    Area book{"TZerbinForm", screen, {}};
    for (const Control& c : {CTRL(Z, DoaaListLbl),     CTRL(Z, SubjectListLbl),    CTRL(Z, WordListLbl),
                             CTRL(Z, searchLbl),       CTRL(Z, SaveLbl),           CTRL(Z, PrintLbl),
                             CTRL(Z, ZerbinTitleLbl),  CTRL(Z, CoverLbl),          CTRL(Z, PlayLbl),
                             CTRL(Z, PauseLbl),        CTRL(Z, StopLbl),           CTRL(Z, CurrentTimeLbl),
                             CTRL(Z, ScrolLbl),        CTRL(Z, TotalTimeLbl),      CTRL(Z, QareeNameImg),
                             CTRL(Z, BexolLbl),        CTRL(Z, PelvoniLbl),        CTRL(Z, TravendilLbl),
                             CTRL(Z, EnglishLbl),      CTRL(Z, EngRichEdit),       CTRL(Z, SharhGauge),
                             CTRL(Z, SharhScollUpLbl), CTRL(Z, SharhScollDownLbl), CTRL(Z, NextDoaaLbl),
                             CTRL(Z, PreviousDoaaLbl), CTRL(Z, NextPageLbl),       CTRL(Z, PageNoLbl),
                             CTRL(Z, PreviousPageLbl), CTRL(Z, ExitImg),           CTRL(Z, List1Pnl),
                             CTRL(Z, List2Pnl),        CTRL(Z, List3Pnl),          CTRL(Z, List4Pnl),
                             CTRL(Z, List5Pnl),        CTRL(Z, List6Pnl)})
        book.controls.push_back(c);
    addRows(book.controls, "ZerbinLbl", Z::ZerbinLbl);
    addRows(book.controls, "SharhLbl", Z::SharhLbl);
    // This rectangle depends on a height passed in, so it is tested at the maximum the layout
    // names.
    book.controls.push_back({"PagesListBox", Z::pagesListBox(Z::PagesListBoxMaxHeight)});
    // These rows are numbered from 0 in the call and in the name alike, unlike the names made by
    // addRows.
    for (int row = 0; row < 4; ++row)
        book.controls.push_back({"LineSelectShp" + std::to_string(row), Z::lineSelectShp(row)});
    out.push_back(book);

    Area list1{"List1Pnl", inPanel(Z::List1Pnl), {}};
    for (const Control& c :
         {CTRL(Z, List1ExitLbl), CTRL(Z, List1GoSearchLbl), CTRL(Z, List1SearchLbl), CTRL(Z, List1CursorPnl),
          CTRL(Z, List1Gauge), CTRL(Z, List1ScollUpLbl), CTRL(Z, List1ScollDownLbl), CTRL(Z, List1UpLbl),
          CTRL(Z, List1DownLbl), CTRL(Z, List1EndSearchPnl)})
        list1.controls.push_back(c);
    addRows(list1.controls, "List1Lbl", Z::List1Lbl);
    out.push_back(list1);

    // This panel holds three separate columns of rows. They are only tested for lying inside the
    // panel here; that the rows within each column stay apart is tested further down.
    Area list2{"List2Pnl", inPanel(Z::List2Pnl), {}};
    for (const Control& c :
         {CTRL(Z, List2ExitLbl), CTRL(Z, List2GoSearchLbl), CTRL(Z, List2SearchLbl), CTRL(Z, List2CursorPnl),
          CTRL(Z, List2Gauge), CTRL(Z, List2ScollUpLbl), CTRL(Z, List2ScollDownLbl), CTRL(Z, List2UpLbl),
          CTRL(Z, List2DownLbl), CTRL(Z, List2GoSearchBLbl), CTRL(Z, List2SearchBLbl),
          CTRL(Z, List2CursorBPnl), CTRL(Z, List2UpBLbl), CTRL(Z, List2DownBLbl), CTRL(Z, List2AUpLbl),
          CTRL(Z, List2ADownLbl), CTRL(Z, List2EndSearchPnl)})
        list2.controls.push_back(c);
    addRows(list2.controls, "List2Lbl", Z::List2Lbl);
    addRows(list2.controls, "List2LblB", Z::List2LblB);
    addRows(list2.controls, "List2ALbl", Z::List2ALbl);
    out.push_back(list2);

    Area list3{"List3Pnl", inPanel(Z::List3Pnl), {}};
    for (const Control& c :
         {CTRL(Z, List3ExitLbl), CTRL(Z, List3GoSearchLbl), CTRL(Z, List3SearchLbl), CTRL(Z, List3CursorPnl),
          CTRL(Z, List3Gauge), CTRL(Z, List3ScollUpLbl), CTRL(Z, List3ScollDownLbl), CTRL(Z, List3UpLbl),
          CTRL(Z, List3DownLbl), CTRL(Z, List3AUpLbl), CTRL(Z, List3ADownLbl), CTRL(Z, List3EndSearchPnl)})
        list3.controls.push_back(c);
    addRows(list3.controls, "List3Lbl", Z::List3Lbl);
    addRows(list3.controls, "List3ALbl", Z::List3ALbl);
    out.push_back(list3);

    Area list4{"List4Pnl", inPanel(Z::List4Pnl), {}};
    for (const Control& c : {CTRL(Z, List4ExitLbl), CTRL(Z, List4GoSearchLbl), CTRL(Z, EnImg),
                             CTRL(Z, List4SearchLbl), CTRL(Z, List4CursorPnl), CTRL(Z, List4ThisDoaaLbl),
                             CTRL(Z, List4SomeDoaaLbl), CTRL(Z, List4AllDoaaLbl), CTRL(Z, List4ThisDoaaImg),
                             CTRL(Z, List4SomeDoaaImg), CTRL(Z, List4AllDoaaImg), CTRL(Z, List4MoshabehLbl),
                             CTRL(Z, List4MotabeqLbl), CTRL(Z, List4MoshabehImg), CTRL(Z, List4MotabeqImg),
                             CTRL(Z, List4NumsPnl), CTRL(Z, List4EndSearchPnl)})
        list4.controls.push_back(c);
    addRows(list4.controls, "List4CheckImg", Z::List4CheckImg);
    addRows(list4.controls, "List4CheckLbl", Z::List4CheckLbl);
    out.push_back(list4);

    // Panels 5 and 6 are tested with the same set of constants, each against its own size. So a
    // List5 rectangle must also fit panel 6 and a List6 rectangle panel 5: moving the save button
    // can fail the test under either panel's name.
    for (int panel : {5, 6}) {
        Area a{"List" + std::to_string(panel) + "Pnl", inPanel(panel == 5 ? Z::List5Pnl : Z::List6Pnl), {}};
        for (const Control& c :
             {CTRL(Z, List5ExitLbl), CTRL(Z, List5ThisDoaaLbl), CTRL(Z, List5SomeDoaaLbl),
              CTRL(Z, List5AllDoaaLbl), CTRL(Z, List5ThisDoaaImg), CTRL(Z, List5SomeDoaaImg),
              CTRL(Z, List5AllDoaaImg), CTRL(Z, List5NumsPnl), CTRL(Z, List5GoSaveLbl),
              CTRL(Z, List6GoPrintLbl), CTRL(Z, List6PrintSettingLbl)})
            a.controls.push_back(c);
        addRows(a.controls, "List5CheckImg", Z::List5CheckImg);
        addRows(a.controls, "List5CheckLbl", Z::List5CheckLbl);
        out.push_back(a);
    }
    // A panel within a panel: its position was tested as a control of List4Pnl, and its contents
    // are measured from its own corner.
    out.push_back(
        {"List4NumsPnl", inPanel(Z::List4NumsPnl), {CTRL(Z, List4NumsLbl), CTRL(Z, List4NumsListBox)}});

    // A namespace cannot be handed to a loop as a value, so the flag picks the branch: false reads
    // the constants from T, true those from A. The two forms have similar controls but not the
    // same ones, hence the two lists.
    for (const auto& [name, ends] :
         {std::pair{std::string("TTitlesForm"), false}, std::pair{std::string("TAboutTolvaneForm"), true}}) {
        Area a{name, screen, {}};
        if (!ends) {
            for (const Control& c :
                 {CTRL(T, ExitImg), CTRL(T, ListUpLbl), CTRL(T, ListDownLbl), CTRL(T, MatnGauge),
                  CTRL(T, MatnScollUpLbl), CTRL(T, MatnScollDownLbl), CTRL(T, EnglishImg), CTRL(T, PrintImg),
                  CTRL(T, SaveImg), CTRL(T, SearchImg), CTRL(T, Sw), CTRL(T, NextHadithImg),
                  CTRL(T, PreviousHadithImg), CTRL(T, SearchPnl), CTRL(T, SavePnl), CTRL(T, PrintPnl),
                  CTRL(T, EngRichEdit)})
                a.controls.push_back(c);
            addRows(a.controls, "ListLbl", T::ListLbl);
            addRows(a.controls, "MatnLbl", T::MatnLbl);
        } else {
            for (const Control& c :
                 {CTRL(A, ExitImg), CTRL(A, ListUpLbl), CTRL(A, ListDownLbl), CTRL(A, MatnGauge),
                  CTRL(A, MatnScollUpLbl), CTRL(A, MatnScollDownLbl), CTRL(A, CDImg), CTRL(A, InternetLbl),
                  CTRL(A, EMailLbl), CTRL(A, PrintImg), CTRL(A, SaveImg), CTRL(A, SearchImg),
                  CTRL(A, SearchPnl), CTRL(A, SavePnl), CTRL(A, PrintPnl)})
                a.controls.push_back(c);
            addRows(a.controls, "ListLbl", A::ListLbl);
            addRows(a.controls, "MatnLbl", A::MatnLbl);
        }
        out.push_back(a);
    }
    // The controls come from the namespace P, while the panel's size is taken from T. Each form
    // declares its own EndSearchPnl, so both are entered; a failure of either prints the same
    // name.
    out.push_back({"SearchPnl",
                   inPanel(T::SearchPnl),
                   {CTRL(P, SearchExitLbl), CTRL(P, EnImg), CTRL(P, SearchLbl), CTRL(P, SearchEdit),
                    CTRL(P, SearchCursorPnl), CTRL(P, MoshabehLbl), CTRL(P, MotabeqLbl), CTRL(P, MoshabehImg),
                    CTRL(P, MotabeqImg), CTRL(P, SearchThisTitleLbl), CTRL(P, SearchAllTitlesLbl),
                    CTRL(P, SearchThisTitleImg), CTRL(P, SearchAllTitlesImg), CTRL(P, GoSearchLbl),
                    CTRL(T, EndSearchPnl), CTRL(A, EndSearchPnl)}});
    out.push_back({"SavePnl",
                   inPanel(T::SavePnl),
                   {CTRL(P, SaveExitLbl), CTRL(P, SaveThisTitleLbl), CTRL(P, SaveAllTitlesLbl),
                    CTRL(P, SaveThisTitleImg), CTRL(P, SaveAllTitlesImg), CTRL(P, GoSaveLbl)}});
    out.push_back({"PrintPnl",
                   inPanel(T::PrintPnl),
                   {CTRL(P, PrintExitLbl), CTRL(P, PrintThisTitleLbl), CTRL(P, PrintAllTitlesLbl),
                    CTRL(P, PrintThisTitleImg), CTRL(P, PrintAllTitlesImg), CTRL(P, GoPrintLbl),
                    CTRL(P, PrintSettingLbl)}});

    Area audio{"TJustListForm",
               screen,
               {CTRL(J, ExitImg), CTRL(J, QareeImg), CTRL(J, Play_PauseImg), CTRL(J, ScrollLbl),
                CTRL(J, CurrentTimeLbl), CTRL(J, TotalTimeLbl)}};
    addRows(audio.controls, "ListLbl", J::ListLbl);
    out.push_back(audio);
    // FlashPnl and FlashPnlFull are both entered although they may cover each other or other
    // controls: these areas are tested for containment, not for overlap.
    out.push_back({"TStoryForm",
                   screen,
                   {CTRL(St, ExitImg), CTRL(St, TitleImg1), CTRL(St, TitleImg2), CTRL(St, FlashPnl),
                    CTRL(St, FlashPnlFull), CTRL(St, Play_PauseImg), CTRL(St, ScrollLbl), CTRL(St, UpLbl),
                    CTRL(St, DownLbl), CTRL(St, CurrentTimeLbl), CTRL(St, TotalTimeLbl)}});

    // One_TwoPnl is a control of this screen and of the next one, because each form gives it a
    // place of its own. Its contents are tested once, after both.
    Area quiz{"TElmeeForm",
              screen,
              {CTRL(Q, QuestionLbl), CTRL(Q, GreenScoreLbl), CTRL(Q, BlueScoreLbl), CTRL(Q, TimeLbl),
               CTRL(Q, JImg), CTRL(Q, KImg), CTRL(Q, LImg), CTRL(Q, ZImg), CTRL(Q, XImg), CTRL(Q, CImg),
               CTRL(Q, NewGameLbl), CTRL(Q, ExitImg), CTRL(Q, One_TwoPnl)}};
    addRows(quiz.controls, "AnswerLbl", Q::AnswerLbl);
    addRows(quiz.controls, "AnswerImg", Q::AnswerImg);
    out.push_back(quiz);
    Area persons{"TKnowPersonsForm",
                 screen,
                 {CTRL(K, ZImg), CTRL(K, XImg), CTRL(K, CImg), CTRL(K, JImg), CTRL(K, KImg), CTRL(K, LImg),
                  CTRL(K, LLight1Img), CTRL(K, LLight2Img), CTRL(K, LLight3Img), CTRL(K, RLight1Img),
                  CTRL(K, RLight2Img), CTRL(K, RLight3Img), CTRL(K, BallImg), CTRL(K, NewGameLbl),
                  CTRL(K, ExitLbl), CTRL(K, GreenScoreLbl), CTRL(K, BlueScoreLbl), CTRL(K, One_TwoPnl)}};
    addRows(persons.controls, "MafSw", K::MafSw);
    out.push_back(persons);
    // The bounds use the size from Q; the three pictures inside are placed from the panel's
    // corner.
    out.push_back({"One_TwoPnl",
                   inPanel(Q::One_TwoPnl),
                   {CTRL(O, One_TwoBackImg), CTRL(O, OnePlayerImg), CTRL(O, TwoPlayersImg)}});

    Area tarkeeb{"TTarkeebForm",
                 screen,
                 {CTRL(Tk, ChangePanel), CTRL(Tk, PreviewImage), CTRL(Tk, NewGameLabel), CTRL(Tk, ShowLabel),
                  CTRL(Tk, NextLabel), CTRL(Tk, PreviousLabel), CTRL(Tk, TimeLabel), CTRL(Tk, MoveLabel),
                  CTRL(Tk, ExitLbl)}};
    addRows(tarkeeb.controls, "Panel", Tk::Panel);
    out.push_back(tarkeeb);
    Area tartib{"TTartibForm",
                screen,
                {CTRL(Tt, PreviewImage), CTRL(Tt, NewGameLabel), CTRL(Tt, ShowLabel), CTRL(Tt, ChangeLabel),
                 CTRL(Tt, EasyLabel), CTRL(Tt, EasyImage), CTRL(Tt, HardLabel), CTRL(Tt, HardImage),
                 CTRL(Tt, TimeLabel), CTRL(Tt, MoveLabel), CTRL(Tt, ExitLbl)}};
    // The solved cells are numbered 1 to 25 and come from a function, so they are named and pushed
    // one by one.
    for (int n = 1; n <= 25; ++n)
        tartib.controls.push_back({"Solved" + std::to_string(n), layout::PuzzleGrid::solvedCell(n)});
    out.push_back(tartib);
    Area guess{"TGuessNumberForm", screen, {CTRL(N, TimeLabel), CTRL(N, NewGameLabel), CTRL(N, ExitLbl)}};
    for (int i = 1; i <= 7; ++i)
        guess.controls.push_back({"NumPnl" + std::to_string(i), N::numPnl(i)});
    // Rows and columns both count from 1, five by seven, which makes 35 cells. The name ImageH2V3
    // stands for the call imageHV(2, 3).
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 7; ++c)
            guess.controls.push_back(
                {"ImageH" + std::to_string(r) + "V" + std::to_string(c), N::imageHV(r, c)});
    out.push_back(guess);
    Area matching{
        "TTataboq2Form",
        screen,
        {CTRL(M, AllImg), CTRL(M, TitleImg), CTRL(M, NewGameImg), CTRL(M, TimeLbl), CTRL(M, ExitImg)}};
    // The cards are numbered 1 to 16, the same numbering the test of matching pairs uses for the
    // pieces.
    for (int t = 1; t <= 16; ++t)
        matching.controls.push_back({"Image" + std::to_string(t), M::card(t)});
    out.push_back(matching);
    out.push_back({"TAlbumForm",
                   screen,
                   {CTRL(Al, ExitImg), CTRL(Al, SPhotoImg), CTRL(Al, SVideoImg), CTRL(Al, PhotoPnl),
                    CTRL(Al, VideoPnl)}});
    // From here on the coordinates start at the corner of the photo panel, and in the next area at
    // that of the video panel; the panels themselves were placed on the album screen just before.
    out.push_back({"PhotoPnl",
                   inPanel(Al::PhotoPnl),
                   {CTRL(Al, PhotoImg), CTRL(Al, ShowPhotoImg), CTRL(Al, PreviousImg), CTRL(Al, AutoImg),
                    CTRL(Al, NextImg)}});
    out.push_back(
        {"VideoPnl",
         inPanel(Al::VideoPnl),
         {CTRL(Al, VideoImg), CTRL(Al, DisplayVideoPnl), CTRL(Al, Play_PauseImg), CTRL(Al, ScrollLbl)}});
    return out;
}

// Uses expectations that do not stop the test, so one run lists every misplaced control with its
// coordinates. Overlap is not looked at, since panels are meant to cover what lies under them.
TEST(ScreenLayout, EveryControlLiesOnItsScreenOrPanel) {
    for (const Area& area : areas()) {
        for (const Control& c : area.controls) {
            // Empty means a width or height of zero or less, which is also what a
            // default-constructed QRect has. Asking separately tells a rectangle without a size
            // from one in the wrong place.
            EXPECT_FALSE(c.rect.isEmpty()) << area.name << "::" << c.name;
            // The edges count as inside: a control whose last pixel column is 799 still lies on
            // the 800 wide screen, one that reaches 800 does not.
            EXPECT_TRUE(area.bounds.contains(c.rect))
                << area.name << "::" << c.name << " at " << c.rect.x() << "," << c.rect.y() << " "
                << c.rect.width() << "x" << c.rect.height();
        }
    }
}

// Rows of one column, and the cells of one grid, never share a pixel.
template <std::size_t N> std::vector<QRect> asVector(const std::array<QRect, N>& rows) {
    // Arrays of different lengths are different types; as vectors they fit into one table.
    return {rows.begin(), rows.end()};
}

// Compares each rectangle with those after it in its own column, so every pair is tested once.
// Different columns are not compared with each other, since several of them belong to different
// screens or panels.
TEST(ScreenLayout, RowsOfAColumnAndCellsOfAGridDoNotOverlap) {
    // These grids come from functions instead of arrays, so their cells are collected first,
    // counting from 1 as the functions do.
    std::vector<QRect> guessCells, matchingCards, solved;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 7; ++c)
            guessCells.push_back(N::imageHV(r, c));
    for (int t = 1; t <= 16; ++t)
        matchingCards.push_back(M::card(t));
    // The solved cells are left out of the table below; they serve the area sum at the end.
    for (int n = 1; n <= 25; ++n)
        solved.push_back(layout::PuzzleGrid::solvedCell(n));
    const std::vector<std::pair<std::string, std::vector<QRect>>> columns = {
        {"ZerbinLbl", asVector(Z::ZerbinLbl)},
        {"SharhLbl", asVector(Z::SharhLbl)},
        {"List1Lbl", asVector(Z::List1Lbl)},
        {"List2Lbl", asVector(Z::List2Lbl)},
        {"List2LblB", asVector(Z::List2LblB)},
        {"List2ALbl", asVector(Z::List2ALbl)},
        {"List3Lbl", asVector(Z::List3Lbl)},
        {"List3ALbl", asVector(Z::List3ALbl)},
        {"TopBar", asVector(Z::TopBar)},
        {"List4CheckImg", asVector(Z::List4CheckImg)},
        {"List4CheckLbl", asVector(Z::List4CheckLbl)},
        {"Titles ListLbl", asVector(T::ListLbl)},
        {"Titles MatnLbl", asVector(T::MatnLbl)},
        {"About ListLbl", asVector(A::ListLbl)},
        {"About MatnLbl", asVector(A::MatnLbl)},
        {"Audio ListLbl", asVector(J::ListLbl)},
        {"MafSw", asVector(K::MafSw)},
        {"Puzzle cells", asVector(layout::PuzzleGrid::Image)},
        {"Guess cells", guessCells},
        {"Matching cards", matchingCards},
    };
    for (const auto& [name, rows] : columns) {
        // Rows that touch are allowed: one covering y 0 to 19 and the next 20 to 39 share no
        // pixel, so intersects is false. The message counts from 1, as the control names do.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                EXPECT_FALSE(rows[i].intersects(rows[j])) << name << " " << i + 1 << " and " << j + 1;
    }
    // The number choosers stay clear of the options above them and the buttons below.
    EXPECT_GT(Z::List4NumsPnl.top(), Z::List4MotabeqLbl.bottom());
    // QRect's bottom is the last row of pixels inside, top plus height minus one. A strict
    // comparison therefore already means no shared pixel: with a bottom of 99, a top of 100
    // passes.
    EXPECT_GT(Z::List5NumsPnl.top(), Z::List5CheckLbl[0].bottom());
    EXPECT_LT(Z::List5NumsPnl.bottom(), Z::List5GoSaveLbl.top());
    // A shown solution closes the white lines: the cells then tile the grid exactly.
    int area = 0;
    // The sum falls short of the grid's area by whatever the gaps between cells take. In a grid of
    // 400x400, for instance, 25 cells of 80x80 give exactly 160000, while cells of 78x78 would
    // give 152100.
    for (const QRect& r : solved)
        area += r.width() * r.height();
    EXPECT_EQ(area, layout::PuzzleGrid::Grid.width() * layout::PuzzleGrid::Grid.height());
}

// ---- Pictures ------------------------------------------------------------------------------------------

class BookReadersGamesPictures : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so that the tests share one picture set
    // instead of making one each.
    static void SetUpTestSuite() {
        // Comes before the set is made, so that the fonts are in place before any picture with
        // lettering is asked for.
        testing::useFonts();
        s_set = new PictureSet(sourceManifest());
    }
    // Resetting the pointer leaves the same state as at program start, which matters when the
    // suite is run repeatedly in one process.
    static void TearDownTestSuite() {
        delete s_set;
        s_set = nullptr;
    }
    // The result of find is dereferenced without a test, so the name must be in the manifest. The
    // test of sizes, which wants to report an unknown name, calls find itself.
    static const PictureSpec& spec(const QString& name) { return *sourceManifest().find(name); }
    // Valid only between the suite's set-up and tear-down, as s_set is null outside them.
    static QImage picture(const QString& name) { return s_set->picture(name); }
    static QImage picture(const char* name) { return picture(QString::fromLatin1(name)); }
    static inline PictureSet* s_set = nullptr;
};

// The picture numbers this suite answers for, 114 names in all. The gaps between the ranges are
// deliberate limits of the test: a number outside them is not tested for its recipe or size here.
QStringList ourPictures() {
    QStringList names;
    // Both ends belong to the range. The number is padded with zeros to three digits, so 7 becomes
    // S007 and 101 becomes S101.
    auto range = [&](int a, int b) {
        for (int n = a; n <= b; ++n)
            names << QStringLiteral("S%1").arg(n, 3, 10, QLatin1Char('0'));
    };
    range(2, 7);
    range(10, 14);
    range(16, 19);
    range(21, 38);
    range(47, 54);
    range(56, 59);
    range(61, 66);
    range(68, 92);
    range(101, 136);
    range(142, 143);
    return names;
}

// The trace adds the picture's name to each failure inside the loop, which the expectations alone
// would not show.
TEST_F(BookReadersGamesPictures, EachPictureHasItsOwnRecipeAndItsManifestSize) {
    for (const QString& name : ourPictures()) {
        SCOPED_TRACE(name.toStdString());
        const PictureSpec* s = sourceManifest().find(name);
        // Must stop the test, since the size comparison below reads through this pointer.
        ASSERT_NE(s, nullptr);
        // A picture without a recipe of its own could still come out at the right size, so the
        // size test alone would not notice it.
        EXPECT_NE(RecipeRegistry::instance().find(name), nullptr) << "drawn by the generic fallback";
        const QImage img = picture(name);
        EXPECT_EQ(img.size(), QSize(s->width, s->height));
    }
}

// One case of the comparison below: some frames of a strip, and the spot on a background picture
// where they are shown.
struct LitFrames {
    const char* strip;
    // Frame numbers count from 0 along the strip.
    std::vector<int> frames;
    const char* background;
    // In the background's coordinates, and of exactly one frame's size; otherwise the size
    // assertion stops the test.
    QRect place;
};

// Cuts the control's place out of the background and compares it with each listed frame. A frame
// too close to that cut would give the user no sign that the control reacts.
TEST_F(BookReadersGamesPictures, LitAndPressedFramesDifferFromTheRestingLook) {
    // A strip may appear with several backgrounds, because its frames serve different screens. A
    // new case needs a place given in the coordinates of its background: for a control inside a
    // panel that is the panel's picture, not the whole screen.
    const std::vector<LitFrames> cases = {
        {"S004", {0, 6}, "S059", Z::DoaaListLbl},
        {"S004", {5, 11}, "S059", Z::PrintLbl},
        {"S038", {0, 5}, "S059", Z::ExitImg},
        {"S003", {0, 1}, "S127", Z::List1GoSearchLbl},
        {"S005", {0, 1}, "S130", Z::List4GoSearchLbl},
        {"S005", {2, 3}, "S131", Z::List5GoSaveLbl},
        {"S005", {6, 7}, "S132", Z::List6PrintSettingLbl},
        {"S006", {0, 1}, "S130", Z::List4CheckImg[2]},
        {"S007", {0}, "S130", Z::List4AllDoaaImg},
        {"S010", {0, 1}, "S047", T::EnglishImg},
        {"S010", {6, 7}, "S058", T::SearchImg},
        {"S010", {2, 3}, "S092", A::PrintImg},
        {"S018", {0, 1}, "S050", T::NextHadithImg},
        {"S019", {0, 1}, "S123", P::GoSearchLbl},
        {"S019", {4, 5}, "S125", P::GoPrintLbl},
        {"S014", {1, 3}, "S063", J::Play_PauseImg},
        {"S014", {1, 3}, "S086", Al::Play_PauseImg},
        {"S011", {0, 2}, "S061", St::TitleImg1},
        {"S012", {1, 3}, "S061", St::Play_PauseImg},
        {"S013", {0, 3, 6, 9, 12}, "S062", Q::AnswerImg[0]},
        {"S013", {2, 5, 8, 11, 14}, "S062", Q::AnswerImg[2]},
        {"S021", {5}, "S080", K::LLight1Img},
        {"S028", {0, 1}, "S080", K::ZImg},
        {"S028", {10, 11}, "S080", K::LImg},
        {"S136", {0}, "S080", K::NewGameLbl},
        {"S029", {0, 1}, "S081", Tk::NewGameLabel},
        {"S030", {0, 1}, "S081", Tk::NextLabel},
        {"S031", {4, 5}, "S082", Tt::ChangeLabel},
        {"S032", {0, 1}, "S082", Tt::HardImage},
        {"S034", {0, 1}, "S083", N::NewGameLabel},
        {"S017", {1}, "S069", M::NewGameImg},
        {"S035", {0, 1}, "S084", Al::SVideoImg},
        {"S035", {2, 3}, "S084", Al::SPhotoImg},
        {"S036", {1, 2}, "S085", Al::PreviousImg},
        {"S134", {0}, "S133", O::OnePlayerImg.translated(-1, -1)},
        {"S135", {0}, "S133", O::TwoPlayersImg.translated(-1, -1)},
    };
    for (const LitFrames& c : cases) {
        const QImage strip = picture(c.strip);
        // The resting look is already painted into the background, so the cut needs no strip frame
        // of its own.
        const QImage rest = picture(c.background).copy(c.place);
        for (int k : c.frames) {
            SCOPED_TRACE(std::string(c.strip) + " frame " + std::to_string(k) + " over " + c.background);
            const QImage f = frame(strip, spec(QString::fromLatin1(c.strip)), k);
            // The comparison makes sense only for images of equal size, and a mismatch here means
            // that the frame and the layout disagree.
            ASSERT_EQ(f.size(), c.place.size());
            EXPECT_GT(meanDifference(f, rest), 6.0);
        }
    }
    // Pressed differs from under-the-pointer.
    for (const auto& [strip, hover, pressed] :
         {std::tuple{"S004", 6, 0}, std::tuple{"S005", 0, 1}, std::tuple{"S019", 2, 3},
          std::tuple{"S010", 4, 5}, std::tuple{"S029", 1, 0}, std::tuple{"S035", 2, 3}}) {
        SCOPED_TRACE(strip);
        const QImage s = picture(strip);
        // The order of the two states varies by strip: S004 has the hover look at frame 6 and the
        // pressed one at 0, S005 has them at 0 and 1. The bar is lower than the one against the
        // background, 4.0 instead of 6.0, because two lit looks resemble each other more.
        EXPECT_GT(meanDifference(frame(s, spec(QString::fromLatin1(strip)), hover),
                                 frame(s, spec(QString::fromLatin1(strip)), pressed)),
                  4.0);
    }
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white; the three weights add up
// to 1. Alpha is ignored, so the colour should be an opaque one.
double luminance(QRgb c) {
    // Undoes the sRGB curve for one channel. Values up to 10 take the straight piece, as 10/255 is
    // about 0.0392; from 11 on the power applies. A channel of 128 comes out near 0.216, not 0.5,
    // which is why plain averages of the channels would misjudge contrast.
    auto lin = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

// Samples the bare background pictures, without any text drawn on them, at the places where the
// layouts put text.
TEST_F(BookReadersGamesPictures, ReadingAreasGiveBlackTextAContrastOfSevenToOne) {
    // Every row where the options' default black text is drawn: sample along its middle line.
    const std::vector<std::tuple<const char*, QRect, QPoint>> rows = {
        {"S059", Z::ZerbinLbl[0], {}},   {"S059", Z::ZerbinLbl[3], {}},        {"S059", Z::SharhLbl[0], {}},
        {"S059", Z::SharhLbl[4], {}},    {"S059", Z::PageNoLbl, {}},           {"S127", Z::List1Lbl[3], {}},
        {"S128", Z::List2ALbl[8], {}},   {"S128", Z::List2LblB[0], {}},        {"S129", Z::List3Lbl[6], {}},
        {"S130", Z::List4SearchLbl, {}}, {"S047", T::ListLbl[0], {}},          {"S054", T::MatnLbl[5], {}},
        {"S092", A::MatnLbl[0], {}},     {"S092", A::ListLbl[5], {}},          {"S123", P::SearchLbl, {}},
        {"S064", J::ListLbl[5], {}},     {"S062", Q::QuestionLbl, {}},         {"S062", Q::AnswerLbl[1], {}},
        {"S080", K::GreenScoreLbl, {}},  {"S081", Tk::TimeLabel, {}},          {"S083", N::TimeLabel, {}},
        {"S070", M::TimeLbl, {}},        {"S061", St::CurrentTimeLbl, {0, 8}},
    };
    // Black has luminance 0, so the ratio's lower term is 0.05 and a ratio of 7 needs a background
    // luminance of at least 0.30. A plain grey of 149 just passes with about 7.01, while 148 fails
    // with about 6.92.
    const double black = luminance(qRgb(0, 0, 0));
    for (const auto& [bg, r, shift] : rows) {
        const QImage img = picture(bg);
        // The shift is zero except for the last entry, which samples 8 pixels lower than the
        // middle of its control.
        const QRect row = r.translated(shift);
        // Seven points, at one to seven eighths of the width, so the two ends of the row are not
        // sampled. A row starting at 100 and 400 wide is read at 150, 200 and so on up to 450.
        for (int i = 1; i < 8; ++i) {
            const QPoint at(row.left() + row.width() * i / 8, row.center().y());
            // The background goes on top of the fraction because nothing is darker than black; the
            // ratio is thus never below 1.
            const double contrast = (luminance(img.pixel(at)) + 0.05) / (black + 0.05);
            EXPECT_GE(contrast, 7.0) << bg << " at " << at.x() << "," << at.y();
        }
    }
}

// Two looks that a player cannot tell apart would make a puzzle or a matching game unsolvable by
// eye, so the test looks at the most similar ones.
TEST_F(BookReadersGamesPictures, PuzzleTilesAndMatchingPairsCanBeToldApart) {
    // Every puzzle picture: no two of its 25 tiles look alike.
    for (int n = 101; n <= 122; ++n) {
        const QString name = QStringLiteral("S%1").arg(n);
        SCOPED_TRACE(name.toStdString());
        const QImage img = picture(name);
        std::vector<QImage> tiles;
        // Cuts the picture into five rows of five tiles, left to right and then down: tile 7 is in
        // column 2 of row 1, at 160,80.
        for (int k = 0; k < 25; ++k)
            tiles.push_back(img.copy(80 * (k % 5), 80 * (k / 5), 80, 80));
        // Starts above any real difference, so the first pair replaces it. The 25 tiles make 300
        // pairs, and only the closest is tested: if that one is far enough apart, so are the
        // others.
        double closest = 1e9;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
                closest = std::min(closest, meanDifference(tiles[i], tiles[j]));
        EXPECT_GT(closest, 4.0);
    }
    // Every matching set: the pieces of different pairs differ, the pictures of different sets too.
    for (int n = 71; n <= 79; ++n) {
        // The numbers here have two digits, so one zero in the text is enough to make S071 to
        // S079.
        const QString name = QStringLiteral("S0%1").arg(n);
        SCOPED_TRACE(name.toStdString());
        const QImage img = picture(name);
        for (int a = 1; a <= 16; ++a) {
            for (int b = a + 1; b <= 16; ++b) {
                // Halves are numbered next to each other, and the integer division gives the pair:
                // 1 and 2 both give 1, 3 and 4 both give 2. That skips 8 of the 120 combinations.
                if ((a + 1) / 2 == (b + 1) / 2)
                    continue; // the two halves of one pair
                EXPECT_GT(meanDifference(img.copy(M::piece(a)), img.copy(M::piece(b))), 4.0)
                    << a << " and " << b;
            }
        }
    }
    // Whole pictures are compared here, with a higher bar than for pieces: the first matching set
    // against the last, then S088 to S091 each against S087.
    EXPECT_GT(meanDifference(picture("S071"), picture("S079")), 10.0);
    for (int n = 88; n <= 91; ++n)
        EXPECT_GT(meanDifference(picture("S087"), picture(QStringLiteral("S0%1").arg(n))), 10.0) << n;
}

// An animation must move, yet its return from the last frame to the first must not stand out. Both
// are judged by the strip's own largest step between neighbouring frames.
TEST_F(BookReadersGamesPictures, AnimatedStripsMoveAndTheirLoopsJoin) {
    const struct {
        const char* strip;
        // Both frames belong to the loop, so 0 and 9 mean ten frames and nine steps between them.
        int first, last;
    } loops[] = {{"S038", 0, 9}, {"S027", 0, 9}};
    for (const auto& c : loops) {
        SCOPED_TRACE(c.strip);
        const QImage strip = picture(c.strip);
        const PictureSpec& s = spec(QString::fromLatin1(c.strip));
        double step = 0;
        for (int k = c.first; k < c.last; ++k)
            step = std::max(step, meanDifference(frame(strip, s, k), frame(strip, s, k + 1)));
        // Needed beside the test of the join: a strip of ten equal frames has a step of 0 and
        // would join perfectly.
        EXPECT_GT(step, 0.05);
        // The join may be half as large again as the largest step, plus 0.5 so that very gentle
        // animations are not held to a tiny limit. A largest step of 2.0 allows a join of up to
        // 3.5.
        EXPECT_LE(meanDifference(frame(strip, s, c.last), frame(strip, s, c.first)), step * 1.5 + 0.5);
    }
    // The light cycle rises and falls: its brightest frame is in the middle, frame 0 is dark.
    const QImage light = picture("S021");
    const PictureSpec& s = spec(QStringLiteral("S021"));
    const QImage dark = frame(light, s, 0);
    // Both frames are measured by their distance from frame 0, so frame 5 has to be further from
    // the dark look than frame 1. The other frames of the cycle are not examined.
    EXPECT_GT(meanDifference(frame(light, s, 5), dark), meanDifference(frame(light, s, 1), dark));
}

} // namespace
} // namespace zc::pictures
