/*
 * Sets the number format for the whole process, leaving other locale categories alone.
 */
#include "media/numeric_locale.h"

#include <clocale>

namespace media {

void useCNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace media
