#pragma once
// The text layer of a printed PDF. The PDF writer tells a viewer which characters each drawn glyph stands for
// (a font's ToUnicode map) by looking the glyph up in the font's own character map; the title's glyph fonts
// map every glyph from its byte code, so copying or searching an Arabic line gave Latin-1 look-alikes. Here
// those maps of the glyph fonts are rewritten: each glyph stands for the Arabic letter, mark or sign of its
// glyph code (text::glyphsToUnicode). Lines stay in display order in the page's content; a viewer that reads
// right-to-left runs backwards (poppler's pdftotext, for one) gives the text in reading order, so a glyph that
// stands for several characters (a lam-alef, a shadda with its vowel) lists them backwards too.
//
// Only uncompressed maps are rewritten, the cross-reference table is written anew; a PDF this does not
// recognise comes back unchanged.

#include <QByteArray>

namespace readers {

QByteArray withArabicTextLayer(const QByteArray& pdf);

}  // namespace readers
