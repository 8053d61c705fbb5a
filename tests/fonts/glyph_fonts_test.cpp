// The generated font files: their names and tables, a glyph at U+F000 + code for every code of the font map,
// and, the main check, glyph text drawn in them looks like the same Arabic shaped by a full shaper with the
// font each was drawn from.

#include <gtest/gtest.h>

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
        // Nothing may reshape or move the glyphs: one byte, one glyph, its own advance.
        for (const char* table : {"GSUB", "GPOS", "GDEF", "kern", "morx", "kerx"})
            EXPECT_TRUE(raw.fontTable(table).isEmpty()) << table;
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
//   as built          TolvaneTahoma   mass 0.98  width 0.99-1.01  columns 0.91  rows 0.97  IoU 0.80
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
