#pragma once
// Normalisation for matching: searches compare Horof1(DelHarakat(Trim(x))) of both sides.

#include <string>
#include <string_view>

namespace text {

// How alef variants compare: folded to the bare alef, or kept apart (exact matching).
enum class AlefMatching { Fold, Exact };

// Removes kashida and marks, spells out lam-alef, the word ligature and the TolvaneOthmani ligatures, and
// folds the four alef letters to the bare alef unless matching is exact.
std::string DelHarakat(std::string_view glyphs, AlefMatching alef = AlefMatching::Fold);
// Every letter code replaced by its group's isolated code; the length does not change.
std::string Horof1(std::string_view glyphs);
// Leading and trailing bytes of value 32 or less removed.
std::string_view Trim(std::string_view s);
// Horof1(DelHarakat(Trim(x))): the form in which searches compare text.
std::string normalizeForMatch(std::string_view glyphs, AlefMatching alef = AlefMatching::Fold);

}  // namespace text
