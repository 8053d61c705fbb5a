/*
 * Sends error messages to one process-wide handler, or to Qt's warning log while none is set, and
 * turns standard exceptions thrown by a step into such messages.
 */
#include "ui/error_report.h"

#include <QDebug>

#include <QSet>

#include <exception>

namespace ui {
namespace {

std::function<void(const QString&)>& reporter() {
    static std::function<void(const QString&)> r;
    return r;
}

}  // namespace

void setErrorReporter(std::function<void(const QString&)> r) { reporter() = std::move(r); }

void reportError(const QString& message) {
    if (reporter()) reporter()(message);
    else qWarning().noquote() << message;
}

void reportErrorOnce(const QString& message) {
    static QSet<QString> told;
    if (told.contains(message)) return;
    told.insert(message);
    reportError(message);
}

// Only std::exception and types derived from it are caught; anything else thrown reaches the
// caller.
void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()));
    }
}

}  // namespace ui
