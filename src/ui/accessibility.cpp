/*
 * Gives the toolkit's widgets the interfaces that Qt's accessibility layer asks for. factory()
 * picks a container, list or plain control interface by widget type, and that interface works out
 * names, roles and states from the live widget when asked. Screens leave their hints as dynamic
 * properties on the controls, while the keyboard walk's focus sits in one process-wide pointer;
 * the interfaces read both back. Names set by applyCaptions() win over a label's own caption, and
 * words taken from the control name come last.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

#include "ui/gauge.h"
#include "ui/hint_window.h"
#include "ui/image_control.h"
#include "ui/input.h"
#include "ui/list_box.h"
#include "ui/panel.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/shape.h"
#include "ui/text_label.h"

namespace ui {
namespace {

// This focus is kept apart from Qt's keyboard focus. The QPointer turns null when the control is
// destroyed, so accessibleFocus() then gives null and not a stale address.
QPointer<QWidget>& focusHolder() {
    static QPointer<QWidget> focus;
    return focus;
}

// Lives on the heap, with its address in the control's kChoiceProperty. An empty `checked` reads
// as not chosen.
struct ChoiceOf {
    Choice kind;
    std::function<bool()> checked;
};
// Held by the controls themselves, so they go when the control goes.
constexpr const char* kChoiceProperty = "zerbinAccessibleChoice";
constexpr const char* kLeftOutProperty = "zerbinAccessibleLeftOut";

// The property carries an untyped pointer, so the cast holds only while setAccessibleChoice() is
// what writes it. Null means the control is neither a radio button nor a check box.
const ChoiceOf* choiceOf(const QWidget* w) {
    const QVariant v = w->property(kChoiceProperty);
    return v.isValid() ? static_cast<const ChoiceOf*>(v.value<const void*>()) : nullptr;
}

// A handler for pointer moves alone does not count, so a picture that merely reacts to hovering
// stays a picture. A control transparent to the mouse never counts, whatever handlers it has.
bool takesClicks(const QWidget* w) {
    const auto* c = qobject_cast<const Control*>(w);
    return c && !c->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           (c->onClick || c->onMouseDown || c->onMouseUp || c->onDblClick);
}

// One of a numbered row of labels: the same name with the next or the previous number beside it.
bool inNumberedRow(const QWidget* w) {
    // The first group must end in a non-digit, so the second takes all the trailing digits:
    // "ListLbl12" gives "ListLbl" and 12, and the siblings looked for are "ListLbl11" and
    // "ListLbl13". A name of digits alone does not match.
    static const QRegularExpression numbered(QStringLiteral("^(.*\\D)(\\d+)$"));
    const auto m = numbered.match(w->objectName());
    if (!m.hasMatch() || !w->parentWidget())
        return false;
    const int n = m.captured(2).toInt();
    for (int other : {n - 1, n + 1}) {
        const QString name = m.captured(1) + QString::number(other);
        if (w->parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            return true;
    }
    return false;
}

// Pictures that only show (pressed looks, frames, backgrounds, strips) say nothing of their own.
bool leftOut(const QWidget* w) {
    if (w->isWindow() || qobject_cast<const Shape*>(w) || w->property(kLeftOutProperty).toBool())
        return true;
    // Either a click handler or an accessible name brings a picture back. This is worked out again
    // at each listing, so a handler or caption given later still counts.
    if (qobject_cast<const ImageControl*>(w))
        return !takesClicks(w) && w->accessibleName().isEmpty();
    // An empty panel is a strip or a caret.
    if (qobject_cast<const Panel*>(w))
        return !w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) &&
               w->accessibleName().isEmpty();
    return false;
}

// Reading order: lines from the top down, each line right to left. An element starts a new line when it
// begins below the middle of the line's first element.
std::vector<QWidget*> readingOrder(std::vector<QWidget*> ws) {
    // The grouping below relies on ascending tops: it stops at the first element that lies too low
    // for the line.
    std::stable_sort(ws.begin(), ws.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<QWidget*> out;
    std::size_t start = 0;
    while (start < ws.size()) {
        // The line is measured against its first element, not the previous one, so a staircase of
        // controls does not run together into one line. With a first element at y 100 and 20 high,
        // the centre is 109: a control at 108 joins the line, one at 109 begins the next.
        const QRect first = ws[start]->geometry();
        std::size_t end = start + 1;
        while (end < ws.size() && ws[end]->y() < first.center().y())
            ++end;
        std::stable_sort(ws.begin() + long(start), ws.begin() + long(end), [](QWidget* a, QWidget* b) {
            return a->geometry().right() > b->geometry().right();
        });
        out.insert(out.end(), ws.begin() + long(start), ws.begin() + long(end));
        start = end;
    }
    // Of stacked screens, the one that takes input is read first; of a screen's parts, its panels of controls
    // (the floating panels the user opened).
    std::stable_partition(out.begin(), out.end(), [](QWidget* w) {
        // The partition is stable, so both groups keep the reading order found above. A panel
        // without child widgets stays in its place.
        const auto* s = qobject_cast<const Screen*>(w);
        const auto* p = qobject_cast<const Panel*>(w);
        return (s && s->isOnTop()) || (p && p->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    });
    return out;
}

// The role a control has now: its handlers are given after it was made, and may come after the interface.
QAccessible::Role roleOf(const QWidget* w, QAccessible::Role fixed) {
    // A choice is tested first, so a label or picture made a radio button or check box keeps that
    // role whether or not it takes clicks.
    if (const ChoiceOf* c = choiceOf(w))
        return c->kind == Choice::Radio ? QAccessible::RadioButton : QAccessible::CheckBox;
    if (qobject_cast<const TextLabel*>(w))
        return !takesClicks(w)    ? QAccessible::StaticText
               : inNumberedRow(w) ? QAccessible::ListItem
                                  : QAccessible::Button;
    if (qobject_cast<const ImageControl*>(w))
        return takesClicks(w) ? QAccessible::Button : QAccessible::Graphic;
    return fixed;
}

// The common interface of the controls, and the base of those for containers and lists. m_role is
// the fallback that roleOf() returns when the widget's type and handlers do not decide the role.
class ControlInterface : public QAccessibleWidget {
  public:
    ControlInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role), m_role(role) {}

    QAccessible::Role role() const override { return roleOf(widget(), m_role); }

    QString text(QAccessible::Text t) const override {
        // Sources are tried from the most to the least specific: the given name, the caption, the
        // hint text, Qt's own answer for a window, then the control name in words.
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (const auto* label = qobject_cast<const TextLabel*>(widget())) {
                const QString caption = label->unicodeText();
                // An empty caption is a true answer for static text, but a label that takes clicks
                // goes on to the words of its control name, so the button does not stay nameless.
                if (!caption.isEmpty() || role() == QAccessible::StaticText)
                    return caption;
            }
            if (const auto* hint = qobject_cast<const HintWindow*>(widget()))
                return unicodeText(hint->text(), kTahomaGlyphs);
            if (widget()->isWindow())
                return QAccessibleWidget::text(t);
            return controlMeaning(widget()->objectName());
        }
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        if (const auto* gauge = qobject_cast<const Gauge*>(widget()); gauge && t == QAccessible::Value)
            return QString::number(gauge->progress()) + '%';
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAccessible::Role r = role();
        if (r == QAccessible::Button || r == QAccessible::ListItem) {
            s.focusable = true;
            // Focus follows the keyboard walk's pointer instead of Qt's focus widget, and a
            // disabled control is not reported as focused even while the pointer still names it.
            s.focused = accessibleFocus() == widget() && widget()->isEnabled();
        }
        if (const ChoiceOf* c = choiceOf(widget())) {
            s.focusable = s.checkable = true;
            // Asked anew at each query, since the screen holds the state and this side keeps no
            // copy.
            s.checked = c->checked && c->checked();
            s.focused = accessibleFocus() == widget() && widget()->isEnabled();
        }
        if (r == QAccessible::ListItem) {
            s.selectable = true;
            const auto* label = qobject_cast<const TextLabel*>(widget());
            // The caption colour is the sole sign of selection here, and it must equal Qt::red
            // exactly; another shade of red reads as not selected.
            s.selected = label && label->color() == QColor(Qt::red);
        }
        return s;
    }

    // The offered action depends on the role, while doAction() accepts either name and turns both
    // into a click on the middle of the control.
    QStringList actionNames() const override {
        const QAccessible::Role r = role();
        if (r == QAccessible::Button || r == QAccessible::ListItem)
            return {pressAction()};
        if (r == QAccessible::RadioButton || r == QAccessible::CheckBox)
            return {toggleAction()};
        return {};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction())
            sendClick(widget(), widget()->rect().center());
    }

  private:
    QAccessible::Role m_role;
};

// Screens and panels: their children in reading order, decorations left out.
class ContainerInterface final : public ControlInterface {
  public:
    using ControlInterface::ControlInterface;

    // childCount(), child() and indexOfChild() each rebuild the list, so an index is good only
    // until the children move or change in what leftOut() tests.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto c = children();
        return index >= 0 && index < int(c.size())
                   ? QAccessible::queryAccessibleInterface(c[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Interfaces without an object, such as list rows, cannot be matched against widgets.
        if (!child || !child->object())
            return -1;
        const auto c = children();
        const auto it = std::find(c.begin(), c.end(), child->object());
        return it == c.end() ? -1 : int(it - c.begin());
    }
    // The focused control may lie at any depth below this container. The visibility test keeps a
    // control on a hidden screen from being reported; Qt's own focus is then the answer.
    QAccessibleInterface* focusChild() const override {
        QWidget* f = accessibleFocus();
        if (f && f->isVisible() && widget()->isAncestorOf(f))
            return QAccessible::queryAccessibleInterface(f);
        return QAccessibleWidget::focusChild();
    }

  private:
    std::vector<QWidget*> children() const {
        std::vector<QWidget*> ws;
        // Direct children only: nested panels list their own. Hidden widgets are not filtered out.
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !leftOut(w))
                ws.push_back(w);
        return readingOrder(std::move(ws));
    }
};

// A row of a list box (not a widget of its own).
class ListRowInterface final : public QAccessibleInterface {
  public:
    ListRowInterface(ListBox* list, int row) : m_list(list), m_row(row) {}
    // A row object can outlast its row, since ListInterface keeps it when the list shrinks. It
    // then turns invalid, and valid again if the list grows back past its index.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_list ? QAccessible::queryAccessibleInterface(m_list)->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_list->itemText(m_row) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const int h = m_list->rowHeight();
        // Rows are placed relative to the first one shown: with topRow() 2 and a row height of 20,
        // row 5 starts at y 60 in the list. Rows scrolled off the top get a negative y.
        return QRect(m_list->mapToGlobal(QPoint(0, (m_row - m_list->topRow()) * h)),
                     QSize(m_list->width(), h));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isValid() && m_list->selected() == m_row;
        // With topRow() 2 and four visible rows, rows 2 to 5 give 0 to 3 and count as shown; row 1
        // gives -1 and row 6 gives 4, both invisible.
        const int shown = m_row - (m_list ? m_list->topRow() : 0);
        s.invisible = !m_list || !m_list->isVisible() || shown < 0 || shown >= m_list->visibleRows();
        return s;
    }

  private:
    QPointer<ListBox> m_list;
    int m_row;
};

// Makes row interfaces on first request and remembers their ids, so the same index gives the same
// interface each time. The map is mutable because child() is const.
class ListInterface final : public ControlInterface {
  public:
    explicit ListInterface(ListBox* list) : ControlInterface(list, QAccessible::List) {}
    ~ListInterface() override {
        // Rows have no QObject whose end would unregister them, so they must be deleted by id
        // here.
        for (const auto& [row, id] : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= list()->count())
            return nullptr;
        auto it = m_rows.find(index);
        if (it == m_rows.end())
            it = m_rows
                     .emplace(index,
                              QAccessible::registerAccessibleInterface(new ListRowInterface(list(), index)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds only rows that child() has already handed out; any other interface gives -1.
        for (const auto& [row, id] : m_rows)
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->itemText(list()->selected());
        return ControlInterface::text(t);
    }

  private:
    // The cast holds because the constructor accepts nothing but a ListBox.
    ListBox* list() const { return static_cast<ListBox*>(widget()); }
    mutable std::map<int, QAccessible::Id> m_rows;
};

// Returning null leaves the object to Qt's other factories. The Graphic given to labels and images
// at the end is only a starting value, as roleOf() decides theirs at each query.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // The window the screens are stacked in, the screens and their panels.
    const bool host = w->isWindow() && w->findChild<ScreenStack*>(QString(), Qt::FindDirectChildrenOnly);
    if (host || qobject_cast<Screen*>(w) || qobject_cast<Panel*>(w))
        return new ContainerInterface(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane);
    if (auto* list = qobject_cast<ListBox*>(w))
        return new ListInterface(list);
    if (qobject_cast<HintWindow*>(w))
        return new ControlInterface(w, QAccessible::ToolTip);
    if (qobject_cast<Gauge*>(w))
        return new ControlInterface(w, QAccessible::ProgressBar);
    if (qobject_cast<TextLabel*>(w) || qobject_cast<ImageControl*>(w) || qobject_cast<Shape*>(w))
        return new ControlInterface(w, QAccessible::Graphic);
    return nullptr;
}

// Words of the control names, as a reader would say them.
const std::map<QString, QString>& words() {
    // Keys are in lower case because controlMeaning() lowers each part before the lookup.
    static const std::map<QString, QString> w{
        {"doaa", "supplication"}, {"sharh", "commentary"}, {"matn", "text"},     {"hadith", "saying"},
        {"scoll", "scroll"},      {"scrol", "progress"},   {"qaree", "reciter"}, {"nums", "numbers"},
        {"moshabeh", "similar"},  {"motabeq", "exact"},    {"en", "English"},    {"go", "go"},
    };
    return w;
}

} // namespace

void installAccessibility() {
    // The static's initializer runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// The focus is stored even when no assistive technology is active, so one that starts later can
// still find it. Null clears it without an event.
void setAccessibleFocus(QWidget* control) {
    focusHolder() = control;
    if (control && QAccessible::isActive()) {
        QAccessibleEvent e(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

QWidget* accessibleFocus() {
    return focusHolder().data();
}

void leaveOutOfAccessibility(QWidget* control) {
    control->setProperty(kLeftOutProperty, true);
}

// The holder is a child of the control, so its destruction frees the choice. A repeated call
// points the property at the new choice, and the earlier one stays allocated until the control
// goes.
void setAccessibleChoice(QWidget* control, Choice kind, std::function<bool()> checked) {
    auto* holder = new QObject(control); // owns the choice for the control's lifetime
    auto* choice = new ChoiceOf{kind, std::move(checked)};
    QObject::connect(holder, &QObject::destroyed, [choice] { delete choice; });
    control->setProperty(kChoiceProperty, QVariant::fromValue(static_cast<const void*>(choice)));
}

QString controlMeaning(const QString& name) {
    // A run of capitals gives back its last letter when a small one follows, so "TTitlesForm"
    // splits into "T", "Titles" and "Form". "PreviousDoaaLbl" splits into three parts, loses "Lbl"
    // and ends as "Previous supplication". Characters outside the pattern, such as underscores,
    // act as separators.
    static const QRegularExpression parts(QStringLiteral("[A-Z]?[a-z]+|[A-Z]+(?![a-z])|\\d+"));
    QStringList out;
    for (auto it = parts.globalMatch(name); it.hasNext();) {
        const QString part = it.next().captured();
        const QString lower = part.toLower();
        // Role suffixes, and the class prefix and suffix of a screen ("TTitlesForm": "Titles").
        if (lower == "img" || lower == "lbl" || lower == "pnl" || lower == "shp" || lower == "form")
            continue;
        if (out.isEmpty() && part == "T" && name.size() > 1 && name[1].isUpper())
            continue;
        const auto found = words().find(lower);
        out << (found != words().end() ? found->second : lower);
    }
    QString s = out.join(' ');
    // A name made up of suffixes alone leaves nothing, and indexing an empty string must be
    // avoided.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

int applyCaptions(const QList<QWidget*>& screens, const QByteArray& table) {
    int named = 0;
    for (const QByteArray& raw : table.split('\n')) {
        // Trimming takes off a carriage return and also trailing tabs, so a line with an empty
        // description has three fields and leaves the old description as it was.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t');
        if (f.size() < 3)
            continue;
        // There is no early exit: each screen with this class name gets the caption, and each adds
        // to the count.
        for (QWidget* screen : screens) {
            if (screen->objectName() != f[0])
                continue;
            // Repeating the class in the second field names the screen itself. The search goes
            // through the whole tree by objectName, and a control that is not found is skipped and
            // not counted.
            QWidget* w = f[1] == f[0] ? screen : screen->findChild<QWidget*>(f[1]);
            if (!w)
                continue;
            w->setAccessibleName(f[2]);
            if (f.size() > 3)
                w->setAccessibleDescription(f[3]);
            ++named;
        }
    }
    return named;
}

} // namespace ui
