#pragma once
// Small helpers shared by the media tests: a temporary title folder and decoding a file back to samples.

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include "build_context.h"

namespace zc::test {

// A throwaway title: out/Data and out/scratch inside a temporary folder removed with the object.
struct TempTitle {
    QTemporaryDir dir;
    BuildContext context;
    TempTitle() {
        context.out = dir.path().toStdString();
        context.data = context.out / "Data";
        context.scratch = context.out / "scratch";
        std::filesystem::create_directories(context.data);
        std::filesystem::create_directories(context.scratch);
        context.jobs = 2;
    }
};

// Decodes any media file's sound to mono 16-bit samples at `rate` with ffmpeg, as a player would hear it.
std::vector<short> decodeSound(const std::filesystem::path& file, int rate);

}  // namespace zc::test
