/*
 * Shows one of three commentaries or the English translation of the current supplication in a
 * scrolling view of five rows. A click on a selector hides all marks, reads that text's file,
 * prepares its lines and first row, hands both to the view and finally shows the selector's mark.
 * The visible mark is the only record of the choice, and selected() reads it back. The
 * supplication and page come from the doaa and page callbacks, each taken as 0 when unset.
 */
#include "book/commentary_pane.h"

#include <QFontMetricsF>
#include <QPainter>

#include "book/book_index.h"
#include "readers/english_advance.h"
#include "book/layout/zerbin_form_layout.h"
#include "content/app_dir.h"
#include "content/line_file.h"
#include "ui/error_report.h"
#include "ui/glyph_text.h"

namespace book {

namespace L = layout::TZerbinForm;

namespace {

constexpr int kRows = 5;
// Indexed by selector tag minus one, so the order must follow the first three selectors; English
// takes another branch and needs no entry.
constexpr std::array<int, 3> kIndexFiles{399, 490, 492};

// The mark over the chosen selector: a gold frame with a light wash.
QImage selectionMark(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(255, 236, 170, 70));
    QPainter p(&img);
    // The stroke is centred on the rectangle's edge, so the one-pixel inset keeps both pixels of
    // its width inside the image: at a width of 40 the right edge lies at 39 and the stroke ends
    // at 40.
    p.setPen(QPen(QColor(201, 165, 74), 2));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return img;
}

std::vector<QByteArray> toBytes(const std::vector<std::string>& lines) {
    std::vector<QByteArray> out;
    out.reserve(lines.size());
    for (const std::string& l : lines) out.emplace_back(l.data(), static_cast<qsizetype>(l.size()));
    return out;
}

}  // namespace

CommentaryPane::CommentaryPane(QWidget* screen, std::filesystem::path appDir) : m_appDir(std::move(appDir)) {
    readers::PagedLineView::Spec spec;
    spec.rowPrefix = "SharhLbl";
    spec.rows.assign(L::SharhLbl.begin(), L::SharhLbl.end());
    spec.family = ui::kTahomaGlyphs;
    spec.pixelSize = 16;
    spec.steps = {{"SharhScollUpLbl", "SharhScollDownLbl", L::SharhScollUpLbl, L::SharhScollDownLbl, "SharhUpTmr",
                   "SharhDownTmr"}};
    spec.gaugeName = "SharhGauge";
    spec.gauge = L::SharhGauge;
    spec.rule = {4, 6, 9};
    m_view = std::make_unique<readers::PagedLineView>(screen, spec);
    m_view->plainColour = [this] { return colour(); };
    m_view->onLineStepReleased = [this] {
        if (onHideHighlights) onHideHighlights();
    };

    const std::array<QRect, 4> labels{L::BexolLbl, L::PelvoniLbl, L::TravendilLbl, L::EnglishLbl};
    const std::array<const char*, 4> names{"Bexol", "Pelvoni", "Travendil", "English"};
    for (int t = 1; t <= 4; ++t) {
        const std::size_t i = static_cast<std::size_t>(t - 1);
        m_labels[i] = new ui::ImageControl(screen, QString(names[i]) + "Lbl", labels[i]);
        m_labels[i]->setTag(t);
        m_marks[i] = new ui::ImageControl(screen, QString(names[i]) + "Img", labels[i]);
        // The mark is created after its label over the same rectangle and so lies above it;
        // without this it would take the clicks and mouse moves meant for the label.
        m_marks[i]->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_marks[i]->showOwn(selectionMark(labels[i].size()));
        m_marks[i]->hide();
        m_labels[i]->onClick = [this, t](ui::Control&) { BexolLblClick(t); };
        m_labels[i]->onMouseMove = [this, t](ui::Control&, const ui::MouseArgs&) {
            if (onSelectorMove) onSelectorMove(t);
        };
    }
}

int CommentaryPane::selected() const {
    // isHidden() reports only an explicit hide, so the choice is still found while the whole
    // screen is not shown.
    for (int t = 1; t <= 4; ++t)
        if (!m_marks[static_cast<std::size_t>(t - 1)]->isHidden()) return t;
    return 0;
}

void CommentaryPane::setGlyphFont(bool glyph) {
    for (int k = 1; k <= kRows; ++k) {
        ui::TextLabel* l = m_view->row(k);
        l->setFontFamily(glyph ? ui::kTahomaGlyphs : ui::kTahoma);
        l->setPixelSize(16);
        l->setAlignment((glyph ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void CommentaryPane::BexolLblClick(int t) {
    if (t < 1 || t > 4) return;
    // A second click on English keeps the reader's scroll position. A commentary is loaded again
    // instead, which brings it back to the lines of the current page.
    if (t == kEnglish && selected() == kEnglish) return;
    // From here until the end of the method selected() returns 0, also for the onHideHighlights
    // callback that ShowSharh runs.
    for (ui::ImageControl* m : m_marks) m->hide();
    std::vector<QByteArray> lines;
    int top = 0;
    const int d = doaa ? doaa() : 0;
    const auto file = content::dataPath(m_appDir, content::bookFileNumber(static_cast<content::BookFile>(t + 3), d));
    const auto blank = std::vector<QByteArray>(kRows);
    // A missing file still counts as a choice: the pane shows empty rows and the selector gets its
    // mark.
    if (!std::filesystem::exists(file)) {
        lines = blank;
    } else if (t == kEnglish) {
        setGlyphFont(false);
        // Must match the family and size set by setGlyphFont(false), or the lines would be wrapped
        // for other widths than those drawn.
        const QFontMetricsF metrics(ui::titleFont(ui::kTahoma, 16));
        lines = toBytes(readers::wrapEnglish(content::readLines(file), L::EngRichEdit.width(), readers::latin1Advance(metrics)));
    } else {
        setGlyphFont(true);
        const auto indexFile = content::dataPath(m_appDir, kIndexFiles[static_cast<std::size_t>(t - 1)]);
        const auto index = content::tryReadLines(indexFile);
        // Without its page index the commentary has no pages to show; the reader is told which file is at fault.
        if (!index) ui::reportError(QString::fromStdString(indexFile.string() + ": the commentary's page index cannot be read."));
        const std::string indexLine =
            index && static_cast<std::size_t>(d) < index->size() ? (*index)[static_cast<std::size_t>(d)] : std::string();
        lines = toBytes(content::readLines(file));
        // The page callback counts from 0 and the lookup from 1, while the returned line number
        // counts from 1 and the view's top from 0. On page() 2 the lookup asks for page 3, and an
        // answer of 41 gives top 40.
        const int s = GetSharhLinesNumber(indexLine, (page ? page() : 0) + 1);
        if (s <= 0) lines = blank;
        else top = s - 1;
        if (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
    }
    m_view->setLines(std::move(lines));
    m_view->setTop(top);
    ShowSharh();
    SharhPercent();
    m_marks[static_cast<std::size_t>(t - 1)]->show();
}

void CommentaryPane::reselectEnglish() {
    // With the mark still up, the click handler would take this for a repeated click and return
    // without reading the file again.
    m_marks[kEnglish - 1]->hide();
    BexolLblClick(kEnglish);
}

void CommentaryPane::ShowSharh() {
    m_view->show();
    if (onHideHighlights) onHideHighlights();
}

void CommentaryPane::SharhPercent() {
    if (m_view->count() == kRows) m_view->setTop(0);
    m_view->percent();
}

}  // namespace book
