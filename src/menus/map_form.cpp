/*
 * Builds a scrolling picture with numbered boxes over it and opens another screen when a box is
 * chosen. Box number k ties everything together: k − 1 indexes the rectangles, targets, captions
 * and lit pictures. Pointer and keyboard meet in the same two methods, ImageMouseMove to light a
 * box and ImageClick to open it, with m_keys holding the current item. A click writes the
 * selection into the shared state before the child opens; m_openBox then stays set until a paint
 * finds the map on top again and brings the scroll box back.
 */
#include "menus/map_form.h"

#include <QWheelEvent>

#include "content/app_dir.h"
#include "content/content_error.h"
#include "content/line_file.h"
#include "menus/layout/map_form_layout.h"
#include "menus/map_scroll_box.h"
#include "menus/static_exit.h"
#include "ui/error_report.h"

namespace menus {

namespace L = layout::TMapForm;

namespace {

constexpr int kBoxes = 27;
// One past the last box, so k <= kBoxes tells boxes from the exit in the key callbacks.
constexpr int kExitItem = 28;
constexpr int kCaptionsFile = 397;

// What box k opens (kTargets[k - 1]), and the selection it sets first (0: none).
struct BoxTarget {
    int tag;
    int topic;     // CurrentTopic
    int audioList; // AudioListKind
};
// clang-format off
constexpr std::array<BoxTarget, kBoxes> kTargets{{
    {4, 0, 0},                                                                               // biography menu
    {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 8, 0},  // sayings 1..8
    {6, 9, 0},                                                                               // sayings sub-menu
    {5, 10, 0}, {5, 11, 0}, {5, 12, 0},                                                      // sayings 10..12
    {2, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0},      // book reader, oasis menu, story, question quiz
    {11, 0, 3}, {11, 0, 4}, {11, 0, 5}, {11, 0, 6},   // audio lists 3..6
    {12, 0, 0}, {14, 0, 0}, {15, 0, 0}, {16, 0, 0}, {17, 0, 0}, {18, 0, 0},  // matching menu .. album
}};
// clang-format on

} // namespace

// The callbacks use ExitImg and m_boxes, which the body creates, so they must not run before the
// constructor ends.
TMapForm::TMapForm(app::AppContext& context)
    : TitleScreen(context, 22),
      m_keys(*this, {kExitItem,
                     [this](int k) {
                         return k <= kBoxes ? visibleBoxRect(k)
                                            : QRect(ExitImg->mapTo(this, QPoint(0, 0)), ExitImg->size());
                     },
                     [this](int k) {
                         if (k <= kBoxes)
                             ImageClick(k);
                         else
                             ExitImgClick();
                     },
                     [this] { HideAllImages(); },
                     [this](int k) {
                         if (k <= kBoxes)
                             ImageMouseMove(k);
                     }}) {
    BackPnl = new ui::Panel(this, "BackPnl", L::BackPnl);
    m_backPicture = "S094";
    BackImg = new ui::ImageControl(BackPnl, "BackImg", L::BackImg);
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };

    TitleLbl = new ui::TextLabel(BackPnl, "TitleLbl", L::TitleLbl, ui::kTahomaGlyphs, 15);
    TitleLbl->setAlignment(Qt::AlignCenter);
    TitleLbl->setTransparent(true);

    ScrollBox1 = new MapScrollBox(BackPnl, "ScrollBox1", L::ScrollBox1, L::WheelStep);
    MapImg = new ui::ImageControl(ScrollBox1, "MapImg", L::MapImg);
    MapImg->showPicture(LoadPicture("S095"), "S095");
    MapImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { HideAllImages(); };
    ScrollBox1->setContent(MapImg);

    fillStrip(m_exitFrames, "S043");
    fillStrip(ImageList, "S044");
    for (int k = 1; k <= kBoxes; ++k) {
        // Parented to MapImg, so the boxes scroll with the picture and their geometry stays in map
        // coordinates.
        auto* box = new ui::ImageControl(MapImg, QString("Image%1").arg(k),
                                         L::Image[static_cast<std::size_t>(k - 1)]);
        box->setTag(k);
        box->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) { ImageMouseMove(c.tag()); };
        box->onClick = [this](ui::Control& c) { ImageClick(c.tag()); };
        m_boxes[static_cast<std::size_t>(k - 1)] = box;
    }

    ExitImg = new ui::ImageControl(BackPnl, "ExitImg", L::ExitImg);
    wireStaticExit(*ExitImg, m_exitFrames, [this] { m_keys.setIndex(kExitItem); });
    ExitImg->onClick = [this](ui::Control&) { ExitImgClick(); };
    BackImg->lower();
    // Must follow the creation of the controls, as a widget added later would go unfiltered. Qt
    // runs the filter installed last first, so the scroll bar's wheel reaches this form before
    // MapScrollBox's own filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

QRect TMapForm::visibleBoxRect(int k) const {
    const ui::ImageControl* box = m_boxes[static_cast<std::size_t>(k - 1)];
    // mapTo() includes the current scroll. At position 0, box 14 (top 635) lands at 60 + 635 =
    // 695, below the band's 60 to 553, and gives a null rectangle.
    const QRect r(box->mapTo(this, QPoint(0, 0)), box->size());
    const QWidget* view = ScrollBox1->viewport();
    const QRect band(view->mapTo(this, QPoint(0, 0)), view->size());
    // Enter acts only on what the pointer can cover: the part of the box inside the visible band.
    return r.intersects(band) ? r.intersected(band) : QRect();
}

void TMapForm::readCaptions() {
    // Cleared before reading, so a failed read leaves no captions rather than those of the
    // previous show.
    MapCaptions.clear();
    try {
        for (const std::string& line : content::readLines(content::dataPath(state().AppDir, kCaptionsFile)))
            MapCaptions.emplace_back(line.data(), static_cast<qsizetype>(line.size()));
    } catch (const content::ContentError& e) {
        // Without its captions the map still works; the boxes then show no caption.
        ui::reportError(QString::fromStdString(e.what()));
    }
}

void TMapForm::ImageMouseMove(int k) {
    // Set before the early return, so the arrow keys go on from the box under the pointer.
    m_keys.setIndex(k);
    ui::ImageControl* box = m_boxes[static_cast<std::size_t>(k - 1)];
    // A lit box has a picture: further moves over it neither redraw it nor scroll the map again.
    if (box->hasPicture())
        return;
    // Has to come before showFrame() and setCaption(), since it clears both the boxes and the
    // caption.
    HideAllImages();
    box->showFrame(ImageList, k - 1);
    // A box without a caption line (a short captions file) shows an empty caption.
    const auto line = static_cast<std::size_t>(k - 1);
    TitleLbl->setCaption(line < MapCaptions.size() ? MapCaptions[line] : QByteArray());
    ScrollBox1->reveal(box->geometry());
}

// A zero in the target leaves that selection as it was. Box 11 sets CurrentTopic to 10 and opens
// tag 5; box 18 sets AudioListKind to 3 and opens tag 11; box 14 changes neither.
void TMapForm::ImageClick(int k) {
    const BoxTarget& t = kTargets[static_cast<std::size_t>(k - 1)];
    if (t.topic)
        state().CurrentTopic = t.topic;
    if (t.audioList)
        state().AudioListKind = t.audioList;
    if (k == 2)
        m_doubleBuffered = true;
    // Recorded before the child opens, because FormPaint needs it to recognise the return and show
    // the scroll box hidden here.
    m_openBox = k;
    ScrollBox1->hide();
    openChild(t.tag);
}

// Emptying the boxes also lets ImageMouseMove light the same one again. The key index is left
// alone, so the keyboard keeps its place.
void TMapForm::HideAllImages() {
    for (ui::ImageControl* b : m_boxes)
        b->clear();
    TitleLbl->setCaption({});
    TitleScreen::HideAllImages();
}

void TMapForm::FormShow() {
    ScrollBox1->show();
    readCaptions();
    TitleScreen::FormShow();
    // Items count from 1, so 0 means that none is selected.
    m_keys.setIndex(0);
    m_openBox = 0;
}

void TMapForm::FormPaint() {
    TitleScreen::FormPaint();
    // A paint while another screen is on top leaves m_openBox set, so the return is still noticed
    // later.
    if (m_openBox && isOnTop()) {
        // Back from the box's screen.
        if (m_openBox == 2)
            m_doubleBuffered = false;
        m_openBox = 0;
        ScrollBox1->show();
    }
    if (context().music)
        context().music->CheckSound(state().historyTop());
}

void TMapForm::FormClose() {
    HideAllImages();
    ScrollBox1->setPosition(0);
    ScrollBox1->hide();
    TitleScreen::FormClose();
}

void TMapForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
        // A step past either end stops there: from 700, PageDown would reach 900 but ends at 1278
        // − 494 = 784.
        ScrollBox1->scrollBy(key == Qt::Key_PageDown ? L::PageStep : -L::PageStep);
        key = 0;
        return;
    }
    if (!m_keys.keyDown(key))
        TitleScreen::FormKeyDown(key, modifiers);
}

void TMapForm::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 units a notch and the division drops the remainder: −240 gives −2, 40 pixels
    // down, while 60 moves nothing.
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0)
        ScrollBox1->wheel(notches);
    e->accept();
}

bool TMapForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return TitleScreen::eventFilter(watched, event);
    wheelEvent(static_cast<QWheelEvent*>(event));
    // Returning true keeps the event from the control under the pointer, so one notch is not
    // handled twice.
    return true;
}

QJsonObject TMapForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = m_keys.index();
    o["ScrollPosition"] = ScrollBox1->position();
    o["DoubleBuffered"] = m_doubleBuffered;
    return o;
}

} // namespace menus
