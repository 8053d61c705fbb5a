#pragma once
// One numbered file of a title under check: its lines, and the problems found in it with their places.
//
// A missing file is reported once when the check is made; the line checks shared by every kind of glyph line
// (empty, control bytes, glyphs the font does not draw, wider than the row that shows it) live here.

#include <filesystem>
#include <string>
#include <string_view>

#include "build_context.h"
#include "texts/line_file.h"

namespace zc::texts {

class FontMeasure;

class DataFileCheck {
  public:
    DataFileCheck(const std::filesystem::path& title, int number, Problems& problems);

    bool present() const { return m_present; }
    const Lines& lines() const { return m_lines; }
    const std::string& name() const { return m_name; }

    // line is 1-based; 0 for the whole file.
    void problem(long line, const std::string& message);
    // Checks line `index` (0-based) as glyph text shown in a row of maxWidth pixels at pixelSize.
    // Without a font only the bytes are checked.
    void glyphLine(std::size_t index, const FontMeasure* font, int pixelSize, double maxWidth,
                   const std::string& what, bool allowEmpty = false);
    // The same for text shown from line `at` (1-based) in another form than stored (an answer without its
    // mark).
    void glyphText(std::string_view shown, long at, const FontMeasure* font, int pixelSize, double maxWidth,
                   const std::string& what, bool allowEmpty = false);
    // Control bytes in an 8-bit text line.
    void plainLine(std::size_t index, const std::string& what);

  private:
    std::string m_name;
    Problems& m_problems;
    Lines m_lines;
    bool m_present = false;
};

std::string byteHex(unsigned char b);

}  // namespace zc::texts
