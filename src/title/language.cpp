#include "title/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool useLanguage(const QLocale& locale) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    const bool found = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found) QCoreApplication::installTranslator(qt);
    else delete qt;
    // Left to right stays Qt's default, which -reverse may have turned already.
    if (locale.textDirection() == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return found;
}

}  // namespace app
