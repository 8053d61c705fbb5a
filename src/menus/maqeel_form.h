#pragma once
// TMaQeelForm: the sayings sub-menu (tag 6) with topics 10 to 12, each opening the sayings reader. Unlike the
// other menus it keeps its keyboard position from one visit to the next.

#include "menus/sayings_menu.h"

namespace menus {

class TMaQeelForm final : public SayingsMenu {
    Q_OBJECT
  public:
    explicit TMaQeelForm(app::AppContext& context);

  protected:
    int targetOf(int) const override { return 5; } // the sayings reader
    bool keepsKeyIndex() const override { return true; }
};

} // namespace menus
