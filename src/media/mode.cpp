/*
 * Maps each Mode to a fixed lower-case word; the switch has no default, so a value outside the
 * enum drops out of it and gives "unknown".
 */
#include "media/mode.h"

namespace media {

QString modeName(Mode mode) {
    switch (mode) {
    case Mode::NotReady:
        return QStringLiteral("notready");
    case Mode::Stopped:
        return QStringLiteral("stopped");
    case Mode::Playing:
        return QStringLiteral("playing");
    case Mode::Recording:
        return QStringLiteral("recording");
    case Mode::Seeking:
        return QStringLiteral("seeking");
    case Mode::Paused:
        return QStringLiteral("paused");
    case Mode::Open:
        return QStringLiteral("open");
    }
    return QStringLiteral("unknown");
}

} // namespace media
