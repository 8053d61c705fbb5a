#pragma once
// The few things the title takes from the desktop: the maker's web and mail addresses (settings with our
// defaults, opened by the about-program links) and the desktop's volume mixer program.

#include <QString>
#include <QStringList>

namespace app {

// "links/web" and "links/mail" of the title's settings (QSettings "Zerbin"/"zerbin").
QString makerWebAddress();
QString makerMailAddress();

// The first installed mixer program found on these directories (the PATH when empty); empty when none is.
QString desktopMixer(const QStringList& searchPaths = {});

}  // namespace app
