#pragma once
// The title's 23 screens: tag, class, whether the screen is on the history, and its background music.

#include <array>

namespace app {

struct ScreenInfo {
    int tag;
    const char* className;
    bool onHistory;  // pushes its tag when shown, pops it when closed (the main menu is the bottom entry)
    int music;       // the music file number for this screen, 0 for none
};

inline constexpr std::array<ScreenInfo, 23> kScreens{{
    {1, "TBackForm", false, 0},           {2, "TZerbinForm", true, 784},       {3, "TMainForm", false, 695},
    {4, "TEmamKavrelForm", true, 696},    {5, "TTitlesForm", true, 696},       {6, "TMaQeelForm", true, 696},
    {7, "TDemoForm", false, 0},           {8, "TVahaForm", true, 785},         {9, "TStoryForm", true, 785},
    {10, "TElmeeForm", true, 785},        {11, "TJustListForm", true, 785},    {12, "TTataboq1Form", true, 785},
    {13, "TTataboq2Form", false, 785},    {14, "TKnowPersonsForm", true, 785}, {15, "TTarkeebForm", true, 785},
    {16, "TTartibForm", true, 785},       {17, "TGuessNumberForm", true, 785}, {18, "TAlbumForm", true, 785},
    {19, "TDialogForm", false, 0},        {20, "TAboutTolvaneForm", false, 695}, {21, "TAboutProgramForm", false, 695},
    {22, "TMapForm", true, 695},          {23, "TOptionsForm", false, 695},
}};

inline const ScreenInfo* screenInfo(int tag) {
    return tag >= 1 && tag <= 23 ? &kScreens[static_cast<std::size_t>(tag - 1)] : nullptr;
}

// The order in which the program creates its screens at start-up.
inline constexpr std::array<int, 23> kCreationOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

}  // namespace app
