/*
 * Gives the shared sayings menu its nine title rectangles and exit, and maps a topic to a screen
 * tag: topic 9 gives 6, topic 8 gives 5.
 */
#include "menus/emam_kavrel_form.h"

#include "menus/layout/emam_kavrel_form_layout.h"

namespace menus {

namespace L = layout::TEmamKavrelForm;

TEmamKavrelForm::TEmamKavrelForm(app::AppContext& context)
    : SayingsMenu(context, 4, "S099", std::vector<QRect>(L::TitleImg.begin(), L::TitleImg.end()), 1,
                  L::ExitImg) {}

int TEmamKavrelForm::targetOf(int topic) const {
    constexpr int kSayingsReader = 5, kSubMenu = 6;
    // Topic 9 stands for the sub-menu of topics 10 to 12.
    return topic == 9 ? kSubMenu : kSayingsReader;
}

} // namespace menus
