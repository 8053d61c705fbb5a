/*
 * Plays a scenario of commands in order on the Qt event loop and prints a JSON answer line on
 * stdout for each finished one. step() hands the current command to run(), then schedules itself
 * again through a timer, so the title's own events get their turn between commands. Pointer and
 * key commands go through openInput() and runInput() to a DriveInput; the others read or change
 * the title through its context. A failed command is answered with its error and the scenario goes
 * on. m_next, m_sleeping, m_waiting and m_waitClock carry the progress from one turn to the next.
 */
#include "title/drive_runner.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "app/screen_table.h"
#include "book/number_grid.h"
#include "title/drive_aim.h"
#include "title/drive_input.h"
#include "title/title.h"
#include "app/title_screen.h"
#include "media/fake_movie.h"
#include "media/fake_player.h"
#include "media/movie.h"
#include "media/mode.h"
#include "media/player.h"
#include "ui/gauge.h"
#include "ui/image_control.h"
#include "ui/list_box.h"
#include "ui/input.h"
#include "ui/dialogs.h"
#include "ui/pointer.h"
#include "ui/text_label.h"
#include "ui/timer.h"
#include "text/unicode_text.h"
#include "text/cp1256.h"

namespace app {
namespace {

// Milliseconds between two tries of a command for which run() returned false.
constexpr int kPollMs = 10;

QString hexOf(const QByteArray& b) { return QString::fromLatin1(b.toHex()); }

// A caption as a person reads it: glyph text converted to Unicode, Latin text as it stands.
QString readable(const QByteArray& caption, bool glyphFont, const QString& family) {
    // Without a glyph font the bytes are taken as Latin-1, one character per byte. With one, every
    // family other than kOthmaniGlyphs is converted by the Tahoma table.
    if (!glyphFont) return QString::fromLatin1(caption);
    const std::string bytes(caption.constData(), static_cast<std::size_t>(caption.size()));
    const auto font = family == ui::kOthmaniGlyphs ? text::GlyphFont::Othmani : text::GlyphFont::Tahoma;
    return QString::fromStdString(text::encodeUtf8(text::glyphsToUnicode(bytes, font)));
}

// The screen of a class name (made now if it has not been yet), or null when no screen has that name.
TitleScreen* screenOfClass(AppContext& c, const QString& cls) {
    for (const ScreenInfo& info : kScreens)
        if (cls == QLatin1String(info.className)) return c.screen(info.tag);
    return nullptr;
}

}  // namespace

DriveRunner::DriveRunner(Title& title, std::vector<DriveCommand> commands, InputMode input)
    : m_title(title), m_commands(std::move(commands)), m_inputMode(input) {}

DriveRunner::~DriveRunner() = default;

// The first step waits for the event loop, so nothing runs inside the caller. Passing this as the
// timer's context drops the call if the runner is destroyed first.
void DriveRunner::start() { QTimer::singleShot(0, this, [this] { step(); }); }

// An empty stack counts as tag 1, so `wait-screen 1` succeeds when no screen is open. The `top`
// and `state` commands give the same case the class TBackForm.
int DriveRunner::topTag() const {
    auto* top = m_title.context().stack->top();
    return top ? top->tag() : 1;
}

// Runs one command, or one more try of it, per call. A follow-up is scheduled only after run() has
// returned, so events processed inside run() (media, wait-idle) cannot start the next command
// early.
void DriveRunner::step() {
    if (m_next >= m_commands.size()) {
        emit done();
        return;
    }
    const DriveCommand& c = m_commands[m_next];
    // A sleep passes here twice: the first time it sets the flag and the timer, the second time
    // the flag lets it through to run(), which clears it and answers. A missing, negative or
    // unreadable time counts as 0 ms.
    if (c.name == "sleep" && !m_sleeping) {
        // One timer for the whole wait, so a sleeping script costs the title nothing (idle measurements).
        m_sleeping = true;
        QTimer::singleShot(c.args.isEmpty() ? 0 : std::max(0, c.args[0].toInt()), this, [this] { step(); });
        return;
    }
    QJsonObject a;
    bool finished = true;
    try {
        finished = run(c, a);
    } catch (const std::exception& e) {
        // An exception fails just this command. The fields gathered in a are dropped, and m_next
        // still moves on, or the same command would throw again on the next turn.
        answer(c, {}, false, QString::fromStdString(e.what()));
        ++m_next;
        QTimer::singleShot(0, this, [this] { step(); });
        return;
    }
    // m_next stays as it is, so the same command is run again after the pause. Any state it needs
    // between tries must live in members, as a starts empty each time.
    if (!finished) {
        QTimer::singleShot(kPollMs, this, [this] { step(); });
        return;
    }
    ++m_next;
    // Ends the scenario even when commands follow quit. Its answer is already written by run().
    if (c.name == "quit") {
        emit done();
        return;
    }
    QTimer::singleShot(0, this, [this] { step(); });
}

// Takes the fields by value and adds cmd, ok and, on failure, error, replacing fields of those
// names. m_failed is set by a failure and not cleared here by a later success.
void DriveRunner::answer(const DriveCommand& c, QJsonObject a, bool ok, const QString& error) {
    a["cmd"] = c.line;
    a["ok"] = ok;
    if (!ok) {
        a["error"] = error;
        m_failed = true;
    }
    // Compact JSON holds no line breaks, so one answer is one line. The flush lets a reader at the
    // other end of a pipe see it before the next command runs.
    const QByteArray line = QJsonDocument(a).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Finds a control by NAME on the top screen, or by CLASS.NAME on the screen of that class, which
// need not be on top. The split is at the first dot: `A.b.c` means control `b.c` of class `A`. On
// failure it returns null and fills error.
QWidget* DriveRunner::control(const QString& name, QString* error) const {
    AppContext& c = m_title.context();
    QWidget* screen = c.stack->top();
    QString controlName = name;
    if (const qsizetype dot = name.indexOf('.'); dot > 0) {
        const QString cls = name.left(dot);
        controlName = name.mid(dot + 1);
        screen = screenOfClass(c, cls);
        if (!screen) {
            *error = "there is no screen " + cls;
            return nullptr;
        }
    }
    if (!screen) {
        *error = "no screen is shown";
        return nullptr;
    }
    // A screen's own name stands for the screen itself, so it can be read or pointed at like a
    // control.
    if (screen->objectName() == controlName) return screen;
    QWidget* w = ui::findControl(screen, controlName);
    if (!w) *error = "the screen " + screen->objectName() + " has no control " + controlName;
    return w;
}

QJsonObject DriveRunner::describe(QWidget* w) const {
    QJsonObject o;
    // Keeps what follows the last `::`, so `ui::ListBox` is reported as `ListBox`.
    o["class"] = QString::fromLatin1(w->metaObject()->className()).section("::", -1);
    o["visible"] = w->isVisible();
    o["enabled"] = w->isEnabled();
    QWidget* top = m_title.context().stack->top();
    // Both corners are mapped to the window and subtracted, which gives the place relative to the
    // top screen. A control at 130,90 in a window whose top screen lies at 100,50 is reported at
    // 30,40. Without a top screen the place is relative to the control's parent.
    const QPoint origin = top ? w->mapTo(top->window(), QPoint(0, 0)) - top->mapTo(top->window(), QPoint(0, 0))
                              : w->pos();
    o["rect"] = QJsonArray{origin.x(), origin.y(), w->width(), w->height()};
    // Set to null beforehand so that the key is present for controls without a picture too.
    o["picture"] = QJsonValue::Null;
    if (auto* img = qobject_cast<ui::ImageControl*>(w)) {
        if (img->hasPicture()) o["picture"] = img->source();
    }
    if (auto* label = qobject_cast<ui::TextLabel*>(w)) {
        const QByteArray caption = label->caption();
        o["hex"] = hexOf(caption);
        o["text"] = readable(caption, label->isGlyphFont(), label->font().family());
        o["color"] = label->color().name();
    }
    if (auto* list = qobject_cast<ui::ListBox*>(w)) {
        QJsonArray items;
        for (const QByteArray& item : list->items())
            items.append(readable(item, list->isGlyphFont(), list->fontFamily()));
        o["items"] = items;
        o["selected"] = list->selected();
    }
    if (auto* grid = qobject_cast<book::NumberGrid*>(w)) {  // a list box of many choices: the chosen numbers
        QJsonArray items, selected;
        for (int n = 0; n < book::NumberGrid::kCount; ++n) {
            items.append(QString::number(n));
            // Here selected is an array of numbers, while items holds the same numbers as strings,
            // counted from 0.
            if (grid->selection()[static_cast<std::size_t>(n)]) selected.append(n);
        }
        o["items"] = items;
        o["selected"] = selected;
    }
    if (auto* gauge = qobject_cast<ui::Gauge*>(w)) o["progress"] = gauge->progress();
    if (auto* ctl = qobject_cast<ui::Control*>(w)) o["tag"] = ctl->tag();
    return o;
}

QJsonObject DriveRunner::appState() const {
    const AppContext& c = m_title.context();
    const AppState& s = c.state;
    QJsonArray history;
    for (int t : s.ScreenHistory) history.append(t);
    QJsonObject o;
    o["ScreenHistory"] = history;
    o["MusicEnabled"] = s.MusicEnabled;
    o["TransitionsEnabled"] = s.TransitionsEnabled;
    o["CurrentTopic"] = s.CurrentTopic;
    o["AudioListKind"] = s.AudioListKind;
    o["Selection"] = s.Selection;
    o["BackVariant"] = s.BackVariant;
    o["FeedbackKind"] = s.FeedbackKind;
    // File 0 stands for no music, as does a missing music object; both are reported as null rather
    // than as a number.
    const int music = c.music ? c.music->currentFile() : 0;
    o["Music"] = music ? QJsonValue(music) : QJsonValue::Null;
    o["Volume"] = c.media->volume();
    return o;
}

// `media NAME …` for an animation (a Movie of the fake backend): `end` runs it to its last frame, `pos F` goes to
// frame F, `mode playing|paused|stopped` plays or holds it; `state` (any backend) changes nothing. The answer
// gives the mode, the current frame as "position", the frame count as "length", and the movie's file.
bool DriveRunner::runMovieCommand(const DriveCommand& c, media::Movie& m, QJsonObject& a) {
    // Null when the movie belongs to another backend; `state` is therefore answered before this is
    // checked.
    auto* fake = qobject_cast<media::FakeMovie*>(&m);
    const auto shown = [&] {
        // There are just two answers here: a movie held by `mode paused` is reported as stopped.
        a["mode"] = m.isPlaying() ? "playing" : "stopped";
        a["position"] = m.currentFrame();
        a["length"] = m.totalFrames();
        a["file"] = m.movie();
        answer(c, a, true);
        return true;
    };
    // `state` only reads what the movie shows, with any backend (an SWF movie's frames are the file's own).
    if (c.args[1] == "state") return shown();
    if (!fake) {
        answer(c, a, false, "media commands need the fake backend (--media fake)");
        return true;
    }
    const QStringList& args = c.args;
    const QString what = args[1];
    if (what == "end") fake->finish();
    else if (what == "pos" && args.size() > 2) fake->setFrameNum(args[2].toInt());
    else if (what == "mode" && args.size() > 2 && (args[2] == "playing" || args[2] == "paused" || args[2] == "stopped"))
        fake->setPlaying(args[2] == "playing");
    else {
        answer(c, a, false, "unknown media action " + what);
        return true;
    }
    // Events raised by the change are handled first, so the answer shows the movie as its handlers
    // left it.
    QCoreApplication::processEvents();
    return shown();
}

// Opens the input path at the first command that needs it and keeps it for the rest of the
// scenario. m_inputOpen is set only on success, so after a failure the next input command makes a
// new DriveInput and tries again.
bool DriveRunner::openInput(QString* error) {
    if (m_inputOpen) return true;
    m_input = m_inputMode == InputMode::X11 ? makeX11Input() : makeSyntheticInput();
    QWidget& window = m_title.backdrop();
    // windowHandle() gives null for a widget that has no native window yet; asking for the id
    // creates one.
    window.winId();  // the window exists on the platform from here on
    if (!m_input->open(window.windowHandle(), error)) return false;
    m_inputOpen = true;
    return true;
}

// Carries out one pointer, wheel or key command; openInput() must have succeeded, as m_input is
// used unchecked. False means that error is filled. The returns of the form (assignment, false)
// set the message and yield false in one expression.
bool DriveRunner::runInput(const DriveCommand& c, QString* error) {
    AppContext& ctx = m_title.context();
    QWidget& window = m_title.backdrop();
    // The title may have placed the pointer itself (its menus' keys do): the hand starts from there.
    const ui::Pointer& pointer = ui::Pointer::instance();
    // The title's pointer is in global coordinates, while DriveInput works in those of the window.
    if (pointer.isKnown()) m_input->follow(window.mapFromGlobal(pointer.pos()));
    const QStringList& args = c.args;

    if (c.name == "key") {
        if (args.isEmpty()) return (*error = "key needs a key", false);
        const auto spec = parseKeySpec(args[0]);
        if (!spec) return (*error = "unknown key " + args[0], false);
        return m_input->key(*spec, error);
    }
    // Types c.rest rather than the split arguments, so spaces inside the text are typed too. It
    // stops at the first character that fails, with those before it already typed.
    if (c.name == "type") {
        for (QChar ch : c.rest)
            if (!m_input->typeChar(ch, error)) return false;
        return true;
    }
    if (c.name == "wheel") {
        if (args.isEmpty() || (args[0] != "up" && args[0] != "down")) return (*error = "wheel needs up or down", false);
        // One notch when no count is given. `wheel down 3` becomes wheel(-3), since positive turns
        // go up.
        const int n = args.size() > 1 ? args[1].toInt() : 1;
        if (!m_input->posKnown()) return (*error = "the pointer has not been placed yet", false);
        return m_input->wheel(args[0] == "up" ? n : -n, error);
    }

    // Pointer commands: [NAME [X Y]] [left|right]; only `release` may leave out the name (at the pointer's place).
    int i = 0;
    QWidget* w = nullptr;
    if (!args.isEmpty() && args[0] != "left" && args[0] != "right") {
        w = control(args[0], error);
        if (!w) return false;
        i = 1;
    } else if (c.name != "release") {
        return (*error = c.name + " needs a control name", false);
    }
    std::optional<QPoint> local;
    if (w && args.size() >= 3) {
        bool okX = false, okY = false;
        const int x = args[1].toInt(&okX), y = args[2].toInt(&okY);
        // Both must be numbers, or neither is used. Then i stays at 1 and the argument after the
        // name is read as a button, so `click Ok 5 x` fails with unknown button 5.
        if (okX && okY) {
            local = QPoint(x, y);
            i = 3;
        }
    }
    Qt::MouseButton button = Qt::LeftButton;
    if (i < args.size()) {
        if (args[i] == "right") button = Qt::RightButton;
        else if (args[i] != "left") return (*error = "unknown button " + args[i], false);
    }
    // These checks come before the move, so a refused command leaves the pointer where it was. A
    // press is allowed while the other button is held, but click and dblclick need both free.
    const Qt::MouseButtons held = m_input->held();
    const QString buttonName = button == Qt::LeftButton ? "left" : "right";
    if ((c.name == "click" || c.name == "dblclick") && held)
        return (*error = "a button is held; release it first", false);
    if (c.name == "press" && (held & button)) return (*error = "the " + buttonName + " button is held already", false);
    if (c.name == "release" && !(held & button)) return (*error = "the " + buttonName + " button is not held", false);

    if (w) {
        QWidget* top = ctx.stack->top();
        const Aim aim = aimAt(top, w, local, held != Qt::NoButton);
        if (!aim.ok) return (*error = aim.error, false);
        // The aim is a point on the top screen and has to be mapped to the window, where the
        // screen may lie at an offset.
        if (!m_input->moveTo(top->mapTo(&window, aim.onScreen), error)) return false;
    } else if (!m_input->posKnown()) {
        return (*error = "the pointer has not been placed yet", false);
    }
    if (c.name == "press") return m_input->press(button, error);
    if (c.name == "release") return m_input->release(button, error);
    // The release is not tried when the press has failed.
    if (c.name == "click") return m_input->press(button, error) && m_input->release(button, error);
    if (c.name == "dblclick") return m_input->doubleClick(button, error);
    return true;  // move
}

// Returns false only while wait-screen is still waiting, with nothing answered yet. In the other
// cases the answer has been written and true is returned, for failures as well, so step() moves
// on.
bool DriveRunner::run(const DriveCommand& c, QJsonObject& a) {
    AppContext& ctx = m_title.context();
    const QStringList& args = c.args;
    QString error;
    // Both helpers hold a by reference, so fields must be put in before the call. A failure prints
    // the fields gathered so far too, such as the tag after a timed-out wait-screen.
    auto fail = [&](const QString& e) {
        answer(c, a, false, e);
        return true;
    };
    auto done = [&] {
        answer(c, a, true);
        return true;
    };

    if (c.name == "wait-screen") {
        if (args.isEmpty()) return fail("wait-screen needs a tag");
        const int tag = args[0].toInt();
        const int limit = args.size() > 1 ? args[1].toInt() : 10000;
        // The clock starts on the first try only; restarting it on each poll would keep the limit
        // from ever being reached. Both endings clear the flag so that the next wait-screen gets a
        // fresh clock.
        if (!m_waiting) {
            m_waiting = true;
            m_waitClock.start();
        }
        // Tested before the time limit, so a screen that is there on the last try still counts,
        // and a limit of 0 means one look.
        if (topTag() == tag) {
            m_waiting = false;
            a["tag"] = tag;
            return done();
        }
        if (m_waitClock.elapsed() < limit) return false;
        m_waiting = false;
        a["tag"] = topTag();
        return fail(QString("the top screen is %1, not %2").arg(topTag()).arg(tag));
    }
    if (c.name == "top") {
        a["tag"] = topTag();
        auto* top = ctx.stack->top();
        a["class"] = top ? top->className() : QString("TBackForm");
        return done();
    }
    if (c.name == "move" || c.name == "press" || c.name == "release" || c.name == "click" || c.name == "dblclick" ||
        c.name == "wheel" || c.name == "key" || c.name == "type") {
        if (!openInput(&error)) return fail(error);
        if (!runInput(c, &error)) return fail(error);
        a["tag"] = topTag();
        return done();
    }
    if (c.name == "tick") {
        if (args.isEmpty()) return fail("tick needs a timer name");
        QString timerName = args[0];
        // The timer is sought in the top screen unless a class name before the dot picks another.
        // An unknown class leaves scope null and ends in the same error as an unknown timer.
        QObject* scope = ctx.stack->top();
        if (const qsizetype dot = timerName.indexOf('.'); dot > 0) {
            const QString cls = timerName.left(dot);
            timerName = timerName.mid(dot + 1);
            scope = screenOfClass(ctx, cls);
        }
        auto* timer = scope ? scope->findChild<ui::Timer*>(timerName) : nullptr;
        if (!timer) return fail("there is no timer " + args[0]);
        const int n = args.size() > 1 ? args[1].toInt() : 1;
        for (int k = 0; k < n; ++k) timer->fire();
        // Read after the firing, so the answer shows whether the timer's work has switched it off
        // or changed its interval.
        a["enabled"] = timer->enabled();
        a["interval"] = timer->interval();
        return done();
    }
    if (c.name == "media") {
        if (args.size() < 2) return fail("media needs a player and an action");
        media::Player* p = ctx.media->player(args[0]);
        if (!p && !ctx.media->movie(args[0])) {
            // The players of a screen exist once the screen is made; a script may reach one before its screen
            // was first opened.
            for (const ScreenInfo& info : kScreens) ctx.screen(info.tag);
            p = ctx.media->player(args[0]);
        }
        // A player is preferred to a movie of the same name. The movie is looked up afresh here,
        // because making the screens above may have created it.
        if (!p) {
            if (media::Movie* m = ctx.media->movie(args[0])) return runMovieCommand(c, *m, a);
            return fail("there is no player " + args[0]);
        }
        auto* fake = qobject_cast<media::FakePlayer*>(p);
        const QString what = args[1];
        if (!fake) return fail("media commands need the fake backend (--media fake)");
        if (what == "pos" && args.size() > 2) fake->setPosition(args[2].toLongLong());
        else if (what == "length" && args.size() > 2) fake->setLength(args[2].toLongLong());
        else if (what == "end") fake->finish();
        else if (what == "mode" && args.size() > 2) {
            const QString m = args[2];
            if (m == "playing") fake->play();
            else if (m == "paused") fake->pauseOnly();
            else if (m == "stopped") fake->stop();
            else return fail("unknown mode " + m);
        } else return fail("unknown media action " + what);
        // Let the queued notification reach its handler before answering.
        QCoreApplication::processEvents();
        a["mode"] = media::modeName(p->mode());
        a["position"] = p->position();
        a["length"] = p->length();
        a["file"] = p->fileName();
        return done();
    }
    if (c.name == "get") {
        if (args.isEmpty()) return fail("get needs a control name");
        QWidget* w = control(args[0], &error);
        if (!w) return fail(error);
        // Replaces the whole object, so fields for this answer must be added after it.
        a = describe(w);
        return done();
    }
    if (c.name == "state") {
        a["app"] = appState();
        auto* top = ctx.stack->top();
        QJsonObject screen = top ? top->fields() : QJsonObject{{"tag", 1}, {"class", "TBackForm"}};
        a["screen"] = screen;
        return done();
    }
    if (c.name == "screenshot") {
        if (args.isEmpty()) return fail("screenshot needs a file name");
        // Renders the backdrop with its child widgets into a pixmap, not a copy of the desktop, so
        // other windows do not appear. The file is written as PNG whatever its extension, and
        // c.rest keeps spaces in the path.
        const QPixmap shot = m_title.backdrop().grab();
        if (!shot.save(c.rest.trimmed(), "PNG")) return fail("cannot write " + c.rest.trimmed());
        a["file"] = c.rest.trimmed();
        return done();
    }
    if (c.name == "sleep") {
        // Reached once the time is over. Clearing the flag lets a later sleep set its own timer.
        m_sleeping = false;
        return done();
    }
    if (c.name == "wait-idle") {
        // Lets the title's queued work (a search run moving from supplication to supplication) run until
        // nothing is ready any more; clocks still only move when their time comes.
        const int limit = args.isEmpty() ? 10000 : args[0].toInt();
        QElapsedTimer clock;
        clock.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        // Idle means three rounds in a row without an event handled; one busy round sets the count
        // back to 0. After quiet, quiet, busy it takes three more quiet rounds.
        int quietRounds = 0;
        while (quietRounds < 3) {
            if (clock.elapsed() > limit) return fail(QString("still busy after %1 ms").arg(limit));
            QCoreApplication::sendPostedEvents();
            // Without WaitForMoreEvents the call returns at once when nothing is ready, so the
            // loop keeps turning and can check its time limit.
            quietRounds = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quietRounds + 1;
        }
        a["ms"] = static_cast<int>(clock.elapsed());
        return done();
    }
    if (c.name == "answer-dialogs") {
        // From here on the title's dialogs answer at once, as a person would: a save dialog with PATH (none:
        // cancelled), print cancelled (no) or confirmed into a PDF file. Messages are recorded instead of shown.
        if (!m_scripted) {
            // ctx.dialogs owns the object and m_scripted only points to it, so the pointer is
            // taken before the move. It is installed once; later commands change its settings.
            auto scripted = std::make_unique<ui::ScriptedDialogs>();
            m_scripted = scripted.get();
            ctx.dialogs = std::move(scripted);
        }
        const QString kind = args.isEmpty() ? QString() : args[0];
        // section(' ', 1) is everything after the first space, so `save my file.txt` gives `my
        // file.txt`.
        if (kind == "save") m_scripted->nextSavePath = args.size() > 1 ? c.rest.section(' ', 1).trimmed() : QString();
        else if (kind == "print") {
            // `print` alone confirms with an empty PDF path, `print no` cancels, and `print
            // out.pdf` confirms with that path.
            m_scripted->confirmPrint = args.size() < 2 || args[1] != "no";
            m_scripted->pdfPath = m_scripted->confirmPrint && args.size() > 1 ? c.rest.section(' ', 1).trimmed() : QString();
        } else if (kind != "asked") return fail("answer-dialogs takes save [PATH], print [no|FILE.pdf] or asked");
        a["asked"] = QJsonArray::fromStringList(m_scripted->asked);
        return done();
    }
    if (c.name == "seed") {
        if (args.isEmpty()) return fail("seed needs a number");
        // The same number makes the draws from ctx.random repeat, so a scenario can expect the
        // same random choices in each run.
        ctx.random.seed(static_cast<std::mt19937::result_type>(args[0].toULongLong()));
        return done();
    }
    if (c.name == "quit") {
        // This is the local helper, not the signal: the answer goes out before the window closes,
        // and step() emits the signal once run() has returned.
        done();
        m_title.backdrop().close();
        return true;
    }
    return fail("unknown command " + c.name);
}

}  // namespace app
