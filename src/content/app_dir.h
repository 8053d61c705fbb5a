#pragma once
// AppDir: the title directory (the one holding Data/), and the paths of the numbered content files in it.
//
// The title directory is the one given by --data, else the program's own directory, else share/zerbin beside
// the program's bin/ (an installed tree, wherever it was moved), else the installed <prefix>/share/zerbin.
// An explicit --data that holds no Data/ is an error rather than a silent fallback.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace content {

struct AppDirCandidates {
    std::optional<std::filesystem::path> dataOption; // --data DIR
    std::filesystem::path programDir;                // where the executable is
    std::filesystem::path installedDir;              // <prefix>/share/zerbin
};

// Whether a directory holds a title (a Data/ directory, in any letter case); replaceable in tests.
using TitleProbe = std::function<bool(const std::filesystem::path& dir)>;
bool holdsData(const std::filesystem::path& dir);

// The first candidate that holds Data/, in the order above; ContentError naming the places looked at.
std::filesystem::path resolveAppDir(const AppDirCandidates& candidates, const TitleProbe& probe = holdsData);
// resolveAppDir with the running program's directory and the installed directory of this build.
std::filesystem::path findAppDir(const std::optional<std::filesystem::path>& dataOption);

// `relative` under `dir` as the disk has it: each part of the path taken as it is when it exists, else the
// entry of its folder whose name matches it without regard to ASCII letter case (a title copied from its disc
// keeps the disc's names: DATA\496.DAT, ZERBIN.CUR, TOthmani.TTF). When nothing matches, dir / relative as
// given, so a message names the file that was looked for.
std::filesystem::path findFile(const std::filesystem::path& dir, const std::filesystem::path& relative);

// appDir / "Data" / "<n>.dat", whatever the letter case of the folder and file on the disk
std::filesystem::path dataPath(const std::filesystem::path& appDir, int n);

// The book's files per supplication 0..83: number = 100 * kind + supplication (Data/1NN.dat ...).
enum class BookFile {
    Text = 1,
    Recitation = 2,
    Markers = 3,
    Commentary1 = 4,
    Commentary2 = 5,
    Commentary3 = 6,
    English = 7
};
// Commentary 1..3 as its BookFile; std::out_of_range otherwise.
BookFile commentaryFile(int which);
// Two digits: 5 -> "05". std::out_of_range outside 0..83.
std::string supplicationDigits(int supplication);
// std::out_of_range for a supplication outside 0..83.
int bookFileNumber(BookFile kind, int supplication);
std::filesystem::path bookPath(const std::filesystem::path& appDir, BookFile kind, int supplication);

inline constexpr int kSupplicationCount = 84; // 0 (the introduction) .. 83

} // namespace content
