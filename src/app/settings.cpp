/*
 * Looks up the title's link addresses in the user's settings, with built-in defaults, and finds a
 * volume mixer program.
 */
#include "app/settings.h"

#include <QSettings>
#include <QStandardPaths>

#include <string>

#include "content/maker.h"

namespace app {
namespace {

QString setting(const char* key, const char* fallback) {
    QSettings s(QStringLiteral("Zerbin"), QStringLiteral("zerbin"));
    // The fallback serves only a missing key; a stored empty value is returned as it is.
    return s.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

}  // namespace

// The addresses the demo title's pictures show.
QString makerWebAddress() {
    return setting("links/web", ("http://" + std::string(content::maker::kWebAddress)).c_str());
}
QString makerMailAddress() {
    return setting("links/mail", ("mailto:" + std::string(content::maker::kMailAddress)).c_str());
}

QString desktopMixer(const QStringList& searchPaths) {
    // The order is the preference: pavucontrol wins when both are installed.
    for (const char* name : {"pavucontrol", "pavucontrol-qt"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name), searchPaths);
        if (!path.isEmpty()) return path;
    }
    return {};
}

}  // namespace app
