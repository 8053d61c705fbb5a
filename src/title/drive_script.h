#pragma once
// Parsing of `--drive` scenario scripts: one command per line, blank lines and '#' comments skipped; and of the
// key specs the `key` command takes ("Down", "Ctrl+M", "Shift+F3", "A", "9").

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace app {

struct DriveCommand {
    QString line;       // as written (trimmed), echoed in every answer
    QString name;       // the first word
    QStringList args;   // the other words
    QString rest;       // everything after the first word and one space (for `type`)
};

std::vector<DriveCommand> parseDriveScript(const QString& script);

struct KeySpec {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;  // the character the key types, if any
};
std::optional<KeySpec> parseKeySpec(const QString& spec);

}  // namespace app
