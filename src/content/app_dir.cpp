/*
 * Finds the title directory and turns file kinds and supplication numbers into paths inside it.
 * findAppDir gathers the candidates and hands them to resolveAppDir, which puts them to the probe
 * in order of preference and throws when none passes. The path functions build a name under Data
 * and send it through findFile, which walks the disk part by part so that letter case does not
 * matter. Nothing is cached, so a repeated lookup reads the disk again.
 */
#include "content/app_dir.h"

#include <QCoreApplication>

#include <stdexcept>
#include <system_error>

#include "content/content_error.h"

namespace content {

namespace fs = std::filesystem;

fs::path findFile(const fs::path& dir, const fs::path& relative) {
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    fs::path found = dir;
    for (const fs::path& part : relative) {
        std::error_code ec;
        fs::path next = found / part;
        // The exact spelling wins, so the folder is listed only when that is absent. The error
        // codes keep an unreadable folder from throwing; it simply counts as no match.
        if (!fs::exists(next, ec)) {
            const std::string wanted = lower(part.string());
            for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec))
                if (lower(it->path().filename().string()) == wanted) {
                    next = it->path();
                    break;
                }
        }
        // An unmatched part keeps its given spelling and the walk goes on: listing the nonexistent
        // folder then sets ec, the loop is skipped, and later parts are appended unchanged.
        found = std::move(next);
    }
    return found;
}

bool holdsData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(findFile(dir, "Data"), ec);
}

fs::path resolveAppDir(const AppDirCandidates& candidates, const TitleProbe& probe) {
    if (candidates.dataOption) {
        if (probe(*candidates.dataOption))
            return *candidates.dataOption;
        throw ContentError("The directory given with --data (" + candidates.dataOption->string() +
                           ") holds no Data directory.");
    }
    if (!candidates.programDir.empty() && probe(candidates.programDir))
        return candidates.programDir;
    // An installed tree moved elsewhere as a whole: <prefix>/bin/zerbin beside <prefix>/share/zerbin.
    if (!candidates.programDir.empty()) {
        // For a program in /opt/z/bin this gives /opt/z/share/zerbin.
        const fs::path beside = candidates.programDir.parent_path() / "share" / "zerbin";
        if (probe(beside))
            return beside;
    }
    if (!candidates.installedDir.empty() && probe(candidates.installedDir))
        return candidates.installedDir;
    throw ContentError("No title found: neither the program's directory (" + candidates.programDir.string() +
                       ") nor " + candidates.installedDir.string() +
                       " holds a Data directory; give the title directory with --data DIR.");
}

namespace {

// The /proc link comes first because it works before a QCoreApplication exists. An empty result
// makes resolveAppDir skip both places derived from the program.
fs::path programDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty())
        return exe.parent_path();
    if (QCoreApplication::instance())
        return fs::path(QCoreApplication::applicationDirPath().toStdString());
    return {};
}

} // namespace

fs::path findAppDir(const std::optional<fs::path>& dataOption) {
    AppDirCandidates c;
    if (dataOption)
        c.dataOption = fs::absolute(*dataOption);
    c.programDir = programDirectory();
    c.installedDir = ZERBIN_INSTALLED_DATA_DIR;
    return resolveAppDir(c);
}

fs::path dataPath(const fs::path& appDir, int n) {
    return findFile(appDir, fs::path("Data") / (std::to_string(n) + ".dat"));
}

BookFile commentaryFile(int which) {
    if (which < 1 || which > 3)
        throw std::out_of_range("commentary " + std::to_string(which) + " is not 1..3");
    // Relies on the three commentary kinds being consecutive: 3 gives 4 + 3 - 1 = 6, Commentary3.
    return static_cast<BookFile>(static_cast<int>(BookFile::Commentary1) + which - 1);
}

namespace {

void checkSupplication(int supplication) {
    if (supplication < 0 || supplication >= kSupplicationCount)
        throw std::out_of_range("supplication " + std::to_string(supplication) + " is not 0..83");
}

} // namespace

std::string supplicationDigits(int supplication) {
    checkSupplication(supplication);
    return std::string{static_cast<char>('0' + supplication / 10),
                       static_cast<char>('0' + supplication % 10)};
}

int bookFileNumber(BookFile kind, int supplication) {
    checkSupplication(supplication);
    return 100 * static_cast<int>(kind) + supplication;
}

fs::path bookPath(const fs::path& appDir, BookFile kind, int supplication) {
    // The two-digit padding keeps the name equal to bookFileNumber: Markers of supplication 5 is
    // "3" + "05", so 305.dat.
    return findFile(appDir, fs::path("Data") /
                                (std::to_string(static_cast<int>(kind)) + supplicationDigits(supplication) + ".dat"));
}

} // namespace content
