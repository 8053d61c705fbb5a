#pragma once
// book::CommentaryPane: the five-line pane under the supplication text with its four selectors: three
// commentaries that follow the reader's page through their page index files, and the English translation,
// laid out to the pane's width and scrolled by hand. Scrolling is the paged line view with five rows and a
// page step of 4.

#include <QByteArray>
#include <QColor>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "readers/paged_line_view.h"
#include "ui/image_control.h"

namespace book {

class CommentaryPane {
public:
    // Selector tags: 1..3 the commentaries, 4 the English translation.
    static constexpr int kEnglish = 4;

    CommentaryPane(QWidget* screen, std::filesystem::path appDir);

    // Selects and loads a text for the current supplication and page (BexolLblClick).
    void BexolLblClick(int selector);
    // The translation of a newly opened supplication, from its first line.
    void reselectEnglish();
    void ShowSharh();
    void SharhPercent();
    // The chosen selector, 0 before any choice.
    int selected() const;
    int SharhTop() const { return m_view->top(); }
    const std::vector<QByteArray>& SharhLines() const { return m_view->lines(); }
    readers::PagedLineView& view() { return *m_view; }
    ui::ImageControl* selector(int tag) const { return m_labels[static_cast<std::size_t>(tag - 1)]; }

    std::function<int()> doaa, page;
    std::function<QColor()> colour = [] { return QColor(Qt::black); };
    std::function<void(int tag)> onSelectorMove;  // keyboard focus 7..10
    std::function<void()> onHideHighlights;       // the pane's search highlights (search panel)

private:
    void setGlyphFont(bool glyph);

    std::filesystem::path m_appDir;
    std::unique_ptr<readers::PagedLineView> m_view;
    std::array<ui::ImageControl*, 4> m_labels{};
    std::array<ui::ImageControl*, 4> m_marks{};
};

}  // namespace book
