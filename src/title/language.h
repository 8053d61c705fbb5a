#pragma once
// Qt's own dialogs (file, print, colour, messages) in the user's language, from Qt's translations installed on
// the system, and laid out right to left for a right-to-left language. The title's own screens keep their fixed
// left-to-right layout (the backdrop sets it for all of them).

#include <QLocale>

namespace app {

// Installs Qt's translation for the locale's languages (true when one was found) and, for a right-to-left
// language, makes that the layout direction of the application's windows. Call once the application exists.
bool useLanguage(const QLocale& locale);

}  // namespace app
