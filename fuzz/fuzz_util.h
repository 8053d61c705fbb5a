#pragma once
// Shared by the fuzz targets: the input as a string view, a few leading bytes taken as parameters, the rest
// cut into lines, and a check that aborts so libFuzzer records it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void check(bool ok, const char* what) {
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Takes parameter bytes from the front of the input; an exhausted input gives zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_rest(bytes(data, size)) {}

    std::uint8_t byte() {
        if (m_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return b;
    }
    // Up to the first '\n' (or everything), consumed with its line end.
    std::string_view line() {
        const std::size_t end = m_rest.find('\n');
        const std::string_view out = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return out;
    }
    std::string_view rest() const { return m_rest; }
    // The rest cut at '\n'; a trailing line end gives no empty last line.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < m_rest.size()) {
            const std::size_t end = m_rest.find('\n', start);
            if (end == std::string_view::npos) {
                out.emplace_back(m_rest.substr(start));
                break;
            }
            out.emplace_back(m_rest.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }

private:
    std::string_view m_rest;
};

// A width measure for layout routines: every byte is `unit` pixels wide (a mark-free monospace font).
inline int width(std::string_view s, int unit) {
    return static_cast<int>(s.size()) * unit;
}

} // namespace fuzz
