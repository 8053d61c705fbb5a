#pragma once
// content::writeFileSafely: how the title writes a file the user keeps (saved texts, printed PDF files). The file
// is either written completely or left as it was, and every failure comes back as a sentence naming the file
// and the system's reason for the failing call.
//
// - The new bytes go to a temporary file beside the target, which is flushed to disk and then renamed over it;
//   a replaced file keeps its owner, group and permission bits (a new one gets the usual 0666 less the umask).
// - Where the folder takes no new file (read-only folder) but the file itself is writable, the file is
//   overwritten in place: its old bytes are kept (in memory and in a copy in the temporary folder) until the
//   new ones are on disk, and put back when the write fails part way.
// - A link is followed: the file it points to is replaced, the link stays.

#include <QByteArray>
#include <QString>

namespace content {

struct WriteResult {
    bool ok = false;
    QString error;  // for the user: "The file "PATH" could not be saved: REASON."
    int errorNumber = 0;
};

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes);

// The sentence of a failure: the file and strerror(errorNumber).
QString writeFailure(const QString& path, int errorNumber);

}  // namespace content
