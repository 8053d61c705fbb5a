/*
 * Moves one cursor over a byte block it does not own. m_pos is the next byte not fetched yet;
 * m_bits keeps the byte last fetched for a bit field, with its low m_bitCount bits still unread.
 * Byte-sized reads call align(), which drops those bits, and then need() before they touch the
 * data, while ubits() carries the bits over into the next field.
 */
#include "media/swf/bit_reader.h"

namespace swf {

void BitReader::fail(const std::string& problem) const {
    throw FormatError(problem);
}

void BitReader::need(std::size_t bytes, const char* what) const {
    // Compares by subtraction: m_pos never exceeds m_size, so this cannot wrap, whereas m_pos +
    // bytes could for a huge count.
    if (bytes > m_size - m_pos)
        fail(std::string("the data ends inside ") + what + " (at byte " + std::to_string(m_pos) + ")");
}

void BitReader::skip(std::size_t bytes, const char* what) {
    align();
    need(bytes, what);
    m_pos += bytes;
}

void BitReader::seek(std::size_t position, const char* what) {
    align();
    if (position > m_size)
        fail(std::string(what) + " points outside the data");
    m_pos = position;
}

std::uint8_t BitReader::u8(const char* what) {
    align();
    need(1, what);
    return m_data[m_pos++];
}

std::uint16_t BitReader::u16(const char* what) {
    align();
    need(2, what);
    const std::uint16_t v = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

std::uint32_t BitReader::u32(const char* what) {
    align();
    need(4, what);
    const std::uint32_t v = std::uint32_t(m_data[m_pos]) | (std::uint32_t(m_data[m_pos + 1]) << 8) |
                            (std::uint32_t(m_data[m_pos + 2]) << 16) | (std::uint32_t(m_data[m_pos + 3]) << 24);
    m_pos += 4;
    return v;
}

// The view points into the block itself, so it is valid only as long as that memory is.
std::string_view BitReader::bytes(std::size_t count, const char* what) {
    align();
    need(count, what);
    const std::string_view v(reinterpret_cast<const char*>(m_data + m_pos), count);
    m_pos += count;
    return v;
}

std::string_view BitReader::string(const char* what) {
    align();
    std::size_t end = m_pos;
    while (end < m_size && m_data[end] != 0)
        ++end;
    if (end >= m_size)
        fail(std::string("the data ends inside ") + what + " (no terminating zero)");
    const std::string_view v(reinterpret_cast<const char*>(m_data + m_pos), end - m_pos);
    m_pos = end + 1;
    return v;
}

// Example: with 3 bits of 0xB4 read, 10100 is left over. Asking for 7 more fetches the next byte,
// say 0xC0, which makes 13 bits; the top 7, 1010011, are returned as 83 and 6 stay for the next
// call.
std::uint32_t BitReader::ubits(unsigned count, const char* what) {
    if (count > 32)
        fail(std::string(what) + " has more than 32 bits");
    // The unread bits of the current byte, then whole bytes after it, gathered in one word: at most 7 + 32 bits.
    std::uint64_t gathered = m_bits & ((1u << m_bitCount) - 1u);
    unsigned have = m_bitCount;
    while (have < count) {
        need(1, what);
        gathered = (gathered << 8) | m_data[m_pos++];
        have += 8;
    }
    m_bitCount = have - count;
    m_bits = static_cast<std::uint8_t>(gathered); // its low m_bitCount bits are the ones still unread
    return static_cast<std::uint32_t>((gathered >> m_bitCount) & ((std::uint64_t{1} << count) - 1u));
}

std::int32_t BitReader::sbits(unsigned count, const char* what) {
    if (count == 0)
        return 0;
    const std::uint32_t v = ubits(count, what);
    // Sign extension: the 5-bit field 11101 is 29 unsigned, and setting all the bits above it
    // gives -3. A 32-bit field has its sign in place already, and shifting by 32 would be
    // undefined.
    if (count < 32 && (v & (1u << (count - 1))))
        return static_cast<std::int32_t>(v | ~((1u << count) - 1u));
    return static_cast<std::int32_t>(v);
}

} // namespace swf
