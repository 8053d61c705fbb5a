#pragma once
// What every part of the demo-title builder is given, and how problems found by `check` are reported.
//
// The builder writes a complete title directory: Data/ with the numbered files, the picture library module,
// the glyph fonts, Zerbin.cur and 0.jpg. Each part (pictures, texts, media) writes its own files into it;
// each part's checker appends one Problem per defect it finds in any title directory.

#include <filesystem>
#include <string>
#include <vector>

#include "content/regular_file.h"

namespace zc {

struct BuildContext {
    std::filesystem::path out;      // the title directory being written
    std::filesystem::path data;     // out / "Data"
    std::filesystem::path sources;  // the repository's content/ folder
    std::filesystem::path fonts;    // where the built glyph fonts are (TolvaneT.ttf, TOthmani.TTF, TAHOMA.TTF)
    std::filesystem::path scratch;  // a private work folder, removed after the build
    int jobs = 2;                   // parallel jobs allowed (external encoders)
};

// A numbered content file: Data/<n>.dat
inline std::filesystem::path dataFile(const BuildContext& c, int n) { return c.data / (std::to_string(n) + ".dat"); }

struct Problem {
    std::string file;  // relative to the title directory, e.g. "Data/185.dat"
    long line = 0;     // 1-based; 0 when the problem is about the whole file
    std::string message;
};
using Problems = std::vector<Problem>;

// Why a file of the title cannot be read as content: "missing", "is not a regular file (a FIFO)", "is a loop
// of symbolic links", ...; empty when it is a readable regular file. Checkers test this before they open a
// file, so a FIFO never blocks the check and a special file is never called missing.
inline std::string fileProblem(const std::filesystem::path& file) {
    const auto problem = content::regularFileProblem(file);
    if (!problem) return {};
    if (*problem == "is missing.") return "missing";
    return problem->substr(0, problem->size() - 1);
}

}  // namespace zc
