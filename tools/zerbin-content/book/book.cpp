/*
 * Runs the book build with buildRecitation as the recitation maker and prints the line and time
 * totals; checking is handed to BookChecker with the title folder and the problem list.
 */
#include "book/book.h"

#include <cstdio>

#include "book/book_builder.h"
#include "book/book_checker.h"
#include "media/media.h"

namespace zc {

void buildBook(const BuildContext& context) {
    const book::BookStats stats = book::buildBookWith(context, buildRecitation);
    int lines = 0;
    for (int l : stats.lines) lines += l;
    std::printf("zerbin-content: book: %d text lines, texts %.1f s, recitations %.1f s\n", lines, stats.textSeconds,
                stats.recitationSeconds);
}

void checkBook(const std::filesystem::path& title, Problems& problems) { book::BookChecker(title, problems).run(); }

}  // namespace zc
