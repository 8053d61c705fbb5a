/*
 * Rewrites a finished PDF in memory, as a chain of steps that each answer nothing when the input
 * has an unexpected form. The cross-reference table gives the objects' places; each ToUnicode
 * reference is traced to its font's name, and the map it points to becomes an edit, a byte range
 * with its replacement. The edits are then spliced in ascending order, and the table and the start
 * offset are written from the shifted places. Object numbers never change, so the references
 * between objects stay valid.
 */
#include "readers/pdf_text_layer.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/export.h"
#include "text/unicode_text.h"
#include "ui/glyph_text.h"

namespace readers {

namespace {

// The glyph font a font object names, if it is one of the title's.
std::optional<text::GlyphFont> glyphFontOf(const QByteArray& object) {
    // 11 is the length of "/BaseFont /". The family must follow the slash directly, and a prefix
    // is enough, so a style suffix after it does no harm.
    const qsizetype at = object.indexOf("/BaseFont /");
    if (at < 0) return std::nullopt;
    const QByteArray name = object.mid(at + 11, 40);
    if (name.startsWith(ui::kTahomaGlyphs)) return text::GlyphFont::Tahoma;
    if (name.startsWith(ui::kOthmaniGlyphs)) return text::GlyphFont::Othmani;
    return std::nullopt;
}

// UTF-16 code units as four hex digits each, the form a ToUnicode target takes: U+0644 U+0627
// gives "06440627".
QByteArray hex16(const std::u32string& s) {
    QByteArray out;
    for (char32_t c : s) {
        if (c > 0xFFFF) {  // a surrogate pair; the glyph code table holds none, kept for completeness
            const char32_t v = c - 0x10000;
            out += QByteArray::number(0xD800 + (v >> 10), 16).rightJustified(4, '0');
            out += QByteArray::number(0xDC00 + (v & 0x3FF), 16).rightJustified(4, '0');
        } else {
            out += QByteArray::number(static_cast<uint>(c), 16).rightJustified(4, '0');
        }
    }
    return out.toUpper();
}

// The glyph (CID) -> character entries of a ToUnicode map.
std::map<uint, uint> readMap(const QByteArray& body) {
    // Keyed by CID, so the entries come out in ascending order and a later entry for the same CID
    // replaces an earlier one.
    std::map<uint, uint> out;
    static const QRegularExpression range(R"(<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]{4})>\s*(\[[^\]]*\]|<[0-9A-Fa-f]{4}>))");
    static const QRegularExpression value("<([0-9A-Fa-f]{4})>");
    const QString text = QString::fromLatin1(body);
    const qsizetype ranges = text.indexOf("beginbfrange");
    const qsizetype chars = text.indexOf("beginbfchar");
    if (ranges >= 0) {
        for (auto it = range.globalMatch(text, ranges); it.hasNext();) {
            const auto m = it.next();
            const uint first = m.captured(1).toUInt(nullptr, 16), last = m.captured(2).toUInt(nullptr, 16);
            const QString target = m.captured(3);
            if (target.startsWith('[')) {
                uint cid = first;
                // The array form gives one target per CID; the loop stops at the shorter of the
                // range and the array.
                for (auto v = value.globalMatch(target); v.hasNext() && cid <= last; ++cid)
                    out[cid] = v.next().captured(1).toUInt(nullptr, 16);
            } else {
                const uint base = target.mid(1, 4).toUInt(nullptr, 16);
                // The single-target form counts up: <0003> <0005> <F041> gives 3 to F041, 4 to
                // F042 and 5 to F043.
                for (uint cid = first; cid <= last; ++cid) out[cid] = base + (cid - first);
            }
        }
    }
    if (chars >= 0) {
        static const QRegularExpression pair(R"(<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]{4})>)");
        const qsizetype end = text.indexOf("endbfchar", chars);
        for (auto it = pair.globalMatch(text.mid(chars, end - chars)); it.hasNext();) {
            const auto m = it.next();
            out[m.captured(1).toUInt(nullptr, 16)] = m.captured(2).toUInt(nullptr, 16);
        }
    }
    return out;
}

// Keeps the map's own opening up to the code space range and writes the entries and the ending
// anew. An empty result means there was nothing to translate, and the caller then leaves the
// stream alone.
QByteArray arabicMap(const QByteArray& body, text::GlyphFont font) {
    const qsizetype from = body.indexOf("endcodespacerange");
    if (from < 0) return {};
    const std::map<uint, uint> entries = readMap(body);
    if (entries.empty()) return {};
    QList<QByteArray> lines;
    for (const auto& [cid, code] : entries) {
        if (code == 0) continue;
        // The glyph fonts are drawn from U+F000 + byte; their character maps answer the byte itself as well.
        const char byte = static_cast<char>(code & 0xFF);
        std::u32string chars = text::glyphsToUnicode(std::string(1, byte), font);
        // A byte without a translation keeps the code the map already gave it.
        if (chars.empty()) chars = std::u32string(1, static_cast<char32_t>(code));
        if (chars.size() > 1) chars = std::u32string(chars.rbegin(), chars.rend());
        lines << "<" + QByteArray::number(cid, 16).rightJustified(4, '0').toUpper() + "> <" + hex16(chars) + ">";
    }
    // 17 is the length of "endcodespacerange".
    QByteArray out = body.left(from + 17) + "\n";
    // A CMap block may hold at most 100 entries, so 230 go out as 100, 100 and 30.
    for (qsizetype i = 0; i < lines.size(); i += 100) {
        const QList<QByteArray> block = lines.mid(i, 100);
        out += QByteArray::number(block.size()) + " beginbfchar\n" + block.join('\n') + "\nendbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

// The objects' places as the cross-reference table gives them (index = object number, -1 where free).
struct Xref {
    qsizetype at = -1;  // where "xref" starts
    std::vector<qsizetype> offsets;
};

// Accepts only a table whose first section starts at object 0, and reads that one section. The
// newline before "xref" in the search keeps "startxref" from matching.
std::optional<Xref> readXref(const QByteArray& pdf) {
    const qsizetype at = pdf.lastIndexOf("\nxref\n");
    if (at < 0) return std::nullopt;
    QList<QByteArray> lines = pdf.mid(at + 6, 64).split('\n');
    const QList<QByteArray> head = lines.value(0).split(' ');
    if (head.size() != 2 || head[0] != "0") return std::nullopt;
    const int count = head[1].toInt();
    Xref x;
    x.at = at + 1;
    // An entry takes 20 bytes; the extra 64 cover the "0 count" line ahead of them.
    lines = pdf.mid(at + 6, 64 + qsizetype(count) * 20).split('\n');
    for (int n = 0; n < count; ++n) {
        const QByteArray line = lines.value(n + 1);
        // Ten offset digits, a space, five generation digits and a space put the n or f at index
        // 17, so a shorter line cannot be an entry.
        if (line.size() < 18) return std::nullopt;
        x.offsets.push_back(line.at(17) == 'n' ? line.left(10).toLongLong() : -1);
    }
    return x;
}

// Offsets are those of the original file, with end just past the last replaced byte.
struct Edit {
    qsizetype begin;
    qsizetype end;
    QByteArray text;
};

// The new text of a ToUnicode stream object, or nothing when it is not a plain stream with a direct length.
std::optional<Edit> rewriteMap(const QByteArray& pdf, const Xref& xref, int number, text::GlyphFont font) {
    if (number <= 0 || number >= static_cast<int>(xref.offsets.size()) || xref.offsets[number] < 0) return std::nullopt;
    const qsizetype begin = xref.offsets[number];
    const qsizetype end = pdf.indexOf("endobj", begin);
    if (end < 0) return std::nullopt;
    const QByteArray object = pdf.mid(begin, end - begin);
    static const QRegularExpression dict(R"(^\d+ 0 obj\s*<<\s*/Length (\d+)\s*>>\s*stream\r?\n)");
    // Latin-1 turns each byte into one character, so the match's end is also a byte offset into
    // the object.
    const auto m = dict.match(QString::fromLatin1(object.left(200)));
    if (!m.hasMatch()) return std::nullopt;  // compressed or with an indirect length: left as it is
    const qsizetype start = m.capturedEnd(0);
    const qsizetype length = m.captured(1).toLongLong();
    // The stated length must fit before "endobj", or the body would be cut short.
    if (start + length > object.size()) return std::nullopt;
    const QByteArray body = arabicMap(object.mid(start, length), font);
    if (body.isEmpty()) return std::nullopt;
    // The 6 takes in "endobj" itself, which the replacement writes again. The new length counts
    // the body alone, without the newline before "endstream".
    return Edit{begin, end + 6,
                QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(body.size()) + " >>\nstream\n" +
                    body + "\nendstream\nendobj"};
}

}  // namespace

// Works all or nothing once edits are joined: every early return hands back the original bytes,
// never a half-built file.
QByteArray withArabicTextLayer(const QByteArray& pdf) {
    const std::optional<Xref> xref = readXref(pdf);
    if (!xref) return pdf;
    std::vector<Edit> edits;
    static const QRegularExpression toUnicode(R"(/ToUnicode (\d+) 0 R)");
    const QString text = QString::fromLatin1(pdf.left(xref->at));
    for (auto it = toUnicode.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The font object around the reference names the font.
        const qsizetype objStart = pdf.lastIndexOf(" 0 obj", m.capturedStart(0));
        const std::optional<text::GlyphFont> font = glyphFontOf(pdf.mid(objStart, m.capturedStart(0) - objStart));
        if (!font) continue;
        // A map that cannot be rewritten is passed over, and the other fonts still get theirs.
        if (auto e = rewriteMap(pdf, *xref, m.captured(1).toInt(), *font)) edits.push_back(*e);
    }
    if (edits.empty()) return pdf;
    // References follow the fonts' order, not the maps' places, while the splice below only moves
    // forward.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    // Every object moves by what the edits before it added or took away.
    auto moved = [&edits](qsizetype at) {
        // If bytes 100 to 200 become 150 bytes, an object at 300 moves to 350, while the edited
        // object itself stays at 100.
        qsizetype shift = 0;
        for (const Edit& e : edits)
            if (e.end <= at) shift += e.text.size() - (e.end - e.begin);
        return at + shift;
    };
    QByteArray out;
    qsizetype from = 0;
    for (const Edit& e : edits) {
        // Two references to the same map give two edits with one beginning, and end here too.
        if (e.begin < from) return pdf;  // overlapping objects: not a PDF this understands
        out += pdf.mid(from, e.begin - from) + e.text;
        from = e.end;
    }
    out += pdf.mid(from, xref->at - from);
    out += "xref\n0 " + QByteArray::number(static_cast<qsizetype>(xref->offsets.size())) + "\n0000000000 65535 f \n";
    for (std::size_t n = 1; n < xref->offsets.size(); ++n) {
        const qsizetype at = xref->offsets[n];
        // Both forms are exactly 20 bytes long, as the table's fixed-width entries require.
        out += at < 0 ? QByteArray("0000000000 00001 f \n")
                      : QByteArray::number(moved(at)).rightJustified(10, '0') + " 00000 n \n";
    }
    const qsizetype trailer = pdf.indexOf("trailer", xref->at);
    const qsizetype startxref = pdf.indexOf("startxref", xref->at);
    if (trailer < 0 || startxref < 0) return pdf;
    // The trailer is copied as it stands, since the object count is unchanged; only the table's
    // own offset has to be moved.
    out += pdf.mid(trailer, startxref - trailer) + "startxref\n" + QByteArray::number(moved(xref->at)) + "\n%%EOF\n";
    return out;
}

}  // namespace readers
