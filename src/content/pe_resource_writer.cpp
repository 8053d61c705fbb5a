#include "content/pe_resource_writer.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "content/content_error.h"
#include "content/pe_format.h"

namespace content {

namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kPeHeaderOffset = 0x40;    // right after the MS-DOS header; no DOS stub program
constexpr std::uint32_t kOptionalHeaderSize = 224; // PE32 with 16 data directories
constexpr std::uint32_t kResourceRva = kSectionAlignment;

std::uint32_t alignUp(std::uint32_t v, std::uint32_t a) {
    return (v + a - 1) / a * a;
}

class Buffer {
  public:
    explicit Buffer(std::uint32_t size) : m_bytes(static_cast<qsizetype>(size), '\0') {}
    void u16(std::uint32_t at, std::uint16_t v) {
        m_bytes[at] = static_cast<char>(v & 0xFF);
        m_bytes[at + 1] = static_cast<char>(v >> 8);
    }
    void u32(std::uint32_t at, std::uint32_t v) {
        u16(at, static_cast<std::uint16_t>(v & 0xFFFF));
        u16(at + 2, static_cast<std::uint16_t>(v >> 16));
    }
    void bytes(std::uint32_t at, const QByteArray& b) { std::copy(b.begin(), b.end(), m_bytes.begin() + at); }
    QByteArray& data() { return m_bytes; }

  private:
    QByteArray m_bytes;
};

// Windows compares resource names without case; the resource compiler sorts them by their upper case.
QString key(const QString& s) {
    return s.toUpper();
}

// The PE checksum: 16-bit one's-complement-style sum of the file with the checksum field as zero, plus the
// length.
std::uint32_t peChecksum(const QByteArray& file, std::uint32_t checksumOffset) {
    std::uint64_t sum = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
    const auto n = static_cast<std::uint32_t>(file.size());
    for (std::uint32_t i = 0; i < n; i += 2) {
        if (i == checksumOffset || i == checksumOffset + 2)
            continue;
        std::uint32_t word = p[i];
        if (i + 1 < n)
            word |= static_cast<std::uint32_t>(p[i + 1]) << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum) + n;
}

} // namespace

void PeResourceWriter::add(const QString& type, const QString& name, const QByteArray& data) {
    for (const QString* s : {&type, &name})
        if (s->isEmpty() || s->size() > 255)
            throw std::invalid_argument("a resource type or name must have 1 to 255 characters");
    for (const Resource& r : m_resources)
        if (key(r.type) == key(type) && key(r.name) == key(name))
            throw std::invalid_argument("resource " + name.toStdString() + " of type " + type.toStdString() +
                                        " added twice");
    m_resources.push_back({type, name, data});
}

QByteArray PeResourceWriter::build() const {
    // Group by type, then name, each in the resource compiler's order.
    std::map<QString, std::map<QString, const Resource*>> tree;
    for (const Resource& r : m_resources)
        tree[key(r.type)][key(r.name)] = &r;

    // Section layout: every directory table, then the data entries, then the name strings, then the data.
    std::uint32_t dirSize = pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize * std::uint32_t(tree.size());
    for (const auto& [type, names] : tree)
        dirSize += pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize * std::uint32_t(names.size()) +
                   std::uint32_t(names.size()) * (pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize);
    const std::uint32_t dataEntriesAt = dirSize;
    const std::uint32_t stringsAt = dataEntriesAt + pe::kDataEntrySize * std::uint32_t(m_resources.size());
    std::uint32_t stringsSize = 0;
    for (const auto& [type, names] : tree) {
        stringsSize += 2 + 2 * std::uint32_t(names.begin()->second->type.size());
        for (const auto& [name, r] : names)
            stringsSize += 2 + 2 * std::uint32_t(r->name.size());
    }
    const std::uint32_t dataAt = alignUp(stringsAt + stringsSize, 8);
    std::uint64_t total = dataAt;
    for (const auto& [type, names] : tree)
        for (const auto& [name, r] : names)
            total = (total + 7) / 8 * 8 + std::uint64_t(r->data.size());
    if (total > 0x7FFF0000u)
        throw std::invalid_argument("resources too large for a PE module");
    const auto sectionSize = static_cast<std::uint32_t>(total);

    const std::uint32_t headersSize =
        alignUp(kPeHeaderOffset + 4 + pe::kCoffHeaderSize + kOptionalHeaderSize + pe::kSectionHeaderSize,
                kFileAlignment);
    const std::uint32_t rawSize = alignUp(std::max<std::uint32_t>(sectionSize, 1), kFileAlignment);
    Buffer out(headersSize + rawSize);

    // MS-DOS header: the signature and where the PE header is.
    out.u16(0, 0x5A4D); // "MZ"
    out.u16(0x3C, 0);
    out.u32(pe::kLfanewOffset, kPeHeaderOffset);

    std::uint32_t at = kPeHeaderOffset;
    out.u32(at, 0x00004550); // "PE\0\0"
    at += 4;
    out.u16(at + 0, 0x014C); // i386
    out.u16(at + 2, 1);      // one section
    out.u32(at + 4, 0);      // no time stamp: the same resources give the same file
    out.u16(at + 16, kOptionalHeaderSize);
    out.u16(at + 18, 0x2102); // executable image, 32-bit machine, DLL
    at += pe::kCoffHeaderSize;

    const std::uint32_t opt = at;
    out.u16(opt + 0, pe::kMagicPe32);
    out.data()[opt + 2] = 14;        // linker version
    out.u32(opt + 4, 0);             // size of code: none
    out.u32(opt + 8, rawSize);       // size of initialised data
    out.u32(opt + 16, 0);            // no entry point: a resource-only module
    out.u32(opt + 20, kResourceRva); // base of code
    out.u32(opt + 24, kResourceRva); // base of data
    out.u32(opt + 28, 0x10000000);   // image base
    out.u32(opt + 32, kSectionAlignment);
    out.u32(opt + 36, kFileAlignment);
    out.u16(opt + 40, 5); // operating system version 5.1
    out.u16(opt + 42, 1);
    out.u16(opt + 48, 5); // subsystem version 5.1
    out.u16(opt + 50, 1);
    out.u32(opt + 56, kResourceRva + alignUp(std::max<std::uint32_t>(sectionSize, 1), kSectionAlignment));
    out.u32(opt + 60, headersSize);
    const std::uint32_t checksumAt = opt + 64;
    out.u16(opt + 68, 2);      // Windows GUI subsystem
    out.u16(opt + 70, 0x0500); // NX compatible, no structured exception handlers
    out.u32(opt + 72, 0x100000);
    out.u32(opt + 76, 0x1000);
    out.u32(opt + 80, 0x100000);
    out.u32(opt + 84, 0x1000);
    out.u32(opt + 92, 16); // data directories
    out.u32(opt + 96 + 8 * pe::kResourceDirectoryIndex, kResourceRva);
    out.u32(opt + 100 + 8 * pe::kResourceDirectoryIndex, sectionSize);
    at += kOptionalHeaderSize;

    out.bytes(at, QByteArray(".rsrc", 5));
    out.u32(at + 8, sectionSize);   // virtual size
    out.u32(at + 12, kResourceRva); // virtual address
    out.u32(at + 16, rawSize);
    out.u32(at + 20, headersSize); // file offset of the raw data
    out.u32(at + 36, 0x40000040);  // initialised data, readable

    // The resource section, at file offset headersSize; offsets in the directory are from its start.
    const std::uint32_t base = headersSize;
    std::uint32_t nextDir = 0;
    std::uint32_t nextDataEntry = dataEntriesAt;
    std::uint32_t nextString = stringsAt;
    std::uint32_t nextData = dataAt;
    auto directory = [&](std::uint32_t namedCount, std::uint32_t idCount) {
        const std::uint32_t d = nextDir;
        out.u16(base + d + 12, static_cast<std::uint16_t>(namedCount));
        out.u16(base + d + 14, static_cast<std::uint16_t>(idCount));
        nextDir += pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize * (namedCount + idCount);
        return d;
    };
    auto string = [&](const QString& s) {
        const std::uint32_t o = nextString;
        out.u16(base + o, static_cast<std::uint16_t>(s.size()));
        for (qsizetype i = 0; i < s.size(); ++i)
            out.u16(base + o + 2 + 2 * std::uint32_t(i), s[i].unicode());
        nextString += 2 + 2 * std::uint32_t(s.size());
        return o;
    };

    // Breadth first, like the resource compiler: the root, then every name directory, then every language
    // directory. Entries are filled once the directory they point to has its offset.
    const std::uint32_t root = directory(std::uint32_t(tree.size()), 0);
    std::vector<std::uint32_t> nameDirs;
    for (const auto& [type, names] : tree)
        nameDirs.push_back(directory(std::uint32_t(names.size()), 0));
    std::uint32_t t = 0;
    for (const auto& [type, names] : tree) {
        const std::uint32_t entry = base + root + pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize * t;
        out.u32(entry, pe::kHighBit | string(names.begin()->second->type));
        out.u32(entry + 4, pe::kHighBit | nameDirs[t]);
        ++t;
    }
    t = 0;
    for (const auto& [type, names] : tree) {
        std::uint32_t n = 0;
        for (const auto& [name, r] : names) {
            const std::uint32_t langDir = directory(0, 1); // one numbered entry: the language
            const std::uint32_t entry =
                base + nameDirs[t] + pe::kDirectoryHeaderSize + pe::kDirectoryEntrySize * n;
            out.u32(entry, pe::kHighBit | string(r->name));
            out.u32(entry + 4, pe::kHighBit | langDir);

            // One language: neutral (0), which any lookup accepts.
            const std::uint32_t langEntry = base + langDir + pe::kDirectoryHeaderSize;
            out.u32(langEntry, 0);
            out.u32(langEntry + 4, nextDataEntry);

            nextData = alignUp(nextData, 8);
            out.u32(base + nextDataEntry, kResourceRva + nextData); // data entries hold RVAs
            out.u32(base + nextDataEntry + 4, std::uint32_t(r->data.size()));
            out.u32(base + nextDataEntry + 8, 0); // code page
            nextDataEntry += pe::kDataEntrySize;
            out.bytes(base + nextData, r->data);
            nextData += std::uint32_t(r->data.size());
            ++n;
        }
        ++t;
    }

    out.u32(checksumAt, peChecksum(out.data(), checksumAt));
    return out.data();
}

void PeResourceWriter::write(const std::filesystem::path& path) const {
    const QByteArray module = build();
    QFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(module) != module.size() || !f.flush())
        throw ContentError(path.string(), "cannot be written (" + f.errorString().toStdString() + ").");
}

} // namespace content
