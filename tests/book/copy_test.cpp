// Copy in the reader: Ctrl+C puts what the page shows on the clipboard as Unicode in reading order, a found
// line alone while it is framed, and the open commentary while the pointer is on its pane.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "book/commentary_pane.h"
#include "book/zerbin_form.h"
#include "text/cp1256.h"
#include "text/unicode_text.h"
#include "ui/glyph_text.h"
#include "ui/input.h"
#include "ui/timer.h"

#include "reader_fixture.h"

namespace book {
namespace {

// Marks, the shadda with its vowel, the divine name's ligature, a number, an Arabic comma and quotation
// marks.
const QStringList kPage{
    QString::fromUtf8("الحَمْدُ لِلَّهِ رَبِّ العالَمِين"),
    QString::fromUtf8("وَصَلَّى اللهُ عَلى مُحَمَّدٍ"),
    QString::fromUtf8("سَنَةَ 1420، «قالَ»"),
    QString::fromUtf8("إِلهي أَنْتَ الرَّحِيمُ؟"),
};

std::vector<std::string> storedLines(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& l : lines)
        out.push_back(text::glyphsFromUnicode(text::decodeUtf8(l.toStdString())));
    return out;
}

class Copy : public ReaderTest {
  protected:
    QString copied() {
        QGuiApplication::clipboard()->setText("before");
        key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    static QString composed(const QStringList& lines) {
        return lines.join('\n').normalized(QString::NormalizationForm_C);
    }
};

TEST_F(Copy, CtrlCCopiesThePageAsUnicodeInReadingOrder) {
    QStringList lines = kPage;
    lines << QString::fromUtf8("بِسْمِ اللهِ"); // page 2
    start({{101, storedLines(lines)}});
    EXPECT_EQ(copied(), composed(kPage));
    reader()->selectPage(1);
    EXPECT_EQ(copied(), composed({lines[4]}));
}

TEST_F(Copy, AFramedLineIsCopiedAlone) {
    start({{101, storedLines(kPage)}});
    reader()->frameLine(3);
    EXPECT_EQ(copied(), composed({kPage[2]}));
    reader()->ShowMatn(); // the frame goes with the redraw
    EXPECT_EQ(copied(), composed(kPage));
}

TEST_F(Copy, ASearchHitCopiesItsLine) {
    start({{101, storedLines(kPage)}});
    key(Qt::Key_F3);
    for (char c : text::unicodeToKeys(U"محمد"))
        ui::sendChar(reader(), QChar(c));
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(reader()->findChild<ui::Timer*>("SearchTmr1")->enabled()) << "the hit is framed";
    EXPECT_EQ(copied(), composed({kPage[1]}));
}

TEST_F(Copy, WithThePointerOnTheCommentaryItsLinesAreCopied) {
    start({{101, storedLines(kPage)}});
    ui::sendMove(get<ui::TextLabel>("SharhLbl1"), {5, 5});
    ASSERT_EQ(field("WheelTarget"), wheel::Commentary);
    QStringList expected;
    for (const QByteArray& l : reader()->commentary().SharhLines()) {
        const std::u32string u = text::glyphsToUnicode(l.toStdString(), text::GlyphFont::Tahoma);
        expected << QString::fromUcs4(u.data(), qsizetype(u.size())).trimmed();
    }
    while (!expected.isEmpty() && expected.back().isEmpty())
        expected.removeLast();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(copied(), composed(expected));
    EXPECT_NE(copied(), composed(kPage));
}

} // namespace
} // namespace book
