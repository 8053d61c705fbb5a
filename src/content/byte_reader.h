#pragma once
// ByteReader: little-endian reads at given offsets of a byte block, each checked against its end.
//
// The binary readers (picture library, cursor file) read only through it, so an offset or count taken from a
// damaged file can never reach outside the data: it throws ContentError naming the data and the field.

#include <QByteArray>

#include <cstdint>
#include <string>

namespace content {

class ByteReader {
  public:
    ByteReader(const QByteArray& data, std::string origin);

    qsizetype size() const { return m_data.size(); }
    const std::string& origin() const { return m_origin; }
    const char* data() const { return m_data.constData(); }

    // Whether [offset, offset + length) lies inside the data (no overflow for any values).
    bool fits(std::uint64_t offset, std::uint64_t length) const;
    // Throws ContentError "<origin>: the data (n bytes) ends before the end of <what>." unless the range
    // fits.
    void require(std::uint64_t offset, std::uint64_t length, const std::string& what) const;

    std::uint8_t u8(std::uint64_t offset, const std::string& what) const;
    std::uint16_t u16(std::uint64_t offset, const std::string& what) const;
    std::uint32_t u32(std::uint64_t offset, const std::string& what) const;
    std::int32_t i32(std::uint64_t offset, const std::string& what) const;

    [[noreturn]] void fail(const std::string& problem) const;

  private:
    const QByteArray& m_data;
    std::string m_origin;
};

} // namespace content
