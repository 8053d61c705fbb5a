// zerbin-text: the text engine on the command line, for content authors and black-box tests.
//
// Batch mode reads standard input line by line and writes one line per input line:
//   convert3                  raw key string  -> Convert3 result as lowercase hex
//   normalize [--exact]       glyph hex       -> Horof1(DelHarakat(Trim(x))) as hex
//   delharakat [--exact], horof1, mirror, numbermirror, delkashidah,
//   tahoma, othmani           glyph hex       -> hex (tahoma / othmani: code page 1256 bytes)
//   from-unicode [--font F]   UTF-8 line      -> glyph hex
//   to-unicode [--font F]     glyph hex       -> UTF-8 line (F: tahoma, the default, or othmani)
// and two reports: `table` (the code table as JSON) and `font-map` (what each font draws at each code).

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "text/convert3.h"
#include "text/cp1256.h"
#include "text/export.h"
#include "text/normalize.h"
#include "text/table_json.h"
#include "text/unicode_text.h"

namespace {

std::string toHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::optional<std::string> fromHex(std::string_view hex) {
    while (!hex.empty() && (hex.back() == '\r' || hex.back() == ' ' || hex.back() == '\t')) hex.remove_suffix(1);
    while (!hex.empty() && (hex.front() == ' ' || hex.front() == '\t')) hex.remove_prefix(1);
    if (hex.size() % 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

int usage() {
    std::fputs("usage: zerbin-text OP [--exact] [--font tahoma|othmani] < lines\n"
               "  OP: convert3 normalize delharakat horof1 mirror numbermirror delkashidah tahoma othmani\n"
               "      from-unicode to-unicode | table | font-map\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string op = argv[1];
    bool exact = false;
    text::GlyphFont font = text::GlyphFont::Tahoma;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--exact") exact = true;
        else if (a == "--font" && i + 1 < argc) font = std::string(argv[++i]) == "othmani" ? text::GlyphFont::Othmani : text::GlyphFont::Tahoma;
        else return usage();
    }
    if (op == "table") {
        std::cout << text::tableJson();
        return 0;
    }
    if (op == "font-map") {
        std::cout << text::fontMapJson();
        return 0;
    }
    const text::AlefMatching alef = exact ? text::AlefMatching::Exact : text::AlefMatching::Fold;
    using HexOp = std::function<std::string(const std::string&)>;
    const std::map<std::string, HexOp> hexOps{
        {"normalize", [&](const std::string& g) { return text::normalizeForMatch(g, alef); }},
        {"delharakat", [&](const std::string& g) { return text::DelHarakat(g, alef); }},
        {"horof1", [](const std::string& g) { return text::Horof1(g); }},
        {"mirror", [](const std::string& g) { return text::TextMirror(g); }},
        {"numbermirror", [](const std::string& g) { return text::NumberMirror(g); }},
        {"delkashidah", [](const std::string& g) { return text::DelKashidah(g); }},
        {"tahoma", [](const std::string& g) { return text::SaveTahomaString(g); }},
        {"othmani", [](const std::string& g) { return text::SaveOthmaniString(g); }},
        {"to-unicode", [&](const std::string& g) { return text::encodeUtf8(text::glyphsToUnicode(g, font)); }},
    };
    const auto hexOp = hexOps.find(op);
    if (hexOp == hexOps.end() && op != "convert3" && op != "from-unicode") return usage();

    int status = 0;
    std::string line;
    long lineNo = 0;
    while (std::getline(std::cin, line)) {
        ++lineNo;
        try {
            if (op == "convert3") {
                std::cout << toHex(text::Convert3(line)) << '\n';
            } else if (op == "from-unicode") {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                std::cout << toHex(text::glyphsFromUnicode(text::decodeUtf8(line))) << '\n';
            } else if (const auto bytes = fromHex(line)) {
                const std::string out = hexOp->second(*bytes);
                std::cout << (op == "to-unicode" ? out : toHex(out)) << '\n';
            } else {
                std::cerr << "zerbin-text: line " << lineNo << ": not a hex byte string\n";
                std::cout << '\n';
                status = 1;
            }
        } catch (const std::exception& e) {
            std::cerr << "zerbin-text: line " << lineNo << ": " << e.what() << '\n';
            std::cout << '\n';
            status = 1;
        }
    }
    return status;
}
