// The generated font files: their names and tables, a glyph at U+F000 + code for every code of the font map,
// and, the main check, glyph text drawn in them looks like the same Arabic shaped by a full shaper with the
// font each was drawn from.

#include <gtest/gtest.h>
#include <hb.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QGlyphRun>
#include <QSet>
#include <QtEndian>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ink_comparison.h"
#include "text/cp1256.h"
#include "text/glyph_table.h"
#include "text/table_json.h"
#include "text/unicode_text.h"

namespace {

using fonts::test::compareInk;
using fonts::test::InkMeasures;

QString fontsDir() {
    return QStringLiteral(ZERBIN_FONTS_DIR);
}

// Family of a font file, registered with the application once.
QString familyOf(const QString& path) {
    static QMap<QString, QString> loaded;
    if (!loaded.contains(path)) {
        const int id = QFontDatabase::addApplicationFont(path);
        loaded[path] = id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return loaded[path];
}

QJsonArray fontMap(const char* family) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text::fontMapJson())).object()[family].toArray();
}

QString glyphString(const std::string& glyphs) {
    QString s;
    for (unsigned char b : glyphs)
        s.append(QChar(char16_t(0xF000 + b)));
    return s;
}

// The (platform, encoding) pairs of a font's cmap subtables.
QSet<QPair<int, int>> cmapEncodings(const QRawFont& font) {
    const QByteArray cmap = font.fontTable("cmap");
    QSet<QPair<int, int>> out;
    if (cmap.size() < 4)
        return out;
    const auto* d = reinterpret_cast<const uchar*>(cmap.constData());
    const int n = qFromBigEndian<quint16>(d + 2);
    for (int i = 0; i < n && 4 + 8 * (i + 1) <= cmap.size(); ++i)
        out.insert({qFromBigEndian<quint16>(d + 4 + 8 * i), qFromBigEndian<quint16>(d + 6 + 8 * i)});
    return out;
}

struct FontFile {
    const char* file;
    const char* family;
    bool glyphFont; // re-encoded to the code table (the Tahoma copy keeps its own tables)
};

TEST(GlyphFontFiles, NamesAndTables) {
    const FontFile files[] = {
        {"TolvaneT.ttf", "TolvaneTahoma", true},
        {"TOthmani.TTF", "TolvaneOthmani", true},
        {"TAHOMA.TTF", "Tahoma", false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QString path = fontsDir() + "/" + f.file;
        ASSERT_EQ(familyOf(path), f.family);
        if (!f.glyphFont)
            continue;
        const QRawFont raw(path, 20);
        ASSERT_TRUE(raw.isValid());
        // Nothing may reshape the glyphs: one byte, one glyph, its own advance. Only the marks move (GPOS).
        for (const char* table : {"GSUB", "kern", "morx", "kerx"})
            EXPECT_TRUE(raw.fontTable(table).isEmpty()) << table;
        EXPECT_FALSE(raw.fontTable("GPOS").isEmpty());
        const auto enc = cmapEncodings(raw);
        EXPECT_TRUE(enc.contains({3, 1})) << "Unicode subtable";
        EXPECT_TRUE(enc.contains({3, 0})) << "symbol subtable";
    }
}

struct GlyphFont {
    const char* family;
    const char* file;
    const char* sourceFamily;
    const char* sourceFile;
    text::GlyphFont engineFont;
};

const GlyphFont kTahoma{"TolvaneTahoma", "TolvaneT.ttf", "Noto Sans Arabic", ZERBIN_SOURCE_NOTO_ARABIC,
                        text::GlyphFont::Tahoma};
const GlyphFont kOthmani{"TolvaneOthmani", "TOthmani.TTF", "Amiri", ZERBIN_SOURCE_AMIRI,
                         text::GlyphFont::Othmani};

void PrintTo(const GlyphFont& f, std::ostream* os) {
    *os << f.family;
}

class FontMapCoverage : public ::testing::TestWithParam<GlyphFont> {};

TEST_P(FontMapCoverage, EveryCodeHasItsGlyph) {
    const GlyphFont& f = GetParam();
    const QRawFont raw(fontsDir() + "/" + f.file, 100);
    ASSERT_TRUE(raw.isValid());
    const QJsonArray map = fontMap(f.family);
    ASSERT_FALSE(map.isEmpty());

    double widestLetter = 0;
    for (const auto& v : map) {
        const QJsonObject e = v.toObject();
        if (e["kind"].toString() != "letter")
            continue;
        const auto g = raw.glyphIndexesForString(QString(QChar(char16_t(0xF000 + e["code"].toInt()))));
        widestLetter = std::max(widestLetter, raw.advancesForGlyphIndexes(g).value(0).x());
    }

    QSet<quint32> ligatureGlyphs;
    for (const auto& v : map) {
        const QJsonObject e = v.toObject();
        const int code = e["code"].toInt();
        const QString kind = e["kind"].toString();
        SCOPED_TRACE(std::to_string(code) + " " + kind.toStdString());
        const QChar c(char16_t(0xF000 + code));
        ASSERT_TRUE(raw.supportsCharacter(c));
        const auto glyphs = raw.glyphIndexesForString(QString(c));
        ASSERT_EQ(glyphs.size(), 1);
        ASSERT_NE(glyphs[0], 0u);
        const QRectF ink = raw.pathForGlyph(glyphs[0]).boundingRect();
        const double advance = raw.advancesForGlyphIndexes(glyphs).value(0).x();
        if (kind == "mark") {
            // Zero advance, and the ink over the glyph that follows it to the right.
            EXPECT_EQ(advance, 0);
            EXPECT_GT(ink.width(), 0);
            EXPECT_GE(ink.left(), 0);
            EXPECT_LE(ink.right(), widestLetter);
        } else if (kind == "letter" || kind == "ligature" || kind == "word_ligature") {
            EXPECT_GT(ink.width(), 0);
            EXPECT_GT(ink.height(), 0);
            EXPECT_GT(advance, 0);
        } else {
            EXPECT_TRUE(code == ' ' || ink.width() > 0);
            EXPECT_GT(advance, 0);
        }
        if (kind == "ligature")
            ligatureGlyphs.insert(glyphs[0]);
    }
    // Each of the two- and three-letter ligatures is a glyph of its own.
    EXPECT_EQ(ligatureGlyphs.size(),
              f.engineFont == text::GlyphFont::Othmani ? text::othmaniLigatures().size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontMapCoverage, ::testing::Values(kTahoma, kOthmani),
                         [](const auto& info) { return std::string(info.param.family); });

// ------------------------------------------------------------------------------------------ rendering

constexpr int kPixelSize = 40;

QFont fontOf(const QString& family) {
    QFont font(family);
    font.setPixelSize(kPixelSize);
    font.setStyleStrategy(QFont::NoFontMerging); // a missing glyph must show, not come from another font
    return font;
}

QImage render(const QFont& font, const QString& line, int width) {
    QImage image(width, kPixelSize * 3, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(kPixelSize, kPixelSize * 1.9), line);
    return image;
}

void savePair(const QImage& top, const QImage& bottom, const QString& name) {
    QImage pair(top.width(), top.height() + bottom.height(), QImage::Format_Grayscale8);
    QPainter p(&pair);
    p.drawImage(0, 0, top);
    p.drawImage(0, top.height(), bottom);
    p.end();
    pair.save(QDir::current().filePath(name));
}

// The glyph line and the shaped line may differ by kerning, by the source's contextual letter variants (Amiri
// has many) and by mark positioning, never by missing, unjoined or misplaced letters. Figures measured at
// 40 px over the sentences below, the worst of each:
//   as built          TolvaneTahoma   mass 0.99  width 0.99-1.01  columns 0.99  rows 1.00  IoU 0.96
//                     TolvaneOthmani  mass 1.05  width 1.06       columns 0.85  rows 0.98  IoU 0.80
//   marks at one fixed place each (no pair adjustments)
//                     TolvaneTahoma   mass 0.98  width 0.99-1.01  columns 0.91  rows 0.97  IoU 0.80
//                     TolvaneOthmani  mass 1.05  width 1.07       columns 0.81  rows 0.98  IoU 0.74
//   letters isolated  TolvaneTahoma   mass 1.12  width 1.08       columns 0.64  rows 0.90  IoU 0.72 (best)
//                     TolvaneOthmani  mass 1.18  width 1.18       columns 0.71  rows 0.87  IoU 0.70 (best)
//   marks moved onto the letter to their left, in the sentences with most marks:
//                     TolvaneTahoma   columns 0.78-0.89  IoU 0.67-0.75
//                     TolvaneOthmani  columns 0.78-0.90  IoU 0.59-0.70
struct Thresholds {
    double mass;    // |massRatio - 1| at most
    double width;   // |widthRatio - 1| at most
    double columns; // columnCorrelation at least
    double rows;    // rowCorrelation at least
    double iou;     // blurredIoU at least
};
// Smoothing and dilation of a tenth of an em, stretches of two ems that may slide by up to 0.4 em.
constexpr fonts::test::InkOptions kInk{kPixelSize / 10, kPixelSize / 10, 2 * kPixelSize, 2 * kPixelSize / 5};
constexpr Thresholds kTahomaLimits{0.05, 0.04, 0.88, 0.95, 0.77};  // against Noto Sans Arabic
constexpr Thresholds kOthmaniLimits{0.08, 0.10, 0.75, 0.95, 0.71}; // against Amiri

bool within(const InkMeasures& m, const Thresholds& t) {
    return std::abs(m.massRatio - 1) <= t.mass && std::abs(m.widthRatio - 1) <= t.width &&
           m.columnCorrelation >= t.columns && m.rowCorrelation >= t.rows && m.blurredIoU >= t.iou;
}

std::string describe(const InkMeasures& m) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "mass %.3f width %.3f columns %.3f rows %.3f iou %.3f", m.massRatio,
                  m.widthRatio, m.columnCorrelation, m.rowCorrelation, m.blurredIoU);
    return buf;
}

// Real sentences (shadda typed before its vowel, as on the keyboard): together every letter in every form it
// takes, the eight marks, shadda with each of the six vowels, the four lam-alefs in both forms, the divine
// name, numbers, tatweel, the Arabic punctuation, the quotation marks and the ornament. (The division and
// multiplication signs are not in Noto Sans Arabic, so there is nothing to compare them with.)
const char* const kSentences[] = {
    "نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر ومغلف بجلد أزرق",
    "الحمد لله رب العالمين، والله أكبر",
    "بِسْمِ رَبِّكَ الَّذِي خَلَقَ مُحَمَّدٌ رَسُولٌ حَقٌّ حَقًّا",
    "أَعُوذُ بِكَ مِنْ كُلِّ شَرٍّ، وَمِنْ سُوءِ ظَنٍّ بِعَدُوٍّ",
    "لا إله إلا أنت، فلا تلألأ ملآن فلإخوانه لآلئ لأنه",
    "سُئِلَ المرءُ عن مؤمنٍ: هل آمن؟ نعم سنة 1420 هـ",
    "فيها 83 دعاء و 3 شروح ومئة بيت",
    "هَلْ تُؤْمِنُ بِالْقَضَاءِ وَالْقَدَرِ؟ ثُمَّ ظَهَرَ غَيْثٌ",
    "«يَرُدُّ السلامَ؛ ويقول: مرحبًا» ۞",
    // Real words for the letter forms the sentences above do not reach.
    "رؤوف بإذن مآل مبادئ مرئي كتب صلاة بنات ميراث مثل زوج حج جميل صبح فرخ شيخ يخرج خبز رأس شمس",
    "عرش جيش يشرب خاص صبر بصر أرض بيض ضوء شرط خيط مطر لحاظ حفظ ذراع فراغ بليغ حروف سفر ملاك يوم هدى في "
    "لإبراهيم مدّ كتابًا",
};

// Othmani text is stored with its two- and three-letter ligatures where the letters allow them, which is how
// the source font joins those letters too. Read in reading order (from the end of the display-order string),
// the longest ligature wins.
std::string withOthmaniLigatures(const std::string& glyphs) {
    std::string out;
    std::size_t end = glyphs.size();
    while (end > 0) {
        const text::OthmaniLigature* best = nullptr;
        std::size_t bestLen = 0;
        for (const auto& lig : text::othmaniLigatures()) {
            const std::string letters = text::ligatureLetters(lig);
            if (letters.size() > bestLen && letters.size() <= end &&
                glyphs.compare(end - letters.size(), letters.size(), letters) == 0) {
                best = &lig;
                bestLen = letters.size();
            }
        }
        if (best) {
            out.insert(out.begin(), static_cast<char>(best->code));
            end -= bestLen;
        } else {
            out.insert(out.begin(), glyphs[end - 1]);
            --end;
        }
    }
    return out;
}

std::string glyphsOf(const std::string& utf8, text::GlyphFont font) {
    const std::string glyphs = text::glyphsFromUnicode(text::decodeUtf8(utf8));
    return font == text::GlyphFont::Othmani ? withOthmaniLigatures(glyphs) : glyphs;
}

struct RenderCase {
    GlyphFont font;
    Thresholds limits;
    int sentence;
};

void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.font.family << " sentence " << c.sentence;
}

class GlyphTextLooksShaped : public ::testing::TestWithParam<RenderCase> {};

struct Rendered {
    QImage glyphs, shaped;
    InkMeasures measures;
};

Rendered renderBoth(const GlyphFont& f, const std::string& glyphs, const QString& unicode) {
    const QString family = familyOf(fontsDir() + "/" + f.file);
    const QString sourceFamily = familyOf(f.sourceFile);
    EXPECT_EQ(family, f.family);
    EXPECT_EQ(sourceFamily, f.sourceFamily);
    const QFont glyphFont = fontOf(family), sourceFont = fontOf(sourceFamily);
    EXPECT_EQ(QFontInfo(glyphFont).family(), family);
    EXPECT_EQ(QFontInfo(sourceFont).family(), sourceFamily);
    const QString line = glyphString(glyphs);
    const int width = int(std::max(QFontMetricsF(glyphFont).horizontalAdvance(line),
                                   QFontMetricsF(sourceFont).horizontalAdvance(unicode))) +
                      2 * kPixelSize;
    Rendered r{render(glyphFont, line, width), render(sourceFont, unicode, width), {}};
    r.measures = compareInk(r.glyphs, r.shaped, kInk);
    return r;
}

TEST_P(GlyphTextLooksShaped, LikeTheSourceFont) {
    const RenderCase& c = GetParam();
    const std::string utf8 = kSentences[c.sentence];
    const std::string glyphs = glyphsOf(utf8, c.font.engineFont);

    // Every byte must be one the font draws (the Othmani font uses part of the ASCII range for ligatures).
    QSet<int> codes;
    for (const auto& v : fontMap(c.font.family))
        codes.insert(v.toObject()["code"].toInt());
    for (unsigned char b : glyphs)
        ASSERT_TRUE(codes.contains(b)) << "byte " << int(b);

    const Rendered r = renderBoth(c.font, glyphs, QString::fromStdString(utf8));
    savePair(r.glyphs, r.shaped, QString("render_%1_%2.png").arg(c.font.family).arg(c.sentence));
    RecordProperty("measures", describe(r.measures));
    std::printf("[ measures ] %s sentence %d: %s\n", c.font.family, c.sentence, describe(r.measures).c_str());
    EXPECT_TRUE(within(r.measures, c.limits)) << describe(r.measures);
}

// The measure has to tell a joined line from the same letters left unjoined: draw every letter in its
// isolated form and the comparison must fail.
TEST_P(GlyphTextLooksShaped, RejectsUnjoinedLetters) {
    const RenderCase& c = GetParam();
    const std::string utf8 = kSentences[c.sentence];
    std::string glyphs = text::glyphsFromUnicode(text::decodeUtf8(utf8));
    bool changed = false;
    for (char& b : glyphs)
        if (const auto* g = text::groupOfCode(static_cast<text::Byte>(b));
            g && g->iso != static_cast<text::Byte>(b)) {
            b = static_cast<char>(g->iso);
            changed = true;
        }
    ASSERT_TRUE(changed);
    const Rendered r = renderBoth(c.font, glyphs, QString::fromStdString(utf8));
    EXPECT_FALSE(within(r.measures, c.limits)) << describe(r.measures);
}

// Each two- and three-letter ligature of the Othmani font, drawn alone, looks more like the source shaping
// its own letters (held in the ligature's form by zero-width joiners) than like the shaping of any other
// ligature's letters: the right letters, dots included, in the right form. Compared whole, with a slide of a
// few pixels and little dilation, so that dots count. Measured: its own IoU 0.87 and more; the nearest other
// ligature (teh-jeem against noon-jeem, beh-noon against yeh-noon, feh-meem against qaf-meem) at least 0.06
// lower.
TEST(OthmaniLigatures, EachLooksLikeItsOwnLetters) {
    struct Word {
        int code;
        QString unicode;
    };
    std::vector<Word> words;
    for (const auto& v : fontMap(kOthmani.family)) {
        const QJsonObject e = v.toObject();
        if (e["kind"].toString() != "ligature")
            continue;
        const QString form = e["form"].toString();
        QString word;
        if (form == "final" || form == "medial")
            word += QChar(0x200D);
        for (const auto& c : e["text"].toArray())
            word += QChar(char16_t(c.toInt()));
        if (form == "initial" || form == "medial")
            word += QChar(0x200D);
        words.push_back({e["code"].toInt(), word});
    }
    ASSERT_EQ(words.size(), text::othmaniLigatures().size());

    const QFont glyphFont = fontOf(familyOf(fontsDir() + "/" + kOthmani.file));
    const QFont sourceFont = fontOf(familyOf(kOthmani.sourceFile));
    const int width = 4 * kPixelSize;
    const fonts::test::InkOptions exact{1, 1, width, kPixelSize / 10};
    std::vector<QImage> shaped;
    for (const auto& w : words)
        shaped.push_back(render(sourceFont, w.unicode, width));
    for (std::size_t k = 0; k < words.size(); ++k) {
        const QImage glyph = render(glyphFont, glyphString(std::string(1, char(words[k].code))), width);
        const double own = compareInk(glyph, shaped[k], exact).blurredIoU;
        EXPECT_GT(own, 0.8) << "ligature " << words[k].code;
        for (std::size_t j = 0; j < words.size(); ++j) {
            if (j == k)
                continue;
            const double other = compareInk(glyph, shaped[j], exact).blurredIoU;
            EXPECT_LT(other, own) << "ligature " << words[k].code << " looks like the letters of "
                                  << words[j].code;
        }
    }
}

// ------------------------------------------------------------------------------------------ marks

// Each mark against the letter it belongs to. The measure: the centre of the mark's ink (its outline where Qt
// lays the glyph line out) taken from the right edge of its letter's ink, where the letter begins in reading
// order, and from the baseline, in em; the same for the same Unicode sentence shaped by HarfBuzz with the
// source font. On a ligature of the Othmani font the mark stands on its last letter, so the left edges are
// compared. A mark is off its letter when the two differ by more than the font's tolerance. Amiri draws many
// letters in contextual variants of their own width, which moves its letters' edges by up to 0.2 em, hence the
// wider tolerance across for TolvaneOthmani. Measured at 40 px over the sentences below (133 marks each):
//   one fixed place per mark   TolvaneTahoma 99 off (worst 0.47 em across, 0.40 up)
//                              TolvaneOthmani 17 off (worst 0.35 across, 0.79 up)
//   placed per glyph           TolvaneTahoma none off (worst 0.06 across, 0.00 up)
//                              TolvaneOthmani none off (worst 0.20 across, 0.07 up)
struct MarkTolerance {
    double across, up; // em
};
MarkTolerance markTolerance(const GlyphFont& f) {
    return f.engineFont == text::GlyphFont::Othmani ? MarkTolerance{0.25, 0.1} : MarkTolerance{0.1, 0.1};
}

const char* const kVowelled[] = {
    "أَنْتَ الَّذِي لَا إِلَهَ إِلَّا هُوَ",
    "بِسْمِ رَبِّكُمْ وَلِأَهْلِهِمْ سَلَامٌ عَلَيْكُمْ",
    "اللَّهُمَّ إِنِّي أَسْأَلُكَ مِنْ فَضْلِكَ وَرَحْمَتِكَ",
    "يَا مَنْ لَا تَنْقَضِي عَجَائِبُ عَظَمَتِهِ، صَلِّ عَلَى مُحَمَّدٍ",
    "وَاجْعَلْ لِي مِنْ لَدُنْكَ سُلْطَانًا نَصِيرًا فِي الدُّنْيَا وَالْآخِرَةِ",
    "هَلْ تُؤْمِنُ بِالْقَضَاءِ وَالْقَدَرِ؟ ثُمَّ ظَهَرَ غَيْثٌ",
};

struct MarkPlace {
    double fromRight; // em from its letter's right edge leftwards to the mark's ink centre
    double fromLeft;  // em from its letter's left edge leftwards to the mark's ink centre
    double height;    // em from the baseline up to the mark's ink centre
    bool onLigature;  // the letter is a ligature of the Othmani font, whose left edge counts
};

// The ink box of characters [from, from + length) of a laid-out line; `baseline` gets the height at which
// their first glyph stands.
QRectF inkOf(const QTextLayout& layout, int from, int length, double* baseline = nullptr) {
    QRectF box;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        if (baseline && !run.positions().isEmpty())
            *baseline = run.positions().front().y();
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto at = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            const QRectF r = font.pathForGlyph(glyphs[i]).boundingRect().translated(at[i]);
            if (!r.isEmpty())
                box = box.isNull() ? r : box.united(r);
        }
    }
    return box;
}


void layOut(QTextLayout& layout, const QString& s, const QFont& font, Qt::LayoutDirection direction) {
    layout.setText(s);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
}

bool isArabicMark(char32_t c) { return c >= 0x064B && c <= 0x0652; }

// HarfBuzz's shaping of a Unicode sentence with a font file, each glyph with the character it comes from.
class HarfBuzzLine {
  public:
    HarfBuzzLine(const char* fontFile, const std::u32string& text) : m_text(text) {
        hb_blob_t* blob = hb_blob_create_from_file(fontFile);
        m_face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        m_font = hb_font_create(m_face);
        m_upem = hb_face_get_upem(m_face);
        m_buffer = hb_buffer_create();
        hb_buffer_add_utf32(m_buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0,
                            int(text.size()));
        hb_buffer_set_direction(m_buffer, HB_DIRECTION_RTL);
        hb_buffer_set_script(m_buffer, HB_SCRIPT_ARABIC);
        hb_buffer_set_cluster_level(m_buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_shape(m_font, m_buffer, nullptr, 0);
    }
    ~HarfBuzzLine() {
        hb_buffer_destroy(m_buffer);
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
    }
    HarfBuzzLine(const HarfBuzzLine&) = delete;
    HarfBuzzLine& operator=(const HarfBuzzLine&) = delete;

    // Ink box, in em with y up from the baseline, of the glyphs of characters [from, from + length); `left`
    // and `right` get the box's edges.
    bool ink(int from, int length, double& left, double& right, double& bottom, double& top) const {
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_buffer, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(m_buffer, &n);
        bool any = false;
        double pen = 0;
        for (unsigned i = 0; i < n; ++i) {
            const int c = int(info[i].cluster);
            hb_glyph_extents_t e{};
            if (c >= from && c < from + length && hb_font_get_glyph_extents(m_font, info[i].codepoint, &e) &&
                e.width != 0) {
                const double x0 = (pen + pos[i].x_offset + e.x_bearing) / m_upem, x1 = x0 + double(e.width) / m_upem;
                const double y1 = double(pos[i].y_offset + e.y_bearing) / m_upem, y0 = y1 + double(e.height) / m_upem;
                left = any ? std::min(left, x0) : x0;
                right = any ? std::max(right, x1) : x1;
                bottom = any ? std::min(bottom, y0) : y0;
                top = any ? std::max(top, y1) : y1;
                any = true;
            }
            pen += pos[i].x_advance;
        }
        return any;
    }

  private:
    std::u32string m_text;
    hb_face_t* m_face;
    hb_font_t* m_font;
    hb_buffer_t* m_buffer;
    double m_upem;
};

// Marks of a Unicode sentence as HarfBuzz places them with the source font; shadda and its vowel count as one
// mark.
std::vector<MarkPlace> sourceMarks(const std::u32string& text, const char* fontFile) {
    const HarfBuzzLine line(fontFile, text);
    std::vector<MarkPlace> out;
    int base = -1;
    for (int i = 0; i < int(text.size()); ++i) {
        if (!isArabicMark(text[std::size_t(i)])) {
            base = i;
            continue;
        }
        int length = 1;
        const char32_t a = text[std::size_t(i)], b = i + 1 < int(text.size()) ? text[std::size_t(i) + 1] : 0;
        if (isArabicMark(b) && (a == 0x0651 || b == 0x0651) && a != 0x0652 && b != 0x0652)
            length = 2;
        double ml = 0, mr = 0, mb = 0, mt = 0, ll = 0, lr = 0, lb = 0, lt = 0;
        EXPECT_TRUE(line.ink(i, length, ml, mr, mb, mt)) << "character " << i;
        // A letter drawn inside a ligature has no glyph of its own: take the ligature's.
        for (int from = base; from >= 0 && !line.ink(from, base - from + 1, ll, lr, lb, lt);)
            --from;
        const double x = (ml + mr) / 2;
        out.push_back({lr - x, ll - x, (mb + mt) / 2, false});
        i += length - 1;
    }
    return out;
}

// Marks of the same sentence as glyph text, each against the glyph to its right; -1 marks where that glyph is
// no letter.
std::vector<MarkPlace> glyphMarks(const std::string& glyphs, const QFont& font) {
    QTextLayout l;
    layOut(l, glyphString(glyphs), font, Qt::LeftToRight);
    std::vector<MarkPlace> out;
    for (int i = int(glyphs.size()) - 1; i >= 0; --i) { // reading order
        const auto b = static_cast<text::Byte>(glyphs[std::size_t(i)]);
        if (!text::isMarkCode(b))
            continue;
        int letter = i + 1;
        while (letter < int(glyphs.size()) && text::isMarkCode(static_cast<text::Byte>(glyphs[std::size_t(letter)])))
            ++letter;
        double baseline = 0;
        const QRectF mark = inkOf(l, i, 1), box = inkOf(l, letter, 1, &baseline);
        const bool ligature = text::othmaniLigatureOf(static_cast<text::Byte>(glyphs[std::size_t(letter)])) &&
                              font.family() == kOthmani.family;
        const double x = mark.center().x();
        out.push_back({(box.right() - x) / kPixelSize, (box.left() - x) / kPixelSize,
                       (baseline - mark.center().y()) / kPixelSize, ligature});
    }
    return out;
}

class MarksOnTheirLetters : public ::testing::TestWithParam<GlyphFont> {};

TEST_P(MarksOnTheirLetters, WhereTheSourceFontPutsThem) {
    const GlyphFont& f = GetParam();
    const QFont glyphFont = fontOf(familyOf(fontsDir() + "/" + f.file));
    const MarkTolerance tolerance = markTolerance(f);
    int off = 0, total = 0;
    double worstAcross = 0, worstUp = 0;
    for (int n = 0; n < int(std::size(kVowelled)); ++n) {
        const std::string utf8 = kVowelled[n];
        const QString unicode = QString::fromStdString(utf8);
        const std::string glyphs = glyphsOf(utf8, f.engineFont);
        const Rendered r = renderBoth(f, glyphs, unicode);
        savePair(r.glyphs, r.shaped, QString("marks_%1_%2.png").arg(f.family).arg(n));
        const auto ours = glyphMarks(glyphs, glyphFont), theirs = sourceMarks(text::decodeUtf8(utf8), f.sourceFile);
        ASSERT_EQ(ours.size(), theirs.size()) << "sentence " << n;
        for (std::size_t k = 0; k < ours.size(); ++k) {
            const double dx = ours[k].onLigature ? ours[k].fromLeft - theirs[k].fromLeft
                                                 : ours[k].fromRight - theirs[k].fromRight;
            const double dy = ours[k].height - theirs[k].height;
            worstAcross = std::max(worstAcross, std::abs(dx));
            worstUp = std::max(worstUp, std::abs(dy));
            ++total;
            if (std::abs(dx) > tolerance.across || std::abs(dy) > tolerance.up) {
                ++off;
                ADD_FAILURE() << "sentence " << n << ", mark " << k << " is off its letter by " << dx << " em across, "
                              << dy << " em up";
            }
        }
    }
    std::printf("[ marks    ] %s: %d of %d marks off, worst %.3f em across, %.3f em up\n", f.family, off, total,
                worstAcross, worstUp);
}

INSTANTIATE_TEST_SUITE_P(Fonts, MarksOnTheirLetters, ::testing::Values(kTahoma, kOthmani),
                         [](const auto& info) { return std::string(info.param.family); });

std::vector<RenderCase> renderCases() {
    std::vector<RenderCase> out;
    for (int i = 0; i < int(std::size(kSentences)); ++i) {
        out.push_back({kTahoma, kTahomaLimits, i});
        out.push_back({kOthmani, kOthmaniLimits, i});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sentences, GlyphTextLooksShaped, ::testing::ValuesIn(renderCases()),
                         [](const auto& info) {
                             return std::string(info.param.font.family) + "_" +
                                    std::to_string(info.param.sentence);
                         });

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs the executable without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
