/*
 * Passes the sayings base its tag, background, title boxes, first topic and exit box; the base
 * builds and runs the menu.
 */
#include "menus/maqeel_form.h"

#include "menus/layout/maqeel_form_layout.h"

namespace menus {

namespace L = layout::TMaQeelForm;

TMaQeelForm::TMaQeelForm(app::AppContext& context)
    : SayingsMenu(context, 6, "S055", std::vector<QRect>(L::TitleImg.begin(), L::TitleImg.end()), 10,
                  L::ExitImg) {}

} // namespace menus
