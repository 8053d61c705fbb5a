#pragma once
// Typed keys: the classes of the Latin key characters and the four keyboard tables filled by SetChars.
//
// A query is typed as the characters a US layout delivers; each key stands for the character of the same key
// on the standard Arabic (101) layout. The tables map a key's byte to glyph codes of the code table.

#include <array>
#include <cstdint>

namespace text {

enum class KeyClass : std::uint8_t {
    Boundary,      // no key: outside the string, or a byte that belongs to no class
    DualLetter,    // joins on both sides
    RightLetter,   // joins only to the letter before it
    NonJoining,    // ? I K O P x
    Mark,          // A E J Q R S W X ~
    Digit,
    Symbol,
    Ignored,       // B G T U b
};

KeyClass keyClass(unsigned char key);
inline bool isLetterKey(unsigned char k) {
    const KeyClass c = keyClass(k);
    return c == KeyClass::DualLetter || c == KeyClass::RightLetter;
}
bool isAlefKey(unsigned char key);             // H N Y h
bool isShaddaCombinable(unsigned char key);    // A E Q R S W
bool isNumberSeparator(unsigned char key);     // : < > L

struct KeyboardTables {
    std::array<std::uint32_t, 256> iso{};
    std::array<std::uint32_t, 256> fin{};
    std::array<std::uint32_t, 256> ini{};
    std::array<std::uint32_t, 256> med{};
};

// Fills the four tables from the code table.
void SetChars(KeyboardTables& tables);
// The tables as SetChars fills them, built once.
const KeyboardTables& keyboardTables();

}  // namespace text
