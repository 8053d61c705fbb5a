// The controls as a screen reader sees them: roles and Unicode names, the reading order of a screen, pictures
// that only show left out, names from a captions table or from the control's name, the list box's rows, the
// press action, and the keyboard walk's pointer moves giving the accessible focus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "text/unicode_text.h"
#include "ui/accessibility.h"
#include "ui/glyph_text.h"
#include "ui/image_control.h"
#include "ui/input.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/pointer.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/shape.h"
#include "ui/text_label.h"

namespace ui {
namespace {

// Goes from UTF-8 through UTF-32 to the one-byte glyph codes that captions in a glyph font hold.
QByteArray glyphs(const char* utf8) {
    return QByteArray::fromStdString(text::glyphsFromUnicode(QString::fromUtf8(utf8).toStdU32String()));
}

// Each test gets a fresh 800x600 host with one modal screen on it. Tests place controls on that
// screen through label and button, then query them through of and children; presses on anything
// made by button are recorded in clicked.
struct Accessibility : ::testing::Test {
    Accessibility() : stack(&host), screen(stack, 1, "TTestForm") {
        host.resize(800, 600);
        host.show();
        stack.showModal(&screen);
    }
    TextLabel* label(const char* name, QRect r, const char* utf8, const QString& family = kTahomaGlyphs) {
        auto* l = new TextLabel(&screen, name, r, family, 16);
        // The family decides the encoding: Tahoma captions stay UTF-8, while any other family is
        // taken to be a glyph font and gets converted bytes. A wrong pairing would make the
        // accessible name come out garbled.
        l->setCaption(family == kTahoma ? QByteArray(utf8) : glyphs(utf8));
        l->show();
        return l;
    }
    ImageControl* button(const char* name, QRect r) {
        auto* b = new ImageControl(&screen, name, r);
        // The handler is what makes the picture something to press; the reading-order test has
        // pictures without one, and they are not listed.
        b->onClick = [this](Control& c) { clicked << c.objectName(); };
        b->show();
        return b;
    }
    // Qt keeps the returned interface in its own cache, so callers must not delete it.
    static QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    // Names come in the order the container reports its children, so comparing the list checks the
    // reading order as well as what is left out. Each child must be backed by an object, since its
    // name is read without a check.
    QStringList children(QObject* container) {
        QStringList out;
        QAccessibleInterface* c = of(container);
        for (int i = 0; i < c->childCount(); ++i)
            out << c->child(i)->object()->objectName();
        return out;
    }

    // Members are destroyed in reverse order, so the screen goes before the stack and the host it
    // was built on.
    QWidget host;
    ScreenStack stack;
    Screen screen;
    QStringList clicked;
};

TEST_F(Accessibility, LabelsSayTheirCaptionsAsUnicodeInReadingOrder) {
    const TextLabel* line = label("MatnLbl1", {100, 100, 500, 40}, "قالَ: «الحَمْدُ لِلَّهِ» 1420");
    QAccessibleInterface* i = of(const_cast<TextLabel*>(line));
    EXPECT_EQ(i->role(), QAccessible::StaticText);
    // Both sides must agree in composed form (NFC), which puts a letter's combining marks in a
    // canonical order; the order in which the literal types a shadda and a vowel therefore does
    // not matter.
    EXPECT_EQ(i->text(QAccessible::Name),
              QString::fromUtf8("قالَ: «الحَمْدُ لِلَّهِ» 1420").normalized(QString::NormalizationForm_C));
    EXPECT_EQ(
        of(label("EngLbl", {100, 200, 500, 40}, "In the name of God", kTahoma))->text(QAccessible::Name),
        "In the name of God");
}

TEST_F(Accessibility, AScreenReadsTopDownAndRightToLeftWithoutItsPictures) {
    auto* back = new ImageControl(&screen, "BackImg", {0, 0, 800, 600});
    // A mouse-move handler alone does not turn a picture into an item: BackImg is missing from the
    // expected list.
    back->onMouseMove = [](Control&, const MouseArgs&) {};
    new Shape(&screen, "LineSelectShp", {100, 100, 500, 40});
    new ImageControl(&screen, "SaveImg", {200, 20, 80, 30}); // the pressed look over the button
    // Controls are created out of reading order on purpose. SaveLbl at x 200 comes before
    // DoaaListLbl at x 600, yet on the same line the one further right is read first; likewise
    // ZerbinLbl2 at y 160 is made before ZerbinLbl1 at y 100.
    button("SaveLbl", {200, 20, 80, 30});
    button("DoaaListLbl", {600, 20, 80, 30});
    label("ZerbinLbl2", {100, 160, 600, 60}, "ثم");
    label("ZerbinLbl1", {100, 100, 600, 60}, "بسم");
    button("ExitImg", {10, 560, 22, 22});
    EXPECT_EQ(children(&screen),
              (QStringList{"DoaaListLbl", "SaveLbl", "ZerbinLbl1", "ZerbinLbl2", "ExitImg"}));
    // An open panel of controls floating over the page is read first, its own controls in reading order.
    auto* panel = new Panel(&screen, "List1Pnl", {250, 90, 300, 200});
    for (const char* name : {"List1Lbl2", "List1Lbl1"}) {
        // Index 8 of the name is the row's digit, so List1Lbl1 sits at y 40 and List1Lbl2 at y 62.
        // The loop makes the lower row first, so creation order would give the wrong result.
        auto* row = new TextLabel(panel, name, {10, name[8] == '1' ? 40 : 62, 200, 22}, kTahomaGlyphs, 15);
        row->onClick = [](Control&) {};
    }
    panel->show();
    // The panel's top is at y 90, below the buttons at y 20, so sorting by position alone would
    // not put it first.
    EXPECT_EQ(children(&screen).first(), "List1Pnl");
    EXPECT_EQ(children(panel), (QStringList{"List1Lbl1", "List1Lbl2"}));
}

TEST_F(Accessibility, ButtonsAreNamedByTheCaptionsTableOrByTheirControlName) {
    ImageControl* save = button("SaveLbl", {200, 20, 80, 30});
    ImageControl* previous = button("PreviousDoaaLbl", {300, 20, 80, 30});
    // Fields are separated by tabs, and the English one may be missing. A row whose control equals
    // its screen names the screen itself.
    const QByteArray table = "# screen\tcontrol\tname\tEnglish\n"
                             "TTestForm\tSaveLbl\t\xD8\xAD\xD9\x81\xD8\xB8\tSave\n"
                             "TTestForm\tTTestForm\tTest\n"
                             "TOtherForm\tPreviousDoaaLbl\tnot this screen's\n";
    // Two rows apply: the heading line does not count, and the last row belongs to a screen that
    // was not passed in.
    EXPECT_EQ(applyCaptions({&screen}, table), 2);
    EXPECT_EQ(of(save)->role(), QAccessible::Button);
    EXPECT_EQ(of(save)->text(QAccessible::Name), QString::fromUtf8("حفظ"));
    EXPECT_EQ(of(save)->text(QAccessible::Description), "Save");
    EXPECT_EQ(of(&screen)->text(QAccessible::Name), "Test");
    // No row was applied to this control, so its name is worked out from PreviousDoaaLbl.
    EXPECT_EQ(of(previous)->text(QAccessible::Name), "Previous supplication");
    // The Lbl, Img and Form endings and the T before a form's name disappear, while Gauge stays as
    // a word. Digits become words of their own, the misspelt Scoll still reads as scroll, and a
    // lowercase start is capitalised.
    for (const auto& [name, meaning] :
         std::vector<std::pair<const char*, const char*>>{{"ExitImg", "Exit"},
                                                          {"List1ScollUpLbl", "List 1 scroll up"},
                                                          {"NextHadithImg", "Next saying"},
                                                          {"SharhGauge", "Commentary gauge"},
                                                          {"searchLbl", "Search"},
                                                          {"TTitlesForm", "Titles"}})
        EXPECT_EQ(controlMeaning(name), meaning);
    // The accessible press has to reach the same onClick handler as a click, and exactly once.
    of(save)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked, QStringList{"SaveLbl"});
}

TEST_F(Accessibility, ClickableNumberedLabelsAreListItemsAndTheRedOneIsSelected) {
    std::vector<TextLabel*> rows;
    for (int k = 1; k <= 3; ++k) {
        rows.push_back(label(qPrintable(QString("List1Lbl%1").arg(k)), {300, 100 + 22 * k, 200, 22}, "دعاء"));
        rows.back()->onClick = [](Control&) {};
    }
    // Colour is the only thing that sets this row apart from its neighbours, so the selected state
    // must be derived from it.
    rows[1]->setColor(Qt::red);
    // Clickable like the rows but without a number at the end of its name, so it counts as a
    // button and not as a list item.
    TextLabel* title = label("ZerbinTitleLbl", {300, 40, 200, 22}, "دعاء");
    title->onClick = [](Control&) {};
    EXPECT_EQ(of(rows[0])->role(), QAccessible::ListItem);
    EXPECT_FALSE(of(rows[0])->state().selected);
    EXPECT_TRUE(of(rows[1])->state().selected);
    EXPECT_EQ(of(title)->role(), QAccessible::Button);
}

// A switch kept in pictures: the caption is a radio button, checked while its mark shows; the mark itself,
// a second click area, is left out.
TEST_F(Accessibility, AChoiceKeptInAPictureIsARadioButtonWithItsState) {
    TextLabel* caption = label("Radio1Lbl", {400, 100, 60, 20}, "", kTahoma);
    caption->onClick = [](Control&) {};
    ImageControl* mark = button("Radio1Img", {470, 100, 20, 20});
    // The state is a function and not a stored value: after showOwn below, the caption reads as
    // checked with no further call. The lambda holds a bare pointer, so the mark must live as long
    // as the caption can be queried.
    setAccessibleChoice(caption, Choice::Radio, [mark] { return mark->hasPicture(); });
    leaveOutOfAccessibility(mark);
    EXPECT_EQ(of(caption)->role(), QAccessible::RadioButton);
    EXPECT_FALSE(of(caption)->state().checked);
    // Only the presence of a picture matters, so its pixels are left unset.
    mark->showOwn(QImage(20, 20, QImage::Format_ARGB32));
    EXPECT_TRUE(of(caption)->state().checked);
    EXPECT_EQ(children(&screen), QStringList{"Radio1Lbl"});
}

TEST_F(Accessibility, AListBoxHasItsRows) {
    // At 14 pixels a row, a height of 42 shows three rows. The fourth is out of view but must
    // still be counted and named.
    auto* list = new ListBox(&screen, "PagesListBox", {100, 100, 40, 42}, kTahoma, 11, 14);
    list->setItems({"1", "2", "3", "4"});
    list->setSelected(2);
    list->show();
    QAccessibleInterface* i = of(list);
    EXPECT_EQ(i->role(), QAccessible::List);
    ASSERT_EQ(i->childCount(), 4);
    EXPECT_EQ(i->child(3)->text(QAccessible::Name), "4");
    EXPECT_EQ(i->child(3)->role(), QAccessible::ListItem);
    EXPECT_TRUE(i->child(2)->state().selected);
    // A row obtained from child must be recognised again by indexOfChild, and its parent must be
    // the very interface the list was queried through.
    EXPECT_EQ(i->indexOfChild(i->child(1)), 1);
    EXPECT_EQ(i->child(1)->parent(), i);
}

TEST_F(Accessibility, TheKeyboardWalkGivesTheItemUnderThePointerTheFocus) {
    ImageControl* first = button("DoaaListLbl", {600, 20, 80, 30});
    ImageControl* second = button("SubjectListLbl", {500, 20, 80, 30});
    for (ImageControl* item : {first, second}) {
        // Moving the pointer to the item's centre is the only step taken; the accessible focus and
        // the screen's focusChild must follow from it.
        Pointer::instance().moveTo(item->mapToGlobal(item->rect().center()));
        EXPECT_EQ(accessibleFocus(), item);
        EXPECT_TRUE(of(item)->state().focused);
        EXPECT_EQ(of(&screen)->focusChild(), of(item));
    }
    // Focus is held by one item at a time: reaching the second took it from the first.
    EXPECT_FALSE(of(first)->state().focused);
}

} // namespace
} // namespace ui
