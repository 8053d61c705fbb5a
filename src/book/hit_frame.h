#pragma once
// book::HitFrame: the frame the book search puts around a hit — a rounded red outline with no fill, over
// the text or the commentary pane, transparent to the pointer.

#include "ui/control.h"

namespace book {

class HitFrame final : public ui::Control {
    Q_OBJECT
  public:
    HitFrame(QWidget* parent, const QString& name, int height);

  protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace book
