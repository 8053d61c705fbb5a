#pragma once
// readers::latin1Advance: the width of 8-bit English text (Latin-1) in a font before rounding, as the English
// wrap (readers/english_wrap.h) asks for it.

#include <QFontMetricsF>

#include "readers/english_wrap.h"

namespace readers {

TextAdvance latin1Advance(const QFontMetricsF& metrics);

}  // namespace readers
