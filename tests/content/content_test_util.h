/*
 * Gives the content tests byte-level access to little-endian fields, encoded pictures in memory
 * and a temporary directory that lives as long as its object.
 */
#pragma once
// Small helpers of the content tests: temporary files, patching little-endian fields, JPEG data.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace content::test {

// Writes the low byte first and drops bits above 16; the array must already reach at + 1.
inline void put16(QByteArray& b, qsizetype at, std::uint32_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
// 0x01020304 is stored as 04 03 02 01.
inline void put32(QByteArray& b, qsizetype at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}
inline std::uint32_t get16(const QByteArray& b, qsizetype at) {
    // Plain char may be signed; without the cast, byte 0x80 would widen to 0xFFFFFF80 and spoil
    // the upper bits.
    return std::uint32_t(static_cast<unsigned char>(b[at])) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8);
}
inline std::uint32_t get32(const QByteArray& b, qsizetype at) {
    return get16(b, at) | (get16(b, at + 2) << 16);
}

// Despite the name, format selects the encoder, so "PNG" gives a lossless picture.
inline QByteArray jpegOf(const QImage& image, int quality = 95, const char* format = "JPEG") {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return out;
}

inline QImage solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("zerbin-content-test-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        const auto p = m_path / name;
        // Parent directories in the name must exist already. The temporary stream closes at the
        // end of this statement, so the bytes can be read on return.
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }

  private:
    std::filesystem::path m_path;
};

} // namespace content::test
