// The reader as a screen reader sees it: the page's lines as Unicode text in reading order after the top bar,
// the bar's buttons named by the demo title's captions, and Down (the bar's keyboard walk) moving the
// accessible focus along the bar.
#include <gtest/gtest.h>

#include <QAccessible>

#include "book/zerbin_form.h"
#include "text/cp1256.h"
#include "text/unicode_text.h"
#include "ui/accessibility.h"

#include "reader_fixture.h"

namespace book {
namespace {

const QStringList kPage{
    QString::fromUtf8("الحَمْدُ لِلَّهِ رَبِّ العالَمِين"),
    QString::fromUtf8("وَصَلَّى اللهُ عَلى مُحَمَّدٍ"),
    QString::fromUtf8("سَنَةَ 1420، «قالَ»"),
    QString::fromUtf8("إِلهي أَنْتَ الرَّحِيمُ؟"),
};

class ReaderAccessibility : public ReaderTest {
  protected:
    void startWithPage() {
        std::vector<std::string> lines;
        for (const QString& l : kPage)
            lines.push_back(text::glyphsFromUnicode(text::decodeUtf8(l.toStdString())));
        start({{101, lines}});
    }
    // The reader's children as (role, name), in the order a screen reader reads them.
    std::vector<std::pair<QAccessible::Role, QString>> tree() {
        std::vector<std::pair<QAccessible::Role, QString>> out;
        QAccessibleInterface* r = QAccessible::queryAccessibleInterface(reader());
        for (int i = 0; i < r->childCount(); ++i)
            if (!r->child(i)->state().invisible)
                out.emplace_back(r->child(i)->role(), r->child(i)->text(QAccessible::Name));
        return out;
    }
};

TEST_F(ReaderAccessibility, ThePageReadsAsItsFourLinesAfterTheTopBar) {
    startWithPage();
    QStringList expected;
    for (const QString& l : kPage)
        expected << l.normalized(QString::NormalizationForm_C);
    const auto t = tree();
    QStringList lines;
    std::size_t firstLine = t.size();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].first == QAccessible::StaticText && expected.contains(t[i].second)) {
            firstLine = std::min(firstLine, i);
            lines << t[i].second;
        }
    EXPECT_EQ(lines, expected);
    // Before the page: the six bar buttons right to left, as the demo title's pictures name them.
    ASSERT_GE(firstLine, 6u);
    const QStringList bar{"فهرس الأدعية", "الموضوعات", "الكلمات", "البحث", "الحفظ", "الطباعة"};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(t[k].first, QAccessible::Button);
        EXPECT_EQ(t[k].second, bar[qsizetype(k)]);
    }
}

TEST_F(ReaderAccessibility, DownWalksTheAccessibleFocusAlongTheBar) {
    startWithPage();
    key(Qt::Key_Down);
    ASSERT_NE(ui::accessibleFocus(), nullptr);
    EXPECT_EQ(ui::accessibleFocus()->objectName(), "DoaaListLbl");
    key(Qt::Key_Down);
    EXPECT_EQ(ui::accessibleFocus()->objectName(), "SubjectListLbl");
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(ui::accessibleFocus());
    EXPECT_TRUE(focused->state().focused);
    EXPECT_EQ(focused->text(QAccessible::Name), QString::fromUtf8("الموضوعات"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reader())->focusChild(), focused);
}

} // namespace
} // namespace book
