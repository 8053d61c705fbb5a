#pragma once
// The demo title's other texts: sayings by topic (titles, texts, English), about-the-maker, map captions,
// quiz questions and answers, audio lists; and the checker of those files in any title.

#include "build_context.h"

namespace zc {

void buildTexts(const BuildContext& context);
void checkTexts(const std::filesystem::path& title, Problems& problems);

}  // namespace zc
