#pragma once
// The demo book built once for all tests of this folder, with a stand-in reciter that records what it was asked
// to speak and answers with fixed page starts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "book/book_builder.h"
#include "content/line_file.h"

namespace zc::book::test {

inline constexpr double kPageSeconds = 10.5;

struct BuiltBook {
    std::filesystem::path title;
    BookStats stats;
    std::map<int, std::vector<std::string>> spoken;  // pages given to the reciter, by supplication

    static const BuiltBook& get() {
        static const BuiltBook book = build();
        static const struct Cleanup {
            ~Cleanup() { std::filesystem::remove_all(get().title); }
        } cleanup;
        return book;
    }

    std::vector<std::string> lines(int n) const {
        auto l = content::tryReadLines(title / "Data" / (std::to_string(n) + ".dat"));
        if (!l) throw std::runtime_error("missing Data/" + std::to_string(n) + ".dat");
        return *l;
    }

private:
    static BuiltBook build() {
        BuiltBook b;
        b.title = std::filesystem::temp_directory_path() / ("zerbin-book-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(b.title);
        std::filesystem::create_directories(b.title / "Data");
        BuildContext c;
        c.out = b.title;
        c.data = b.title / "Data";
        c.sources = ZERBIN_SOURCE_CONTENT;
        c.fonts = ZERBIN_FONTS_DIR;
        c.scratch = b.title / ".scratch";
        c.jobs = 3;
        std::mutex m;
        b.stats = buildBookWith(c, [&](const BuildContext&, int doaa, const std::vector<std::string>& pages) {
            std::lock_guard lock(m);
            b.spoken[doaa] = pages;
            std::vector<double> starts;
            for (std::size_t p = 0; p < pages.size(); ++p) starts.push_back(0.25 + kPageSeconds * static_cast<double>(p));
            return starts;
        });
        return b;
    }
};

}  // namespace zc::book::test
