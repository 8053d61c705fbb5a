/*
 * Runs the book's reading screen: the pages of one supplication in four text rows, a commentary
 * pane, a recitation that turns the pages, and six floating panels. The list panel, the step keys
 * and the arrows lead to openSupplication, which loads the text, queues the recitation and draws
 * page 0 through ShowMatn. DoaaNum and PageNum hold the place that the panes and the player work
 * from; KeyIndex and WheelTarget say what the keyboard and the wheel act on. PlayWanted carries
 * the wish to play from one supplication to the next. The constructor builds the controls in a
 * fixed order, because later ones hook into earlier ones, and a panel is closed by hiding it and
 * then running its onClose.
 */
#include "book/zerbin_form.h"

#include <QApplication>
#include <QJsonArray>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>

#include "book/book_index.h"
#include "book/book_search_panel.h"
#include "book/commentary_pane.h"
#include "book/doaa_list_panel.h"
#include "book/export_panel.h"
#include "book/floating_panel.h"
#include "book/glossary_terms.h"
#include "book/layout/zerbin_form_layout.h"
#include "book/layout/zerbin_list_panels_layout.h"
#include "book/layout/zerbin_search_panels_layout.h"
#include "book/query_box.h"
#include "book/recitation.h"
#include "book/row_limit.h"
#include "book/subject_index_panel.h"
#include "book/word_index_panel.h"
#include "content/app_dir.h"
#include "app/options_form.h"
#include "content/line_file.h"
#include "media/media_factory.h"
#include "text/convert3.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"
#include "ui/panel.h"
#include "ui/pointer.h"
#include "readers/progress_fill.h"
#include "readers/playback_progress.h"

#include <algorithm>
#include <tuple>

namespace book {

namespace L = layout::TZerbinForm;

namespace {

// Copies by length, not up to a terminator, so a zero byte inside the string does not cut it
// short.
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// The pressed look of an arrow: a dark face with a light arrow head pointing left or right.
QImage arrowPressed(QSize size, bool left) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(20, 52, 84));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    const int w = size.width(), h = size.height();
    QPolygon tri;
    // The tip lies a quarter of the width from the edge it points to, and the base is half the
    // height. For a 40 by 20 face pointing left that gives the tip (10,10) and the base corners
    // (30,5) and (30,15).
    if (left) tri << QPoint(w / 4, h / 2) << QPoint(3 * w / 4, h / 4) << QPoint(3 * w / 4, 3 * h / 4);
    else tri << QPoint(3 * w / 4, h / 2) << QPoint(w / 4, h / 4) << QPoint(w / 4, 3 * h / 4);
    p.drawPolygon(tri);
    return img;
}

// The state picture of a player button: a lit face.
QImage playerFace(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The alpha of 150 out of 255 lets the button drawn underneath show through the light.
    img.fill(QColor(201, 165, 74, 150));
    return img;
}

}  // namespace

// The titles are read outside the try, so a failure there leaves the constructor, while a missing
// glossary is only reported. The commentary pane must exist before buildPanels, which sets a hook
// on it.
TZerbinForm::TZerbinForm(app::AppContext& context) : TitleScreen(context, 2) {
    const auto dir = state().AppDir;
    m_titleLines = content::readLines(content::dataPath(dir, 184));
    // The titles are kept twice: m_titleLines feeds the caption in openSupplication, and the size
    // of m_titles is the entry count that bounds the stepping between supplications.
    for (const std::string& t : m_titleLines) m_titles.push_back(bytes(t));
    // Without the glossary the terms still show, without their explanations; the reader is told why.
    try {
        m_mosTexts = content::readLines(content::dataPath(dir, 189));
    } catch (const std::exception& e) {
        ui::reportError(QString::fromStdString(e.what()));
    }

    makeBackground("S059");
    fillStrip(TitlesImageList, "S004");
    fillStrip(BookExitImageList, "S038");
    fillStrip(QareeNameImageList, "S002");
    fillStrip(ListsGoSearchImageList, "S003");
    fillStrip(ListsButtonsImageList, "S005");
    fillStrip(CheckImageList, "S006");
    fillStrip(EnImageList, "S143");

    buildText();
    buildRecitationBar();
    m_sharh = std::make_unique<CommentaryPane>(this, dir);
    // The pane gets functions instead of values, so it asks for the current supplication, page and
    // colour each time and needs no notice when they change.
    m_sharh->doaa = [this] { return DoaaNum; };
    m_sharh->page = [this] { return PageNum; };
    m_sharh->colour = [this] { return sharhColour(); };
    // Commentary selectors follow the six top bar items in the keyboard order, so selector 2
    // becomes KeyIndex 8; EnterTitles takes the 6 off again.
    m_sharh->onSelectorMove = [this](int t) { KeyIndex = 6 + t; };
    m_sharh->view().onHoverReset = [this] { HideAllImages(); };
    m_sharh->view().onRowMove = [this](int row) { WheelTarget = row > 0 ? wheel::Commentary : wheel::None; };
    buildNavigation();
    buildTopBar();

    ExitImg = new ui::ImageControl(this, "ExitImg", L::ExitImg);
    ExitTmr = new ui::Timer(this, "ExitTmr", 100, [this] {
        ExitImg->showFrame(BookExitImageList, m_bookExitFrame);
        // The frame counter runs from 0 to 9 and then starts again, so the strip must hold ten
        // frames.
        m_bookExitFrame = (m_bookExitFrame + 1) % 10;
    });
    ExitImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) { ExitImgMouseMove(); };
    ExitImg->onClick = [this](ui::Control&) { ExitImgClick(); };

    buildPanels();
    BackImg->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        WheelTarget = wheel::None;
        HideAllImages();
    };
    // The wheel goes to the pane the pointer was last over, whichever control is under the pointer now.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Returning true ends the delivery, so a control under the pointer does not scroll on its own as
// well; wheelEvent picks the pane from WheelTarget.
bool TZerbinForm::eventFilter(QObject* watched, QEvent* e) {
    // The open page list scrolls under the wheel itself, so that pages beyond its first ten can be reached.
    if (e->type() != QEvent::Wheel || watched == PagesListBox) return TitleScreen::eventFilter(watched, e);
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
}

// Defaulted here and not in the header because destroying the unique_ptr members needs the
// complete panel types, which this file includes.
TZerbinForm::~TZerbinForm() = default;

// The four colour getters ask the options form at each call, so a changed colour shows at the next
// redraw. Without an options form the text is black and the terms are red.
QColor TZerbinForm::listColour() const { return context().options ? context().options->ListColor() : QColor(Qt::black); }
QColor TZerbinForm::zerbinColour() const {
    return context().options ? context().options->ZerbinColor() : QColor(Qt::black);
}
QColor TZerbinForm::sharhColour() const { return context().options ? context().options->SharhColor() : QColor(Qt::black); }
QColor TZerbinForm::mostalahColour() const {
    return context().options ? context().options->MostalahColor() : QColor(Qt::red);
}

// Creates the four text rows once; ShowMatn only changes their captions, colour and transparency
// from then on.
void TZerbinForm::buildText() {
    for (int r = 0; r < 4; ++r) {
        auto* l = new ui::TextLabel(this, QString("ZerbinLbl%1").arg(r + 1), L::ZerbinLbl[static_cast<std::size_t>(r)],
                                    ui::kOthmaniGlyphs, 32);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The grey stays unseen while the row is transparent. It appears when frameLine turns
        // transparency off for the chosen row.
        l->setBackground(QColor(192, 192, 192));
        l->setTransparent(true);
        l->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
            WheelTarget = wheel::None;
            HideAllImages();
        };
        ZerbinLbl[static_cast<std::size_t>(r)] = l;
    }
    LineSelectShp = new ui::Shape(this, "LineSelectShp", L::lineSelectShp(0), Qt::red, 1);
    LineSelectShp->hide();
    ZerbinTitleLbl = new ui::TextLabel(this, "ZerbinTitleLbl", L::ZerbinTitleLbl, ui::kTahomaGlyphs, 13);
    ZerbinTitleLbl->setColor(Qt::white);
    ZerbinTitleLbl->setAlignment(Qt::AlignCenter);
    ZerbinTitleLbl->onClick = [this](ui::Control&) { togglePanel(1); };
}

// Puts two controls on the same rectangle: lbl takes the mouse and img only shows the pressed
// picture. Both are handed back through the reference parameters. The action runs when the left
// button is released, after the picture has been cleared.
void TZerbinForm::arrow(ui::ImageControl*& lbl, ui::ImageControl*& img, const char* name, const QRect& r,
                        std::function<void()> act) {
    lbl = new ui::ImageControl(this, QString(name) + "Lbl", r);
    img = new ui::ImageControl(this, QString(name) + "Img", r);
    // The picture lies over the label, so without this it would take the clicks meant for the
    // label.
    img->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ui::ImageControl* picture = img;
    // The side of the screen decides the direction: a rectangle whose centre lies left of x 400
    // gets the head pointing left. Moving an arrow across that line turns it round.
    const bool left = r.center().x() < 400;
    lbl->onMouseDown = [picture, left](ui::Control&, const ui::MouseArgs& a) {
        if (a.button == Qt::LeftButton) picture->showOwn(arrowPressed(picture->size(), left));
    };
    lbl->onMouseUp = [picture, act](ui::Control&, const ui::MouseArgs& a) {
        if (a.button != Qt::LeftButton) return;
        picture->clear();
        act();
    };
    lbl->onMouseMove = [this](ui::Control&, const ui::MouseArgs&) {
        WheelTarget = wheel::None;
        HideAllImages();
    };
}

void TZerbinForm::buildNavigation() {
    // The handlers read PagesListBox, which is created further down; that works because they run
    // on a click and not while this method builds.
    arrow(PreviousPageLbl, PreviousPageImg, "PreviousPage", L::PreviousPageLbl, [this] {
        if (PageNum > 0) selectPage(PageNum - 1);
    });
    arrow(NextPageLbl, NextPageImg, "NextPage", L::NextPageLbl, [this] {
        if (PageNum + 1 < PagesListBox->count()) selectPage(PageNum + 1);
    });
    arrow(PreviousDoaaLbl, PreviousDoaaImg, "PreviousDoaa", L::PreviousDoaaLbl, [this] { SelectPreviousDoaa(); });
    arrow(NextDoaaLbl, NextDoaaImg, "NextDoaa", L::NextDoaaLbl, [this] { SelectNextDoaa(); });
    PageNoLbl = new ui::TextLabel(this, "PageNoLbl", L::PageNoLbl, ui::kTahoma, 16);
    PageNoLbl->setAlignment(Qt::AlignCenter);
    PageNoLbl->setColor(QColor(20, 52, 84));
    PageNoLbl->onClick = [this](ui::Control&) {
        // A click on the page number opens or shuts the list. The focus matters too: FormKeyDown
        // leaves Up and Down to the list only while the list has it.
        PagesListBox->setVisible(PagesListBox->isHidden());
        if (!PagesListBox->isHidden()) {
            PagesListBox->raise();
            PagesListBox->setFocus();
        }
    };
    PagesListBox = new ui::ListBox(this, "PagesListBox", L::pagesListBox(18), ui::kTahoma, 12, 14);
    PagesListBox->setAlignment(Qt::AlignCenter);
    PagesListBox->hide();
    PagesListBox->onSelect = [this](ui::ListBox&, int) { PagesListBoxClick(); };
}

// Each player button is a mouse area with a state picture over it. Whichever of the three pictures
// is not hidden is the screen's record of the player's state, and openRecitation,
// PagesListBoxClick and MarkerTmrTimer read it back.
void TZerbinForm::buildRecitationBar() {
    auto area = [this](const char* name, const QRect& r) { return new ui::ImageControl(this, name, r); };
    PlayLbl = area("PlayLbl", L::PlayLbl);
    PauseLbl = area("PauseLbl", L::PauseLbl);
    StopLbl = area("StopLbl", L::StopLbl);
    // The tags are the commands of PlayLblClick: 1 plays, 2 pauses, 3 stops. One click handler
    // serves the three buttons through them.
    PlayLbl->setTag(1);
    PauseLbl->setTag(2);
    StopLbl->setTag(3);
    PlayImg = area("PlayImg", L::PlayImg);
    PauseImg = area("PauseImg", L::PauseImg);
    StopImg = area("StopImg", L::StopImg);
    for (ui::ImageControl* i : {PlayImg, PauseImg, StopImg}) {
        i->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        i->showOwn(playerFace(i->size()));
        i->hide();
    }
    for (ui::ImageControl* b : {PlayLbl, PauseLbl, StopLbl})
        b->onClick = [this](ui::Control& c) { PlayLblClick(c.tag()); };
    // The progress bar starts with width 0 and grows by being resized, while its picture is made
    // once at the full strip size.
    ScrolImg = area("ScrolImg", QRect(L::ScrolImg.topLeft(), QSize(0, L::ScrolImg.height())));
    ScrolImg->showOwn(readers::progressFill(L::ScrolImg.size()));
    ScrolLbl = area("ScrolLbl", L::ScrolLbl);
    ScrolLbl->onMouseDown = [this](ui::Control&, const ui::MouseArgs& m) {
        if (m.button == Qt::LeftButton) ScrolLblMouseDown(m.pos.x());
    };
    CurrentTimeLbl = new ui::TextLabel(this, "CurrentTimeLbl", L::CurrentTimeLbl, ui::kTahoma, 11);
    TotalTimeLbl = new ui::TextLabel(this, "TotalTimeLbl", L::TotalTimeLbl, ui::kTahoma, 11);
    // Centred in their white fields, as the other players' time captions are.
    for (ui::TextLabel* t : {CurrentTimeLbl, TotalTimeLbl}) t->setAlignment(Qt::AlignCenter);
    CurrentTimeLbl->setCaption("0");
    QareeNameImg = area("QareeNameImg", L::QareeNameImg);
    CoverLbl = new ui::Panel(this, "CoverLbl", L::CoverLbl);
    CoverLbl->setColor(QColor(0xDA, 0xDA, 0xDA));  // 14342874
    CoverLbl->hide();
    MarkerTmr = new ui::Timer(this, "MarkerTmr", 100, [this] { MarkerTmrTimer(); });
    ZerbinMP = context().media->createPlayer("ZerbinMP");
}

// Builds the six title buttons. k counts from 1, as KeyIndex and togglePanel do, and i from 0 for
// the arrays.
void TZerbinForm::buildTopBar() {
    const std::array<const char*, 6> names{"DoaaList", "SubjectList", "WordList", "search", "Save", "Print"};
    for (int k = 1; k <= 6; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        m_barLbl[i] = new ui::ImageControl(this, QString(names[i]) + "Lbl", L::TopBar[i]);
        m_barImg[i] = new ui::ImageControl(this, QString(names[i]) + "Img", L::TopBar[i]);
        m_barImg[i]->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_barLbl[i]->onMouseMove = [this, k, i](ui::Control&, const ui::MouseArgs&) {
            KeyIndex = k;
            // A button that already shows a picture is lit by hover or by its open panel, so
            // further moves over it stop here instead of clearing and drawing again. Otherwise a
            // closed panel's button gets its hover frame: button 3 uses frame 8, while togglePanel
            // gives it frame 2 when open.
            if (m_barImg[i]->hasPicture()) return;
            HideAllImages();
            if (m_panels[i] && !m_panels[i]->isVisible()) m_barImg[i]->showFrame(TitlesImageList, 6 + k - 1);
        };
        m_barLbl[i]->onClick = [this, k](ui::Control&) { togglePanel(k); };
    }
}

// Gathers six panels in m_panels under one index order. The first three belong to their list
// objects, and the last three are made here and kept alive by m_ownPanels; m_panels itself owns
// nothing.
void TZerbinForm::buildPanels() {
    m_list1 = std::make_unique<DoaaListPanel>(*this);
    m_list2 = std::make_unique<SubjectIndexPanel>(*this);
    m_list3 = std::make_unique<WordIndexPanel>(*this);
    m_panels[0] = &m_list1->panel();
    m_panels[1] = &m_list2->panel();
    m_panels[2] = &m_list3->panel();
    const std::array<std::pair<const char*, QRect>, 3> rest{
        {{"List4Pnl", L::List4Pnl}, {"List5Pnl", L::List5Pnl}, {"List6Pnl", L::List6Pnl}}};
    for (std::size_t k = 0; k < 3; ++k) {
        FloatingPanel::Spec s;
        s.name = rest[k].first;
        s.rect = rest[k].second;
        // The picture numbers continue the series that FormShow loads from 127 on: panel index 3
        // has S130 in both places, so the two must change together.
        s.picture = QString("S%1").arg(130 + static_cast<int>(k));
        s.exit = L::List4ExitLbl;
        if (k == 0) {
            s.endSearch = L::List4EndSearchPnl;
            s.carets = {L::List4CursorPnl};
            s.caretNames = {"List4CursorPnl"};
        }
        m_ownPanels.push_back(std::make_unique<FloatingPanel>(this, s));
        // The plain pointer stays valid when m_ownPanels grows, since the vector moves the
        // unique_ptr and not the panel it points to.
        m_panels[3 + k] = m_ownPanels.back().get();
    }
    m_search = std::make_unique<BookSearchPanel>(*this, *m_panels[3]);
    // Set only now because the search panel has just been created, whereas the commentary pane is
    // older.
    m_sharh->onHideHighlights = [this] { m_search->hideSharhHits(); };
    m_save = std::make_unique<ExportPanel>(*this, *m_panels[4], ExportPanel::Kind::Save);
    m_print = std::make_unique<ExportPanel>(*this, *m_panels[5], ExportPanel::Kind::Print);
    for (std::size_t k = 0; k < 6; ++k) {
        const int n = static_cast<int>(k + 1);
        // The shared clean-up after a panel is hidden: the caret stops blinking and the title
        // button goes dark. Whoever hides a panel in this class calls it directly, so code that
        // only hides one would leave the button lit.
        m_panels[k]->onClose = [this, k, n] {
            m_panels[k]->caretTimer()->stop();
            m_barImg[k]->clear();
            if (n == 2) m_list2->closed();
            if (n == 4) m_search->closed();
        };
        if (n > 3) m_panels[k]->onBackgroundMove = [this] { WheelTarget = wheel::None; };
    }
}

// Brings the screen back to its starting state at each show. The list is scrolled to the top and
// row 2 is clicked, which is entry 1, since a row shows entry top + row - 1.
void TZerbinForm::FormShow() {
    BackImg->lower();
    // An end-of-search picture left up at the last close would keep the list from opening supplication 1.
    dismissEndSearch();
    HideAllImages();
    // Must come before the row is clicked: a recitation opened by that click starts at once if
    // PlayWanted is still true from the last visit.
    PlayWanted = false;
    m_list1->setList1Top(0);
    m_list1->ShowList1();
    m_list1->view().gauge()->setProgress(100);
    m_sharh->BexolLblClick(1);
    m_list1->view().setSelected({});
    m_list1->List1Lbl1MouseUp(2);
    m_search->reset();
    m_save->reset();
    m_print->reset();
    // FormClose empties these pictures, so they have to be loaded at every show.
    for (std::size_t k = 0; k < 6; ++k) m_panels[k]->loadPicture(LoadPicture(QString("S%1").arg(127 + static_cast<int>(k))));
    TitleScreen::FormShow();
    Repaint();
    // 0 stands for no item: focusRect gives a null rectangle for it, so Return does nothing, and
    // the first Down leads to item 1.
    KeyIndex = 0;
}

void TZerbinForm::FormPaint() { TitleScreen::FormPaint(); }

// Closes the panels first, through the same hide and onClose pair as elsewhere, then lets go of
// their pictures and the recitation.
void TZerbinForm::FormClose() {
    for (std::size_t k = 0; k < 6; ++k)
        if (m_panels[k]->isVisible()) {
            m_panels[k]->panel()->hide();
            if (m_panels[k]->onClose) m_panels[k]->onClose();
        }
    // The panels' pictures are loaded again at the next show.
    for (FloatingPanel* p : m_panels) p->loadPicture({});
    ZerbinMP->close();
    ++m_recitationVisit;  // a recitation still waiting for the media backend is not opened
    // The timer reads mode, length and position from the player, so it must not go on ticking
    // after the player is closed.
    MarkerTmr->stop();
    ScrolImg->resize(0, ScrolImg->height());
    CurrentTimeLbl->setCaption("0");
    TotalTimeLbl->setCaption({});
    TitleScreen::FormClose();
}

// Opens entry n by scrolling the list so that n is its first row and then clicking row 1, which
// keeps the list and the text in step. With force the list's selection is emptied before the
// click.
void TZerbinForm::openThroughList(int n, bool force) {
    m_list1->setList1Top(n);
    m_list1->ShowList1();
    m_list1->List1Percent();
    if (force) m_list1->view().setSelected({});
    m_list1->List1Lbl1MouseUp(1);
}

// Loads the text, sets the recitation going and shows the first page. A number out of range
// returns before anything is changed, so the supplication on the screen stays as it was.
void TZerbinForm::openSupplication(int n) {
    // A title line beyond the book's 84 supplications names no files.
    if (n < 0 || n >= content::kSupplicationCount) return;
    m_sharh->view().setTop(0);
    // Set early because ShowQaree, PlayLblClick and ShowMatn, called below directly or through
    // others, depend on the new number.
    DoaaNum = n;
    // A title file with too few lines gives an empty title here instead of a read past the end.
    const std::string title = static_cast<std::size_t>(n) < m_titleLines.size() ? m_titleLines[static_cast<std::size_t>(n)] : std::string();
    ZerbinTitleLbl->setCaption(bytes(titleCaption(title, n)));
    m_matn.clear();
    // A text file that cannot be read leaves an empty supplication rather than a half-opened one, and says so.
    const auto textFile = content::bookPath(state().AppDir, content::BookFile::Text, n);
    try {
        int cut = 0;
        for (const std::string& l : content::readLines(textFile)) {
            // The comparison adds 1 for a line over the limit and 0 otherwise; a line of exactly
            // kMaxRowBytes is not counted. The report after the loop then names the file once with
            // the total.
            cut += l.size() > kMaxRowBytes;
            m_matn.push_back(bytes(std::string(rowPart(l))));
        }
        if (cut > 0)
            ui::reportErrorOnce(QString("%1: %2 line(s) longer than a text row can hold (over %3 bytes); each is "
                                        "shown cut to the row.").arg(QString::fromStdString(textFile.string())).arg(cut).arg(kMaxRowBytes));
    } catch (const std::exception& e) {
        ui::reportError(QString::fromStdString(e.what()));
    }

    // Each opening takes a new number, and the waiting callback compares its own with the current
    // one. If opening 5 is still waiting when opening 6 begins, 5 no longer matches and its
    // recitation is dropped. Supplication 0 takes a number too, so it also cancels a wait.
    const int visit = ++m_recitationVisit;
    if (n != 0) {
        ShowQaree();
        CoverLbl->hide();
        // The last supplication's recitation ends here, not when this one can be opened.
        ZerbinMP->close();
        MarkerTmr->stop();
        // Without this the page times of the supplication just left would still be in use while
        // the new recitation waits for the backend.
        MarkerTimes.clear();
        // On a cold start the media backend may still be loading: the text shows at once and the recitation
        // starts once it can be opened without waiting, unless another supplication or a close came first.
        context().media->whenReady(this, [this, visit, n] {
            if (visit == m_recitationVisit) ui::guarded([this, n] { openRecitation(n); });
        });
    } else {
        // Supplication 0 has no recitation: the timer stops, the times are emptied and a cover is
        // laid over the player.
        MarkerTmr->stop();
        MarkerTimes.clear();
        QareeNameImg->clear();
        ScrolImg->resize(0, ScrolImg->height());
        CurrentTimeLbl->setCaption({});
        TotalTimeLbl->setCaption({});
        // With DoaaNum already 0 this pauses the player but leaves PlayWanted alone, so a
        // recitation that was playing goes on with the next supplication that has one.
        PlayLblClick(2);
        CoverLbl->show();
        // The cover comes to the front and the open panels are then raised again, or it would lie
        // over them.
        CoverLbl->raise();
        raisePanels();
    }

    const int pages = pageCount(static_cast<int>(m_matn.size()));
    std::vector<QByteArray> items;
    for (int p = 1; p <= pages; ++p) items.push_back(QByteArray::number(p));
    PagesListBox->setItems(std::move(items));
    PagesListBox->setGeometry(L::pagesListBox(pagesListHeight(pages)));
    // An empty text has no page to select; PageNum is still 0 and the caption still reads 1.
    if (pages > 0) PagesListBox->setSelected(0);
    PageNum = 0;
    PageNoLbl->setCaption("1");
    ShowMatn();
    // ShowMatn renews commentaries 1 to 3 at every page turn. The English one is renewed here
    // instead, once for each supplication.
    if (m_sharh->selected() == CommentaryPane::kEnglish) {
        m_sharh->reselectEnglish();
    }
}

// Draws page PageNum from m_matn. The old overlays go first, since they lie over the words of the
// former page, and every row is blanked so that a short last page shows no leftover lines.
void TZerbinForm::ShowMatn() {
    RemoveMos();
    for (ui::TextLabel* l : ZerbinLbl) {
        l->setColor(zerbinColour());
        l->setCaption({});
        l->setTransparent(true);
    }
    LineSelectShp->hide();
    for (int r = 0; r < 4; ++r) {
        const std::size_t i = static_cast<std::size_t>(4 * PageNum + r);
        if (i >= m_matn.size()) break;
        const std::string stored = m_matn[i].toStdString();
        // The row shows the text as Mostalahat returns it, with a space at either end, while
        // MosLab is given the place of the stored line and reads that, with its '$' signs.
        ZerbinLbl[static_cast<std::size_t>(r)]->setCaption(bytes(" " + Mostalahat(stored) + " "));
        if (stored.find('$') != std::string::npos) MosLab(PageNum, r);
    }
    const int s = m_sharh->selected();
    // The chosen commentary is clicked again so that it follows the new page.
    if (s >= 1 && s <= 3) m_sharh->BexolLblClick(s);
    // The term overlays of the page stay under an open panel (the search turns pages under it).
    raisePanels();
}

// Anything raised or created on the page can come to lie over an open panel, so the methods that
// do so call this last.
void TZerbinForm::raisePanels() {
    for (FloatingPanel* p : m_panels)
        if (p && p->isVisible()) p->panel()->raise();
}

// Lays a coloured label over each term in a row and gives it the explanation as a hint. placeTerms
// works out the places from the stored line, the row's right edge and a width function.
void TZerbinForm::MosLab(int page, int row) {
    const std::string stored = m_matn[static_cast<std::size_t>(4 * page + row)].toStdString();
    // Must be the same font and size as the rows in buildText, or the measured widths would no
    // longer match the drawn text and the overlays would drift off their words.
    const QFontMetricsF fm(ui::titleFont(ui::kOthmaniGlyphs, 32));
    const auto width = [&fm](std::string_view s) { return fm.horizontalAdvance(ui::glyphString(QByteArray(s.data(), static_cast<qsizetype>(s.size())))); };
    // All rows are placed from the first one, so they must have equal heights and follow each
    // other without gaps: with a top of 100 and a height of 40, row index 2 starts at 180.
    const QRect first = L::ZerbinLbl[0];
    // An overlay is left out when its middle lies before the row's left edge. With the edge at 50,
    // one at 30 with width 30 has its middle at 45 and is skipped; with width 50 the middle is 55
    // and it stays.
    for (const TermOverlay& o : placeTerms(stored, first.left() + first.width(), width)) {
        // A term mostly beyond the row's left end (a line cut to the row) gets no overlay there.
        if (o.left + o.width / 2 < first.left()) continue;
        const int number = static_cast<int>(m_overlays.size()) + 1;
        // One pixel left of and up from the places the old labels needed: our labels draw the row's text and the
        // term's at the same baseline and edge, so this puts the term's red glyphs exactly over its black ones.
        auto* l = new ui::TextLabel(this, QString("LabM%1").arg(number),
                                    QRect(o.left - 1, first.top() + row * first.height(), o.width, first.height()),
                                    ui::kOthmaniGlyphs, 32);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setColor(mostalahColour());
        l->setCaption(bytes(o.caption));
        // A term without an entry gives an empty hint text; the label is still coloured, but the
        // mouse handler shows no balloon for it.
        const auto hint = MosHint(o.token, m_mosTexts);
        const QByteArray hintText = hint ? bytes(*hint) : QByteArray();
        // A screen reader gives the term's explanation with the term, as the hint shows it under the pointer.
        l->setAccessibleDescription(ui::unicodeText(hintText, ui::kTahomaGlyphs));
        // This handler does not call HideAllImages as the others do, because that would hide the
        // balloon it is about to show. The balloon is shown again only when it is hidden or holds
        // another text, not at every small move.
        l->onMouseMove = [this, l, hintText](ui::Control&, const ui::MouseArgs&) {
            WheelTarget = wheel::None;
            ui::HintWindow* hints = context().hints;
            if (hints && !hintText.isEmpty() && (hints->isHidden() || hints->text() != hintText)) hints->showFor(l, hintText);
        };
        // The constructor put the wheel filter on the controls that existed then; overlays are
        // made later and need it one by one.
        l->installEventFilter(this);
        // A Qt child widget created after its parent was shown stays invisible until it is shown
        // itself.
        l->show();
        l->raise();
        m_overlays.push_back(l);
    }
    // The line frame has to stay above the new overlays, and the open panels above both.
    LineSelectShp->raise();
    raisePanels();
}

// Takes down the balloon before the labels, since it may have been shown for one of them. The
// labels are deleted at once and not through deleteLater, so an overlay's own mouse handler must
// not lead here.
void TZerbinForm::RemoveMos() {
    if (context().hints) context().hints->hideHint();
    for (auto it = m_overlays.rbegin(); it != m_overlays.rend(); ++it) delete *it;
    m_overlays.clear();
}

// Turns the page as a click in the page list would, including the jump in the recitation. A number
// outside the list, or an empty list, changes nothing.
void TZerbinForm::selectPage(int page) {
    if (page < 0 || page >= PagesListBox->count()) return;
    PagesListBox->setSelected(page);
    PagesListBoxClick();
}

// Acts on the list's selection: hides the search marks of the old page, moves the recitation to
// the page's start if it has one, redraws and shuts the list.
void TZerbinForm::PagesListBoxClick() {
    const int selected = PagesListBox->selected();
    if (selected < 0) return;
    m_search->hideTextHits();
    PageNum = selected;
    PageNoLbl->setCaption(QByteArray::number(PageNum + 1));
    if (DoaaNum != 0) {
        // A page without a readable marker keeps the recitation where it is.
        const qint64 start = pageStart(MarkerTimes, PageNum, DoaaNum);
        if (start != kNoMarker) {
            ZerbinMP->setPosition(start);
            // The jump must not set a paused recitation going. The playing case below depends on
            // PlayWanted and not on the picture, and stops the background music so that the two do
            // not sound together.
            if (!PauseImg->isHidden()) ZerbinMP->pauseOnly();
            if (PlayWanted) {
                ZerbinMP->play();
                if (context().music) context().music->StopMusic();
            }
        }
    }
    ShowMatn();
    PagesListBox->hide();
}

// Steps through the list panel, whose window shows rows 1 to 7, so that the list scrolls along. It
// does nothing at the last title.
void TZerbinForm::SelectNextDoaa() {
    if (DoaaNum + 1 >= static_cast<int>(m_titles.size())) return;
    const int entries = static_cast<int>(m_titles.size());
    readers::PagedLineView& v = m_list1->view();
    // If the current row is out of the window, the list jumps so that the next entry lands on row
    // 7: from supplication 20 the top becomes 15, and 21 - 15 + 1 is 7. The clamp keeps the top at
    // 0 or above, also for a list shorter than seven.
    if (List1Row < 0 || List1Row > 7) m_list1->setList1Top(std::clamp(DoaaNum + 1 - 6, 0, std::max(0, entries - 7)));
    // On the last row the list first scrolls by one, so the next entry comes up on row 7 again; at
    // the end of the list there is nothing left to scroll.
    if (List1Row == 7 && v.top() < entries - 7) m_list1->setList1Top(v.top() + 1);
    m_list1->ShowList1();
    m_list1->List1Percent();
    // Entry number to row: the entry less the top, plus 1. The top is read after the scrolling
    // above, so this line must stay below it.
    m_list1->List1Lbl1MouseUp(DoaaNum + 1 - v.top() + 1);
    m_search->supplicationChanged();
}

// The mirror of SelectNextDoaa: a jump puts the previous entry on row 1, and from row 1 the list
// scrolls back by one. From supplication 20 out of the window the top becomes 19 and the row 19 -
// 19 + 1, which is 1.
void TZerbinForm::SelectPreviousDoaa() {
    if (DoaaNum == 0) return;
    const int entries = static_cast<int>(m_titles.size());
    readers::PagedLineView& v = m_list1->view();
    if (List1Row < 1 || List1Row > 7) m_list1->setList1Top(std::clamp(DoaaNum - 1, 0, std::max(0, entries - 7)));
    if (List1Row == 1 && v.top() > 0) m_list1->setList1Top(v.top() - 1);
    m_list1->ShowList1();
    m_list1->List1Percent();
    m_list1->List1Lbl1MouseUp(DoaaNum - 1 - v.top() + 1);
    m_search->supplicationChanged();
}

void TZerbinForm::pauseRecitation() { PlayLblClick(2); }

// Carries out a player command and shows its picture; the three are hidden first so that one at
// most is lit. PlayWanted changes only where there is a recitation, so supplication 0 does not
// overwrite the wish.
void TZerbinForm::PlayLblClick(int tag) {
    PlayImg->hide();
    PauseImg->hide();
    StopImg->hide();
    if (tag == 1) {
        if (DoaaNum != 0) PlayWanted = true;
        ZerbinMP->play();
        if (context().music) context().music->StopMusic();
        PlayImg->show();
    } else if (tag == 2) {
        if (DoaaNum != 0) PlayWanted = false;
        // Pausing never resumes: an index choice or a search step on a paused recitation leaves it paused.
        ZerbinMP->pauseOnly();
        PauseImg->show();
    } else if (tag == 3) {
        // Has to be false before selectPage(0) below, since turning the page starts the player
        // again while PlayWanted is true.
        if (DoaaNum != 0) PlayWanted = false;
        ZerbinMP->stop();
        ZerbinMP->rewind();
        StopImg->show();
        selectPage(0);
    }
}

// Keeps the screen in line with the player, which can change state without a button, for example
// after a jump on the progress strip. Then it updates the times and the bar and follows the
// recitation through the pages.
void TZerbinForm::MarkerTmrTimer() {
    const media::Mode mode = ZerbinMP->mode();
    // Testing the picture as well as the mode makes the command run once at a change and not at
    // every tick.
    if (mode == media::Mode::Playing && PlayImg->isHidden()) PlayLblClick(1);
    else if (mode == media::Mode::Paused && PauseImg->isHidden()) PlayLblClick(2);
    else if (mode == media::Mode::Stopped && StopImg->isHidden()) PlayLblClick(3);
    // Read after the mode check, because a stop found there rewinds the player and the older
    // values would no longer fit.
    const qint64 length = ZerbinMP->length();
    const qint64 position = ZerbinMP->position();
    TotalTimeLbl->setCaption(readers::timeText(length));
    CurrentTimeLbl->setCaption(readers::timeText(position));
    ScrolImg->resize(readers::progressWidth(position, length, kStripWidth), ScrolImg->height());
    const int page = followedPage(MarkerTimes, position, DoaaNum, PageNum);
    if (page >= 0 && page < PagesListBox->count()) {
        // The page is set directly and not through selectPage, which would move the player back to
        // the page's marker in the middle of the recitation.
        PageNum = page;
        PagesListBox->setSelected(page);
        PageNoLbl->setCaption(QByteArray::number(page + 1));
        ShowMatn();
    }
}

// Jumps to the clicked place and plays from there, even if the recitation was paused. The play
// picture and PlayWanted follow at the next tick of MarkerTmr.
void TZerbinForm::ScrolLblMouseDown(int x) {
    if (DoaaNum == 0) return;
    const qint64 length = ZerbinMP->length();
    // Shows the new place at once; the clamp keeps the bar inside the strip.
    ScrolImg->resize(std::clamp(x, 0, kStripWidth), ScrolImg->height());
    ZerbinMP->setPosition(readers::jumpPosition(x, length, kStripWidth));
    ZerbinMP->play();
    if (context().music) context().music->StopMusic();
}

// Runs once the media backend is ready. The player and the marker file fail separately: either
// error is reported, and the rest still goes on.
void TZerbinForm::openRecitation(int n) {
    ZerbinMP->setFileName(QString::fromStdString(content::bookPath(state().AppDir, content::BookFile::Recitation, n).string()));
    bool opened = false;
    try {
        ZerbinMP->open();
        opened = true;
    } catch (const std::exception& e) {
        // A recitation that cannot be opened leaves the text readable.
        ui::reportError(QString::fromStdString(e.what()));
    }
    if (opened) {
        // Takes over the state from before: paused stays paused, and a wish to play starts the new
        // recitation without another click.
        if (!PauseImg->isHidden()) ZerbinMP->pauseOnly();
        if (PlayWanted) {
            ZerbinMP->play();
            if (context().music) context().music->StopMusic();
        }
    }
    try {
        MarkerTimes = MarkerToSecond(content::readLines(content::bookPath(state().AppDir, content::BookFile::Markers, n)));
    } catch (const std::exception& e) {
        ui::reportError(QString::fromStdString(e.what()));
    }
    // The whole length goes in as the last entry, after the markers. If the marker file could not
    // be read, it is the only one, as openSupplication emptied the list before.
    MarkerTimes.push_back(ZerbinMP->length());
    MarkerTmr->start();
}

// There are three outcomes: kNoReciter clears the name, a frame from 0 up shows it, and another
// negative value leaves the present picture alone.
void TZerbinForm::ShowQaree() {
    const int frame = reciterFrame(DoaaNum);
    if (frame == kNoReciter) QareeNameImg->clear();
    else if (frame >= 0) QareeNameImg->showFrame(QareeNameImageList, frame);
}

// Marks row 1 to 4 as the chosen line with a frame and a grey ground. The other rows are made
// transparent first, so only one is marked; the next ShowMatn removes the mark.
void TZerbinForm::frameLine(int row) {
    if (row < 1 || row > 4) return;
    for (ui::TextLabel* l : ZerbinLbl) l->setTransparent(true);
    ui::TextLabel* l = ZerbinLbl[static_cast<std::size_t>(row - 1)];
    // One pixel wider than the row on each side, so the frame's upright lines stand beside the
    // text.
    LineSelectShp->setGeometry(l->x() - 1, l->y(), l->width() + 2, l->height());
    LineSelectShp->show();
    // Over the text, under the floating panels (the word index that chose the line is still open).
    LineSelectShp->raise();
    raisePanels();
    l->setTransparent(false);
}

bool TZerbinForm::anyPanelVisible() const {
    for (FloatingPanel* p : m_panels)
        if (p->isVisible()) return true;
    return false;
}

bool TZerbinForm::endSearchShowing() const {
    for (FloatingPanel* p : m_panels)
        if (p->endSearchShowing()) return true;
    return false;
}

void TZerbinForm::dismissEndSearch() {
    for (FloatingPanel* p : m_panels) p->hideEndSearch();
}

// Opens panel k, or shuts it if it is open. The other panels are closed first, so opening through
// here leaves one panel visible at most.
void TZerbinForm::togglePanel(int k) {
    if (k < 1 || k > 6) return;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    for (std::size_t j = 0; j < 6; ++j)
        if (j != i && m_panels[j]->isVisible()) {
            m_panels[j]->panel()->hide();
            m_panels[j]->onClose();
        }
    FloatingPanel& p = *m_panels[i];
    if (p.isVisible()) {
        p.panel()->hide();
        p.onClose();
        return;
    }
    p.panel()->show();
    p.panel()->raise();
    p.panel()->setFocus();
    p.hideEndSearch();
    if (k == 1) m_list1->opened();
    // The second panel has two query boxes; typing starts in the first, whichever was used last.
    if (k == 2) QueryBox = 1;
    if (k == 2) m_list2->opened();
    if (k == 3) m_list3->opened();
    if (k == 4) m_search->opened();
    // Panels 1 to 4 have a query with a blinking caret and start with it empty. Panels 5 and 6
    // have none, so only the stored text is dropped.
    if (k <= 4) {
        p.caretTimer()->setInterval(600);
        p.caretTimer()->start();
        clearQueries();
    } else {
        Query.clear();
        QueryB.clear();
    }
    m_barImg[i]->showFrame(TitlesImageList, k - 1);
}

void TZerbinForm::closeAllPanels() {
    for (FloatingPanel* p : m_panels)
        if (p->isVisible()) {
            p->panel()->hide();
            p->onClose();
        }
}

// Shows the typed text in the boxes. The buffers keep the bytes as typed and Convert3 is applied
// only for display, so Backspace works on the typed bytes. Query is shared by four panels, while
// QueryB belongs to the second box of panel 2.
void TZerbinForm::showQueries() {
    if (QueryBox == 2) {
        m_list2->queryB().setCaption(bytes(text::Convert3(QueryB.toStdString())));
        return;
    }
    const QByteArray shown = bytes(text::Convert3(Query.toStdString()));
    m_list1->query().setCaption(shown);
    m_list2->query().setCaption(shown);
    m_list3->query().setCaption(shown);
    m_search->query().setCaption(shown);
}

// Empties the buffers and the captions together; clearing only the buffers would leave the old
// text on the screen until the next key.
void TZerbinForm::clearQueries() {
    Query.clear();
    QueryB.clear();
    dismissEndSearch();
    m_list1->query().setCaption({});
    m_list2->query().setCaption({});
    m_list2->queryB().setCaption({});
    m_list3->query().setCaption({});
    m_search->query().setCaption({});
    m_search->clearEnglish();
}

// Return starts the action of the open panel. In the second panel QueryBox decides which of its
// two searches runs.
void TZerbinForm::runPanelActions() {
    if (m_panels[0]->isVisible()) m_list1->List1GoSearchLblClick();
    if (m_panels[1]->isVisible()) {
        if (QueryBox == 2) m_list2->List2GoSearchBLblClick();
        else m_list2->List2GoSearchLblClick();
    }
    if (m_panels[2]->isVisible()) m_list3->List3GoSearchLblClick();
    if (m_panels[3]->isVisible()) m_search->List4GoSearchLblClick(false);
    if (m_panels[4]->isVisible()) m_save->GoLblClick();
    if (m_panels[5]->isVisible()) m_print->GoLblClick();
}

const std::filesystem::path& TZerbinForm::appDir() const { return state().AppDir; }

ui::Dialogs* TZerbinForm::dialogs() const { return context().dialogs.get(); }

// The options form's printer is shared when there is one, so its settings count here too.
// Otherwise one is made at the first call and kept for later calls.
QPrinter& TZerbinForm::printer() {
    if (context().options) return context().options->printer();
    if (!m_ownPrinter) m_ownPrinter = std::make_unique<QPrinter>();
    return *m_ownPrinter;
}

// Adds a typed character to the active query if the result still fits its box. A ch of 0 on return
// means the key is used up; the early returns that leave ch as it is pass it on.
void TZerbinForm::FormKeyPress(char& ch) {
    if (endSearchShowing()) return;
    // The English query is typed into its own edit box.
    if (m_search->EnglishQuery() && m_panels[3]->isVisible()) return;
    const unsigned char c = static_cast<unsigned char>(ch);
    // Compared as unsigned, because bytes from 128 up would be negative in a signed char and be
    // dropped as control characters.
    if (c < 32) return;
    if (ch == ' ' && m_panels[3]->isVisible() && m_search->numbersVisible()) {
        ch = 0;
        return;
    }
    if (ch == 'J' || ch == 'B' || ch == 'G' || ch == 'T' || ch == 'U' || ch == 'b') return;
    // The limit of the box that takes the key.
    int limit = 0;
    // True unless the second box of the open subject panel takes the key. It chooses the width
    // limit here and the beep further down.
    const bool main = !(QueryBox == 2 && m_panels[1]->isVisible());
    if (!main) limit = 108;
    else if (m_panels[3]->isVisible()) limit = 235;
    else if (m_panels[2]->isVisible()) limit = 97;
    else if (QueryBox == 1 && m_panels[1]->isVisible()) limit = 97;
    else if (m_panels[0]->isVisible()) limit = 164;
    // With no query box open there is nothing to type into: the key is dropped without a beep.
    if (limit == 0) return;
    QByteArray& q = QueryBox == 2 ? QueryB : Query;
    // The character is added first and measured afterwards, because the width that counts is that
    // of the whole text after Convert3. With a limit of 97, a result 99 wide loses its last byte
    // again and the boxes are redrawn.
    q.append(ch);
    showQueries();
    if (queryTextWidth(bytes(text::Convert3(q.toStdString()))) > limit) {
        q.chop(1);
        showQueries();
        if (main) QApplication::beep();
    }
    ch = 0;
}

// The keyboard order of the screen: 1 to 6 are the title buttons, 7 to 10 the commentary selectors
// and 11 the exit. Other numbers give a null rectangle, which the callers test for.
QRect TZerbinForm::focusRect(int k) const {
    static constexpr std::array<QRect, 11> items{L::DoaaListLbl, L::SubjectListLbl, L::WordListLbl, L::searchLbl,
                                                 L::SaveLbl,     L::PrintLbl,       L::BexolLbl,    L::PelvoniLbl,
                                                 L::TravendilLbl, L::EnglishLbl,    L::ExitImg};
    return k >= 1 && k <= 11 ? items[static_cast<std::size_t>(k - 1)] : QRect();
}

void TZerbinForm::SetCursorTitles() {
    WheelTarget = wheel::None;
    HideAllImages();
    const QRect r = focusRect(KeyIndex);
    if (r.isNull()) return;
    // The pointer itself is moved to the middle of the item, since EnterTitles accepts Return only
    // while the pointer is there. An item at (100,20) of size 60 by 30 gives (130,35), counted
    // from the form's corner.
    ui::Pointer::instance().moveTo(mapToGlobal(r.topLeft()) + QPoint(r.width() / 2, r.height() / 2));
}

// Works the item under KeyIndex, but only if the pointer is still on it; once the mouse has been
// moved off, Return does nothing.
void TZerbinForm::EnterTitles() {
    const QRect r = focusRect(KeyIndex);
    if (r.isNull()) return;
    const QPoint p = ui::Pointer::instance().pos() - mapToGlobal(QPoint(0, 0));
    if (p.x() < r.left() || p.x() > r.left() + r.width() || p.y() < r.top() || p.y() > r.top() + r.height()) return;
    // Items 7 to 10 become commentary numbers 1 to 4 by taking off 6.
    if (KeyIndex <= 6) togglePanel(KeyIndex);
    else if (KeyIndex <= 10) m_sharh->BexolLblClick(KeyIndex - 6);
    else ExitImgClick();
}

// Handles the screen's keys. A key left at 0 is used up, and one that is set back to k goes on,
// for instance to be typed into a query.
void TZerbinForm::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    // The keypad flag is taken out before comparing, and any further modifier makes this false, so
    // Ctrl+Shift+E does not switch the commentary.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const bool playing = ZerbinMP->mode() == media::Mode::Playing;
    const int k = key;
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && !ctrl && PagesListBox->isVisible() && focusWidget() == PagesListBox)
        return;  // the open page list moves its choice to the page before or after
    // Used up unless a branch below gives it back; a new branch that wants the key typed must
    // restore it.
    key = 0;
    switch (k) {
    case Qt::Key_PageUp:
        if (ctrl) m_sharh->view().pageStepUp();
        else if (PageNum > 0) selectPage(PageNum - 1);
        return;
    case Qt::Key_PageDown:
        if (ctrl) m_sharh->view().pageStepDown();
        else if (PageNum + 1 < PagesListBox->count()) selectPage(PageNum + 1);
        return;
    case Qt::Key_Up:
        if (ctrl) {
            m_sharh->view().lineUp();
        } else {
            // The choice goes round: up from item 1 leads to 11, and Down leads from 11 to 1.
            KeyIndex = KeyIndex == 1 ? 11 : KeyIndex - 1;
            SetCursorTitles();
        }
        return;
    case Qt::Key_Down:
        if (ctrl) {
            m_sharh->view().lineDown();
        } else {
            KeyIndex = KeyIndex == 11 ? 1 : KeyIndex + 1;
            SetCursorTitles();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (ctrl) {
            // Left goes forward and Right goes back, as in text that runs from right to left.
            if (k == Qt::Key_Left) SelectNextDoaa();
            else SelectPreviousDoaa();
        } else if (m_search->EnglishQuery() && m_panels[3]->isVisible()) {
            key = k;  // moves the English edit box's cursor
        }
        return;
    case Qt::Key_Space:
        if (anyPanelVisible()) {
            key = k;  // typed into the query
            return;
        }
        // Calls the button's own click handler, so the key and the mouse take the same path
        // through PlayLblClick.
        if (playing) PauseLbl->onClick(*PauseLbl);
        else PlayLbl->onClick(*PlayLbl);
        return;
    case Qt::Key_Escape:
        // A pending search run is only cancelled by the first Esc.
        if (m_search->cancelRun()) return;
        // Esc works in steps: the first press empties typed queries, the next closes the panel,
        // and only with no panel open does it close the screen, and then not while the left button
        // is held.
        if (anyPanelVisible()) {
            if (!Query.isEmpty() || !QueryB.isEmpty() || m_search->englishTyped()) {
                clearQueries();
            } else {
                closeAllPanels();
                HideAllImages();
            }
        } else if (!ui::Pointer::instance().leftHeld()) {
            Close();
        }
        return;
    case Qt::Key_Backspace:
        if (m_search->EnglishQuery() && m_panels[3]->isVisible()) {
            key = k;  // the edit box takes it
            return;
        }
        if (QueryBox == 2) QueryB.chop(1);
        else Query.chop(1);
        showQueries();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An end-of-search picture is taken away first, so that the same press does not start the
        // search again.
        if (endSearchShowing()) dismissEndSearch();
        else if (anyPanelVisible()) runPanelActions();
        else EnterTitles();
        return;
    case Qt::Key_F3:
        // Tested first because togglePanel would close a panel that is already open; Ctrl+S and
        // Ctrl+P below do the same.
        if (!m_panels[3]->isVisible()) togglePanel(4);
        return;
    case Qt::Key_S:
        if (ctrl) {
            if (!m_panels[4]->isVisible()) togglePanel(5);
            return;
        }
        break;
    case Qt::Key_P:
        if (ctrl) {
            if (!m_panels[5]->isVisible()) togglePanel(6);
            return;
        }
        break;
    case Qt::Key_E:
        if (ctrlOnly) {
            if (m_sharh->selected() != CommentaryPane::kEnglish) m_sharh->BexolLblClick(CommentaryPane::kEnglish);
            return;
        }
        break;
    case Qt::Key_M:
        // The music option does not change while the recitation plays.
        if (ctrl && playing) return;
        break;
    default:
        break;
    }
    // Keys that reach this point were not handled above and are handed on unchanged.
    key = k;
    // Ctrl+M and Ctrl+T work the options' switches as on every screen; Esc has been handled above.
    if (ctrl && (k == Qt::Key_M || k == Qt::Key_T)) TitleScreen::FormKeyDown(key, modifiers);
}

// Finds the text of the line that is marked on the screen: first the word index's frame, then the
// search's frame in the text, then the one in the commentary. It returns an empty string if none
// is active.
QString TZerbinForm::foundLine() const {
    // The word index's frame stays until the page is redrawn; the search's frames blink while their timer runs.
    const auto rowUnder = [](const QRect& frame, auto rows) -> QString {
        // Only the height decides: the test point takes its x from the row itself, so a frame
        // around one word still finds the whole row.
        for (const ui::TextLabel* l : rows)
            if (l->geometry().contains(l->x() + 1, frame.center().y())) return l->unicodeText();
        return {};
    };
    if (!LineSelectShp->isHidden()) return rowUnder(LineSelectShp->geometry(), ZerbinLbl);
    std::vector<const ui::TextLabel*> sharhRows;
    for (int k = 1; k <= m_sharh->view().rows(); ++k) sharhRows.push_back(m_sharh->view().row(k));
    for (const auto& [frame, timer, text] : {std::tuple{"SearchShp1", "SearchTmr1", true},
                                             std::tuple{"SharhShp1", "SharhTmr1", false}}) {
        // The shapes and timers are looked up by object name, so renaming them where they are
        // created would silently end the search here.
        const auto* shape = findChild<ui::Shape*>(frame);
        const auto* blink = findChild<ui::Timer*>(timer);
        // A blinking frame is hidden half of the time, so the running timer and not its visibility
        // tells whether the mark is active.
        if (!shape || !blink || !blink->enabled()) continue;
        const QString line = text ? rowUnder(shape->geometry(), ZerbinLbl) : rowUnder(shape->geometry(), sharhRows);
        if (!line.isEmpty()) return line;
    }
    return {};
}

// Chooses what to copy: the marked line if there is one, else the whole commentary if the pointer
// was last over it, else the filled rows of the page on the screen.
QString TZerbinForm::copyText() const {
    if (const QString found = foundLine(); !found.isEmpty()) return found;
    QStringList lines;
    if (WheelTarget == wheel::Commentary) {
        // The stored bytes are glyph codes whose meaning depends on the font, so the conversion
        // needs the family the pane is using now.
        const QString family = m_sharh->view().row(1)->font().family();
        for (const QByteArray& l : m_sharh->SharhLines()) lines << ui::unicodeText(l, family);
        while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines.join('\n');
    }
    for (const ui::TextLabel* l : ZerbinLbl)
        if (!l->caption().isEmpty()) lines << l->unicodeText();
    return lines.join('\n');
}

// Scrolls the pane in WheelTarget by one line per event, however large the turn. Sideways
// movement, and turns while another screen is on top, are accepted without effect.
void TZerbinForm::wheelEvent(QWheelEvent* e) {
    e->accept();
    if (e->angleDelta().y() == 0 || !isOnTop()) return;
    const bool up = e->angleDelta().y() > 0;
    auto step = [up](readers::PagedLineView& v) {
        if (up) v.lineUp();
        else v.lineDown();
    };
    switch (WheelTarget) {
    case wheel::Commentary: step(m_sharh->view()); break;
    case wheel::Supplications: step(m_list1->view()); break;
    case wheel::Subjects: step(m_list2->subjects()); break;
    case wheel::SubSubjects: step(m_list2->subSubjects()); break;
    case wheel::SubjectPlaces: step(m_list2->places()); break;
    case wheel::Words: step(m_list3->words()); break;
    case wheel::WordPlaces: step(m_list3->places()); break;
    default: break;
    }
    e->accept();
}

// While the exit animation runs, further moves over the picture change nothing but KeyIndex, so
// the strip is not started anew.
void TZerbinForm::ExitImgMouseMove() {
    KeyIndex = 11;
    if (ExitTmr->enabled()) return;
    HideAllImages();
    ExitTmr->start();
}

// Takes away the hover pictures. The button of an open panel keeps its picture, or gets it back if
// it was lost, so the bar shows which panel is open.
void TZerbinForm::HideAllImages() {
    for (std::size_t k = 0; k < 6; ++k) {
        // Mouse handlers are set up before buildPanels fills the array, hence the test.
        if (!m_panels[k]) continue;
        if (m_panels[k]->isVisible()) {
            if (!m_barImg[k]->hasPicture()) m_barImg[k]->showFrame(TitlesImageList, static_cast<int>(k));
        } else {
            m_barImg[k]->clear();
        }
        m_panels[k]->hideImages();
    }
    // A term's balloon goes when the pointer moves on to anything else.
    if (context().hints && !m_overlays.empty()) context().hints->hideHint();
    TitleScreen::HideAllImages();
}

// Gives the screen's state as JSON, added to the fields of the base class. It only reads, so it
// can be called at any time after construction.
QJsonObject TZerbinForm::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["DoaaNum"] = DoaaNum;
    o["PageNum"] = PageNum;
    o["PlayWanted"] = PlayWanted;
    o["KeyIndex"] = KeyIndex;
    o["WheelTarget"] = WheelTarget;
    o["List1Top"] = m_list1->List1Top();
    o["List1Row"] = List1Row;
    // Written as hex because the selection is raw glyph bytes and not readable text.
    o["List1Selected"] = QString::fromLatin1(m_list1->view().selected().toHex());
    o["SharhTop"] = m_sharh->SharhTop();
    o["SharhLines"] = static_cast<int>(m_sharh->SharhLines().size());
    o["Sharh"] = m_sharh->selected();
    o["Pages"] = PagesListBox->count();
    o["QueryBox"] = QueryBox;
    // Latin-1 turns each byte into one character, so no byte of the typed query is lost or joined
    // with another.
    o["Query"] = QString::fromLatin1(Query);
    o["QueryB"] = QString::fromLatin1(QueryB);
    o["LabM"] = static_cast<int>(m_overlays.size());
    o["WordNum"] = m_list3->WordNum;
    o["OccurrenceNum"] = m_list3->OccurrenceNum;
    o["SubjectNum"] = m_list2->SubjectNum;
    m_search->addFields(o);
    QJsonArray panels;
    // One true or false for each panel, in the order of m_panels.
    for (FloatingPanel* p : m_panels) panels.append(p->isVisible());
    o["Panels"] = panels;
    return o;
}

}  // namespace book
