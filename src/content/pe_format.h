#pragma once
// The parts of the PE (Portable Executable) format that the picture library reader and writer share.

#include <cstdint>

namespace content::pe {

inline constexpr std::uint32_t kLfanewOffset = 0x3C; // e_lfanew in the MS-DOS header
inline constexpr std::uint32_t kCoffHeaderSize = 20;
inline constexpr std::uint32_t kSectionHeaderSize = 40;
inline constexpr std::uint16_t kMagicPe32 = 0x10B;
inline constexpr std::uint16_t kMagicPe32Plus = 0x20B;
inline constexpr std::uint32_t kResourceDirectoryIndex = 2; // in the optional header's data directories

// IMAGE_RESOURCE_DIRECTORY and its entries.
inline constexpr std::uint32_t kDirectoryHeaderSize = 16;
inline constexpr std::uint32_t kDirectoryEntrySize = 8;
inline constexpr std::uint32_t kDataEntrySize = 16;
inline constexpr std::uint32_t kHighBit = 0x80000000u;

} // namespace content::pe
