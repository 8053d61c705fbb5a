#pragma once
// The title with the main menu shown, and helpers to open a menu over it and work its controls.
#include <QApplication>

#include "title_fixture.h"
#include "ui/input.h"
#include "ui/pointer.h"

namespace menus::test {

class MenusFixture : public app::test::TitleFixture {
  protected:
    void SetUp() override {
        TitleFixture::SetUp();
        show(3);
    }
    // Opens the screen over the main menu as the menu's items do.
    void open(int tag) {
        ctx().stack->showModal(screen(tag), [this] { screen(3)->Repaint(); });
        ASSERT_EQ(top(), tag);
    }
    int top() { return ctx().stack->top() ? ctx().stack->top()->tag() : 1; }
    ui::ImageControl* img(const char* name) { return control(top(), name); }
    void hover(const char* name) { ui::sendMove(img(name), {5, 5}); }
    void click(const char* name) {
        ui::ImageControl* c = img(name);
        ui::sendMove(c, {5, 5});
        ui::sendClick(c, {5, 5});
    }
    void key(int k) { ui::sendKey(ctx().stack->top(), k); }
    int field(const char* name) { return ctx().stack->top()->fields()[name].toInt(); }
    // The control under the system pointer.
    QString underPointer() {
        QWidget* w = QApplication::widgetAt(ui::Pointer::instance().pos());
        return w ? w->objectName() : QString();
    }
};

} // namespace menus::test
