/*
 * Runs a screen that lists up to six recordings and plays the one clicked. FormShow takes the
 * list's file and background from a table, reads the lines and fills the rows. A click turns the
 * row into a file number, opens it in MP and starts ScrollTmr, which copies the player's position
 * to the time caption and the bar. MP's mode decides which button face shows and which presses
 * count, and m_chosenRow keeps the red row out of the hover recolouring.
 */
#include "readers/just_list_form.h"

#include <QPainter>

#include "app/options_form.h"
#include "content/app_dir.h"
#include "content/content_error.h"
#include "content/line_file.h"
#include "readers/layout/just_list_form_layout.h"
#include "readers/playback_progress.h"
#include "readers/progress_fill.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"

namespace readers {

namespace L = layout::TJustListForm;

namespace {

struct ListKind {
    int kind;
    int listFile;
    const char* background;
    int firstRecording;  // the recording of row r is firstRecording + r
};
// Rows count from 1, so row 2 of kind 4 is 688 + 2 = 690. The ranges touch: row 6 of kind 3 and
// row 1 of kind 4 both give 689, so a number does not prove that a row exists; ListLbl1Click also
// asks for a caption.
constexpr std::array<ListKind, 4> kKinds{{
    {3, 199, "S063", 683},
    {4, 292, "S064", 688},
    {5, 297, "S065", 694},
    {6, 299, "S066", 783},
}};

// The result points into the constant table and stays valid; an unknown kind gives null, which
// callers must test.
const ListKind* kindInfo(int kind) {
    for (const ListKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

const QColor kChosen{255, 0, 0};
const QColor kHover{0, 0, 255};

}  // namespace

TJustListForm::TJustListForm(app::AppContext& context) : TitleScreen(context, 11) {
    makeBackground("S063");
    QareeImg = new ui::ImageControl(this, "QareeImg", L::QareeImg);
    for (int r = 1; r <= 6; ++r) {
        auto* row = new ui::TextLabel(this, QString("ListLbl%1").arg(r), L::ListLbl[static_cast<std::size_t>(r - 1)],
                                      ui::kTahomaGlyphs, 16);
        row->setAlignment(Qt::AlignCenter);
        row->setTag(r);
        row->onClick = [this, r](ui::Control&) { ListLbl1Click(r); };
        row->onMouseMove = [this, r](ui::Control&, const ui::MouseArgs&) { ListLbl1MouseMove(r); };
        ListLbl[static_cast<std::size_t>(r - 1)] = row;
    }
    Play_PauseImg = new ui::ImageControl(this, "Play_PauseImg", L::Play_PauseImg);
    Play_PauseImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { Play_PauseImgMouseMove(); };
    Play_PauseImg->onMouseUp = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) Play_PauseImgMouseUp();
    };
    ScrollImg = new ui::ImageControl(this, "ScrollImg", L::ScrollImg);
    // The fill is drawn once at full width; setProgress later changes only the width of the
    // control.
    ScrollImg->showOwn(readers::progressFill(L::ScrollImg.size()));
    ScrollLbl = new ui::TextLabel(this, "ScrollLbl", L::ScrollLbl, ui::kTahoma, 8);
    ScrollLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) ScrollLblMouseDown(a.pos.x());
    };
    CurrentTimeLbl = new ui::TextLabel(this, "CurrentTimeLbl", L::CurrentTimeLbl, ui::kOthmaniGlyphs, 21);
    TotalTimeLbl = new ui::TextLabel(this, "TotalTimeLbl", L::TotalTimeLbl, ui::kOthmaniGlyphs, 21);
    for (ui::TextLabel* t : {CurrentTimeLbl, TotalTimeLbl}) t->setAlignment(Qt::AlignCenter);
    CurrentTimeLbl->setCaption("0");

    // The follower asks for every millisecond; ui::Timer runs it at 16 ms, as often as the display changes.
    ScrollTmr = new ui::Timer(this, "ScrollTmr", 1, [this] { ScrollTmrTimer(); });
    makeAnimatedExit(L::ExitImg);
    MP = context.media->createPlayer("TJustListForm.MP");

    fillStrip(Play_PauseImageList, "S014");
    fillStrip(QareeImageList, "S037");
    setProgress(0);
    // Needs MP, since the face depends on the player's mode, and the filled image list.
    showPlayFace();
}

TJustListForm::~TJustListForm() = default;

// Returns 0 for an unknown kind or a row outside 1..6; ListLbl1Click takes 0 as nothing to play.
int TJustListForm::recordingNumber(int kind, int row) {
    const ListKind* k = kindInfo(kind);
    return k && row >= 1 && row <= 6 ? k->firstRecording + row : 0;
}

// Kind 3 uses a table, in which rows 2 and 3 share frame 1. Kinds 5 and 6 use upper limits: for
// kind 5, rows 1 and 2 give frame 5, row 3 gives 6 and later rows keep the picture.
int TJustListForm::performerFrame(int kind, int row) {
    switch (kind) {
    case 3: {
        constexpr std::array<int, 6> f{0, 1, 1, 2, 3, kKeepPerformer};
        return row >= 1 && row <= 6 ? f[static_cast<std::size_t>(row - 1)] : kKeepPerformer;
    }
    case 4: return 4;
    case 5: return row <= 2 ? 5 : row == 3 ? 6 : kKeepPerformer;
    case 6: return row <= 3 ? 7 : row <= 5 ? 8 : kNoPerformer;
    default: return kKeepPerformer;
    }
}

QColor TJustListForm::listColour() const {
    // The options screen holds the colour of list rows; read at each fill, so a change shows at the next one.
    return context().options ? context().options->ListColor() : QColor(Qt::black);
}

bool TJustListForm::recordingLoaded() const {
    const media::Mode m = MP->mode();
    return m == media::Mode::Playing || m == media::Mode::Paused || m == media::Mode::Stopped;
}

// Frames go in pairs: 0 and 1 while playing, 2 and 3 otherwise. The second of each pair is the
// hover look, set in Play_PauseImgMouseMove.
void TJustListForm::showPlayFace() {
    Play_PauseImg->showFrame(Play_PauseImageList, MP->mode() == media::Mode::Playing ? 0 : 2);
}

void TJustListForm::setProgress(int width) { ScrollImg->resize(width, L::ScrollImg.height()); }

// An unknown kind skips the loading, so the kind, background and lines of the previous show stay.
void TJustListForm::FormShow() {
    BackImg->lower();
    if (const ListKind* k = kindInfo(state().AudioListKind)) {
        m_kind = k->kind;
        m_backPicture = k->background;
        const auto listFile = content::dataPath(state().AppDir, k->listFile);
        try {
            AudioItems = content::readLines(listFile);
            cutToRows(listFile);
        } catch (const content::ContentError& e) {
            // The show goes on with an empty list, so the history and the music stay in step.
            AudioItems.clear();
            ui::reportError(QString::fromStdString(e.what()));
        }
    }
    ShowList();
    TitleScreen::FormShow();
}

void TJustListForm::cutToRows(const std::filesystem::path& listFile) {
    // A row holds a few dozen glyphs; a longer caption comes from a damaged file and would be shaped whole at
    // every repaint of its row.
    int cut = 0;
    for (std::string& item : AudioItems)
        if (item.size() > content::kMaxShownLineBytes) {
            // The explicit string copies the kept part before item is overwritten, as that part
            // may point into item itself.
            item = std::string(content::shownPart(item));
            ++cut;
        }
    if (cut > 0)
        ui::reportErrorOnce(QString("%1: %2 line(s) longer than a list row can hold (over %3 bytes); each is "
                                    "shown cut to the row.")
                                .arg(QString::fromStdString(listFile.string()))
                                .arg(cut)
                                .arg(content::kMaxShownLineBytes));
}

// Blanks all six rows first, so a shorter list leaves no old captions behind. ListLbl1Click
// ignores blank rows, and lines after the sixth are not shown.
void TJustListForm::ShowList() {
    QareeImg->clear();
    m_chosenRow = 0;
    const QColor colour = listColour();
    for (ui::TextLabel* row : ListLbl) {
        row->setColor(colour);
        row->setCaption({});
    }
    for (std::size_t k = 0; k < AudioItems.size() && k < ListLbl.size(); ++k)
        ListLbl[k]->setCaption(QByteArray::fromStdString(AudioItems[k]));
}

// row must lie in 1..6, as it indexes ListLbl before any check. Clicking the chosen row again
// opens its recording anew.
void TJustListForm::ListLbl1Click(int row) {
    ui::TextLabel* label = ListLbl[static_cast<std::size_t>(row - 1)];
    const int number = recordingNumber(m_kind, row);
    if (label->caption().isEmpty() || number == 0) return;
    const QColor colour = listColour();
    for (ui::TextLabel* r : ListLbl) r->setColor(colour);
    label->setColor(kChosen);
    m_chosenRow = row;
    const int frame = performerFrame(m_kind, row);
    // kKeepPerformer, -2, passes neither test, so the earlier picture stays.
    if (frame == kNoPerformer) QareeImg->clear();
    else if (frame >= 0) QareeImg->showFrame(QareeImageList, frame);
    if (context().music) context().music->StopMusic();

    MP->setFileName(QString::fromStdString(content::dataPath(state().AppDir, number).string()));
    try {
        MP->open();
    } catch (const content::ContentError& e) {
        // Nothing is loaded now (the open closed any earlier recording): the screen goes back to idle.
        ScrollTmr->stop();
        setProgress(0);
        CurrentTimeLbl->setCaption("0");
        TotalTimeLbl->setCaption({});
        label->setColor(colour);
        // Cleared along with the red colour, because HideAllImages skips the chosen row and would
        // otherwise leave this one out of later recolouring.
        m_chosenRow = 0;
        showPlayFace();
        ui::reportError(tr("This recording cannot be played.") + "\n" + QString::fromStdString(e.what()));
        return;
    }
    MP->play();
    ScrollTmr->start();
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
    TotalTimeLbl->setCaption(timeText(MP->length()));
}

// Resetting the hover looks first gives the row the pointer just left its list colour back.
void TJustListForm::ListLbl1MouseMove(int row) {
    HideAllImages();
    if (row != m_chosenRow) ListLbl[static_cast<std::size_t>(row - 1)]->setColor(kHover);
}

void TJustListForm::HideAllImages() {
    TitleScreen::HideAllImages();
    const QColor colour = listColour();
    for (std::size_t k = 0; k < ListLbl.size(); ++k)
        if (static_cast<int>(k) + 1 != m_chosenRow) ListLbl[k]->setColor(colour);
    showPlayFace();
}

void TJustListForm::Play_PauseImgMouseMove() {
    Play_PauseImg->showFrame(Play_PauseImageList, MP->mode() == media::Mode::Playing ? 1 : 3);
}

// Serves both the left button and the space bar. It ends on the resting face, so the hover face
// returns with the next mouse move.
void TJustListForm::Play_PauseImgMouseUp() {
    if (!recordingLoaded()) return;
    if (MP->mode() == media::Mode::Playing) MP->pause();
    else MP->play();
    showPlayFace();
}

// x is held within 0..88, the width of the bar. A jump also resumes a paused recording.
void TJustListForm::ScrollLblMouseDown(int x) {
    if (!recordingLoaded()) return;
    x = std::clamp(x, 0, L::ScrollLbl.width());
    setProgress(x);
    MP->setPosition(jumpPosition(x, MP->length(), L::ScrollLbl.width()));
    MP->play();
    Play_PauseImg->showFrame(Play_PauseImageList, 0);
}

// Keeps ticking during a pause, since only a failed open or FormClose stops the timer.
void TJustListForm::ScrollTmrTimer() {
    CurrentTimeLbl->setCaption(timeText(MP->position()));
    setProgress(progressWidth(MP->position(), MP->length(), L::ScrollLbl.width()));
    if (MP->mode() == media::Mode::Stopped) {
        // The recording has ended: wait paused at its start, so the next play begins from there.
        HideAllImages();
        MP->setPosition(0);
        MP->pauseOnly();
    }
}

// Setting key to 0 marks it as used up. Ctrl+Space is not caught here and goes to the base class.
void TJustListForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Space && !ctrl) {
        Play_PauseImgMouseUp();
        key = 0;
    } else if (ctrl && key == Qt::Key_M) {
        // The music option cannot be switched while a recording holds the sound.
        if (recordingLoaded()) key = 0;
        else TitleScreen::FormKeyDown(key, modifiers);
    } else {
        TitleScreen::FormKeyDown(key, modifiers);
    }
}

// The recording is closed before the base class brings the music back. m_chosenRow is not reset
// here; ShowList does that at the next show.
void TJustListForm::FormClose() {
    MP->close();
    ScrollTmr->stop();
    ExitTmr->stop();
    setProgress(0);
    CurrentTimeLbl->setCaption("0");
    TotalTimeLbl->setCaption({});
    TitleScreen::FormClose();  // hover reset, history, music back, background to the front, repaint
}

QJsonObject TJustListForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["AudioListKind"] = m_kind;
    o["AudioItems"] = static_cast<int>(AudioItems.size());
    o["ChosenRow"] = m_chosenRow;
    return o;
}

}  // namespace readers
