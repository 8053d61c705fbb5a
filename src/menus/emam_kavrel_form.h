#pragma once
// TEmamKavrelForm: the biography menu (tag 4). Titles 1 to 8 open the sayings reader on their topic, title 9
// the sayings sub-menu; the exit closes. KeyIndex starts afresh at every visit.

#include "menus/sayings_menu.h"

namespace menus {

class TEmamKavrelForm final : public SayingsMenu {
    Q_OBJECT
  public:
    explicit TEmamKavrelForm(app::AppContext& context);

  protected:
    int targetOf(int topic) const override;
};

} // namespace menus
