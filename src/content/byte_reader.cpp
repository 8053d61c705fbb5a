/*
 * Reads little-endian numbers from a byte block, with the reads passing through require and fits
 * before a byte is touched, and failures leaving through fail as a ContentError that carries the
 * origin.
 */
#include "content/byte_reader.h"

#include "content/content_error.h"

namespace content {

// The bytes are held by reference, so the array must outlive the reader; the origin is its own
// copy.
ByteReader::ByteReader(const QByteArray& data, std::string origin)
    : m_data(data), m_origin(std::move(origin)) {}

bool ByteReader::fits(std::uint64_t offset, std::uint64_t length) const {
    const auto total = static_cast<std::uint64_t>(m_data.size());
    // Subtracting avoids a wrapping sum: with 20 bytes, offset 10 and length 2^64 - 1 would add up
    // to 9 and seem to fit, whereas here the length is compared with 10.
    return offset <= total && length <= total - offset;
}

void ByteReader::require(std::uint64_t offset, std::uint64_t length, const std::string& what) const {
    if (!fits(offset, length))
        fail("the data (" + std::to_string(m_data.size()) + " bytes) ends before the end of " + what + ".");
}

std::uint8_t ByteReader::u8(std::uint64_t offset, const std::string& what) const {
    require(offset, 1, what);
    return static_cast<std::uint8_t>(m_data[static_cast<qsizetype>(offset)]);
}

std::uint16_t ByteReader::u16(std::uint64_t offset, const std::string& what) const {
    require(offset, 2, what);
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.constData()) + offset;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::u32(std::uint64_t offset, const std::string& what) const {
    require(offset, 4, what);
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.constData()) + offset;
    // The bytes are widened before shifting, since a top byte of 0x80 or more shifted by 24 would
    // not fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t ByteReader::i32(std::uint64_t offset, const std::string& what) const {
    return static_cast<std::int32_t>(u32(offset, what));
}

void ByteReader::fail(const std::string& problem) const {
    throw ContentError(m_origin, problem);
}

} // namespace content
