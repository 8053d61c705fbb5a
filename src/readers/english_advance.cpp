/*
 * The returned function keeps its own copy of the metrics, so it may outlive the argument.
 */
#include "readers/english_advance.h"

#include <QString>

namespace readers {

TextAdvance latin1Advance(const QFontMetricsF& metrics) {
    return [metrics](std::string_view s) {
        return metrics.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    };
}

}  // namespace readers
