#pragma once
// The demo title's book: titles, texts, commentaries, translations, indexes, glossary and page markers of the
// 84 supplications (and their recitations, made through the media part), and the checker of any title's book.

#include "build_context.h"

namespace zc {

void buildBook(const BuildContext& context);
void checkBook(const std::filesystem::path& title, Problems& problems);

}  // namespace zc
