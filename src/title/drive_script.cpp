/*
 * Turns scenario text into commands and key names into Qt key codes, without running or sending
 * anything. The two parsers are independent and share no state. A command name passes through
 * unchecked, whereas a bad key spec comes back as an empty optional for the caller to handle.
 */
#include "title/drive_script.h"

#include <map>

namespace app {

std::vector<DriveCommand> parseDriveScript(const QString& script) {
    std::vector<DriveCommand> out;
    for (QString raw : script.split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        DriveCommand c;
        c.line = line;
        const QString body = raw.trimmed();
        const qsizetype space = body.indexOf(' ');
        // Only a space ends the name; a tab would stay part of it.
        c.name = space < 0 ? body : body.left(space);
        // `type` keeps the rest of the line as written, spaces included.
        const QString afterName = space < 0 ? QString() : raw.mid(raw.indexOf(c.name) + c.name.size() + 1);
        // Cut from the untrimmed line, so indentation is skipped but trailing spaces survive: "
        // type a  b " gives the rest "a  b " and the args "a" and "b".
        c.rest = afterName;
        c.args = afterName.split(' ', Qt::SkipEmptyParts);
        out.push_back(c);
    }
    return out;
}

std::optional<KeySpec> parseKeySpec(const QString& spec) {
    static const std::map<QString, int> named{
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},         {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Enter", Qt::Key_Return},      {"Esc", Qt::Key_Escape},
        {"Space", Qt::Key_Space},   {"Backspace", Qt::Key_Backspace}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},       {"PageUp", Qt::Key_PageUp},     {"PageDown", Qt::Key_PageDown},
        {"Tab", Qt::Key_Tab},       {"Delete", Qt::Key_Delete},     {"Insert", Qt::Key_Insert},
    };
    KeySpec k;
    // The split yields at least one part, so takeLast is valid even for an empty spec, which then
    // matches no key below.
    QStringList parts = spec.split('+');
    const QString last = parts.takeLast();
    for (const QString& m : parts) {
        if (m == "Ctrl") k.modifiers |= Qt::ControlModifier;
        else if (m == "Shift") k.modifiers |= Qt::ShiftModifier;
        else if (m == "Alt") k.modifiers |= Qt::AltModifier;
        else return std::nullopt;
    }
    const bool shift = k.modifiers & Qt::ShiftModifier;
    // With Ctrl or Alt held a key types no text; Shift alone still does.
    const bool plain = !(k.modifiers & (Qt::ControlModifier | Qt::AltModifier));
    if (auto it = named.find(last); it != named.end()) {
        k.key = it->second;
        if (k.key == Qt::Key_Space && plain) k.text = " ";
        if (k.key == Qt::Key_Return && plain) k.text = "\r";
        if (k.key == Qt::Key_Escape && plain) k.text = QString(QChar(27));
        if (k.key == Qt::Key_Backspace && plain) k.text = QString(QChar(8));
        return k;
    }
    if (last.size() >= 2 && last.size() <= 3 && last[0] == 'F') {
        bool ok = false;
        const int n = last.mid(1).toInt(&ok);
        if (!ok || n < 1 || n > 12) return std::nullopt;
        // Relies on Qt numbering F1 to F12 consecutively: F3 gives Key_F1 + 2.
        k.key = Qt::Key_F1 + (n - 1);
        return k;
    }
    if (last.size() == 1) {
        const QChar c = last[0];
        if (c >= 'A' && c <= 'Z') {
            k.key = Qt::Key_A + (c.unicode() - 'A');
            // Letters are accepted in upper case only: A types "a", Shift+A types "A".
            if (plain) k.text = shift ? QString(c) : QString(c.toLower());
            return k;
        }
        if (c >= '0' && c <= '9') {
            k.key = Qt::Key_0 + (c.unicode() - '0');
            if (plain) k.text = QString(c);
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace app
