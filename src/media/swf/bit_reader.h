#pragma once
// swf::BitReader: reads the fields of an SWF movie from a byte block, every read checked against its end.
//
// Bytes are little-endian; bit fields run from the high bit of each byte down. A read past the end throws
// FormatError naming the field, so no count or length from a damaged movie can reach outside its data.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace swf {

class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BitReader {
  public:
    BitReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    BitReader(std::string_view bytes)
        : m_data(reinterpret_cast<const std::uint8_t*>(bytes.data())), m_size(bytes.size()) {}

    std::size_t position() const { return m_pos; }
    std::size_t size() const { return m_size; }
    std::size_t remaining() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    const std::uint8_t* here() const { return m_data + m_pos; }

    void align() { m_bitCount = 0; }
    void skip(std::size_t bytes, const char* what);
    void seek(std::size_t position, const char* what);

    std::uint8_t u8(const char* what);
    std::uint16_t u16(const char* what);
    std::uint32_t u32(const char* what);
    std::int16_t i16(const char* what) { return static_cast<std::int16_t>(u16(what)); }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }
    // 8.8 and 16.16 fixed point.
    double fixed8(const char* what) { return i16(what) / 256.0; }
    double fixed16(const char* what) { return i32(what) / 65536.0; }
    std::string_view bytes(std::size_t count, const char* what);
    // A zero-terminated string (the zero is read, not returned).
    std::string_view string(const char* what);

    std::uint32_t ubits(unsigned count, const char* what);
    std::int32_t sbits(unsigned count, const char* what);
    // Fixed-point bit field: count bits, 16 of them after the point.
    double fbits(unsigned count, const char* what) { return sbits(count, what) / 65536.0; }
    bool flag(const char* what) { return ubits(1, what) != 0; }

    [[noreturn]] void fail(const std::string& problem) const;

  private:
    void need(std::size_t bytes, const char* what) const;

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::uint8_t m_bits = 0;
    unsigned m_bitCount = 0; // bits of m_bits not read yet
};

} // namespace swf
