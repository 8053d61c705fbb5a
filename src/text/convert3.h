#pragma once
// Convert3: a typed key string turned into glyph text in display order.
//
// Applies Arabic joining (isolated, final, initial, medial forms), shadda with a following vowel, lam-alef,
// the word ligature of the divine name, and keeps numbers left to right inside right-to-left text. Callers
// convert the whole key buffer again after every key press.

#include <string>
#include <string_view>

#include "text/keyboard.h"

namespace text {

std::string Convert3(std::string_view keys, const KeyboardTables& tables);
std::string Convert3(std::string_view keys);  // with keyboardTables()

}  // namespace text
