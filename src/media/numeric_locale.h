#pragma once
// media::useCNumericLocale: puts LC_NUMERIC back to "C" for libmpv.
//
// libmpv refuses to create a player under any other numeric locale, and QApplication's constructor sets the
// user's locale on Unix. main() calls this right after constructing QApplication (before any MediaFactory);
// Qt's own number formatting goes through QLocale and is not affected.

namespace media {

void useCNumericLocale();

} // namespace media
