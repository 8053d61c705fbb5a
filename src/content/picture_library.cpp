/*
 * Finds the JPEG resources of a PE module once, when it is opened, and afterwards serves them from
 * a map of upper-case name to offset and size in the file. fromFile() maps or reads the file and
 * passes the bytes to fromBytes(), which runs a ModuleParser over them. The parser must read the
 * headers before the directory tree, since turning an address into a file offset needs the section
 * list and the resource root. Lookups then only slice the module's bytes, and picture() decodes
 * the slice on each call.
 */
#include "content/picture_library.h"

#include <QFile>
#include <QString>

#include <unistd.h>

#include <memory>
#include <set>
#include <utility>

#include "content/byte_reader.h"
#include "content/content_error.h"
#include "content/jpeg_decoder.h"
#include "content/pe_format.h"
#include "content/regular_file.h"

namespace content {

namespace {

// Takes the lowest four bits first and puts each digit in front. The do loop runs once even for
// zero, so 0 gives "0x0" and 60 gives "0x3C".
std::string hex(std::uint64_t v) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), digits[v & 15]);
        v >>= 4;
    } while (v != 0);
    return "0x" + s;
}

// Folds only a to z, whatever the locale; other bytes pass unchanged.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// One row of the section table, reduced to what map() needs to turn a memory address into a file
// offset.
struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t extent = 0; // bytes of the section that the file holds
    std::uint32_t rawOffset = 0;
};

// Walks the headers and the resource directory of a module; every read goes through ByteReader.
class ModuleParser {
  public:
    ModuleParser(const QByteArray& module, const std::string& origin) : m_r(module, origin) {}

    // Good for one call per parser: the result is moved out, and m_visited would refuse the root
    // directory a second time.
    std::map<std::string, std::pair<qsizetype, qsizetype>> jpegResources() {
        readHeaders();
        readTypes();
        return std::move(m_found);
    }

  private:
    void readHeaders() {
        // Header fields are little-endian, so the letters "MZ" read as 0x5A4D. The size test comes
        // first, so the fixed header fields are known to exist.
        if (m_r.size() < 64 || m_r.u16(0, "the MS-DOS header") != 0x5A4D)
            m_r.fail("is not a Windows module (no MZ header).");
        const std::uint32_t peAt = m_r.u32(pe::kLfanewOffset, "the PE header offset");
        // Covers the 4 signature bytes and the whole COFF header, so the fixed reads below stay
        // inside the file.
        if (!m_r.fits(peAt, 4 + pe::kCoffHeaderSize))
            m_r.fail("the PE header offset (" + hex(peAt) + ") points outside the file.");
        if (m_r.u32(peAt, "the PE signature") != 0x00004550)
            m_r.fail("there is no PE signature at the PE header offset (" + hex(peAt) + ").");
        const std::uint64_t coff = peAt + 4;
        const std::uint16_t sectionCount = m_r.u16(coff + 2, "the section count");
        const std::uint16_t optionalSize = m_r.u16(coff + 16, "the optional header size");
        const std::uint64_t opt = coff + pe::kCoffHeaderSize;
        m_r.require(opt, optionalSize, "the optional header");
        // An optional header too short to hold the magic gives 0, which the next test refuses.
        const std::uint16_t magic = optionalSize >= 2 ? m_r.u16(opt, "the optional header") : 0;
        if (magic != pe::kMagicPe32 && magic != pe::kMagicPe32Plus)
            m_r.fail("the optional header is not a PE32 or PE32+ header.");
        // The data directories start at byte 96 in PE32 and at 112 in PE32+, whose address fields
        // are wider. The resource directory has index 2 and entries take 8 bytes, so its entry is
        // at 96 + 16 = 112 or at 112 + 16 = 128.
        const std::uint32_t directories = magic == pe::kMagicPe32 ? 96 : 112;
        const std::uint32_t resourceEntry = directories + 8 * pe::kResourceDirectoryIndex;
        // The directory count is the 4 bytes just before the first entry. The size test must come
        // first, as it shows that the count belongs to the optional header.
        if (optionalSize < resourceEntry + 8 ||
            m_r.u32(opt + directories - 4, "the data directory count") <= pe::kResourceDirectoryIndex)
            m_r.fail("the module has no resource directory.");
        m_rootRva = m_r.u32(opt + resourceEntry, "the resource directory address");
        if (m_rootRva == 0)
            m_r.fail("the module has no resources.");

        if (sectionCount == 0)
            m_r.fail("the module has no sections.");
        // The table follows the optional header at its declared size, not at a size assumed from
        // the magic.
        const std::uint64_t table = opt + optionalSize;
        m_r.require(table, std::uint64_t(sectionCount) * pe::kSectionHeaderSize, "the section table");
        for (std::uint32_t i = 0; i < sectionCount; ++i) {
            const std::uint64_t s = table + std::uint64_t(i) * pe::kSectionHeaderSize;
            // The smaller size limits what may be read: 0x1234 virtual and 0x1400 raw bytes give
            // an extent of 0x1234, leaving out the padding, while 0x3000 virtual and 0x1400 raw
            // give 0x1400. A virtual size of 0 falls back to the raw size.
            const std::uint32_t virtualSize = m_r.u32(s + 8, "a section header");
            Section sec;
            sec.virtualAddress = m_r.u32(s + 12, "a section header");
            const std::uint32_t rawSize = m_r.u32(s + 16, "a section header");
            sec.rawOffset = m_r.u32(s + 20, "a section header");
            // A section without raw data skips this test, as its offset means nothing; its extent
            // is then 0, so map() never picks it.
            if (rawSize != 0 && !m_r.fits(sec.rawOffset, rawSize))
                m_r.fail("section " + std::to_string(i + 1) + " (file offset " + hex(sec.rawOffset) + ", " +
                         std::to_string(rawSize) + " bytes) lies outside the file.");
            // Bytes past the raw data are zero in memory; none of our reads may need them.
            sec.extent = virtualSize != 0 && virtualSize < rawSize ? virtualSize : rawSize;
            m_sections.push_back(sec);
        }
    }

    // The file offset of `length` bytes at `rva`; they must lie in one section's data in the file.
    std::uint64_t map(std::uint64_t rva, std::uint64_t length, const std::string& what) const {
        // The first section that holds the whole range wins. For a section at 0x1000 with extent
        // 0x200 and file offset 0x400, address 0x1010 is 0x10 into it and gives 0x410. Comparing
        // the length with what is left of the extent avoids a sum that could wrap.
        for (const Section& s : m_sections) {
            if (rva < s.virtualAddress)
                continue;
            const std::uint64_t into = rva - s.virtualAddress;
            if (into < s.extent && length <= s.extent - into)
                return s.rawOffset + into;
        }
        m_r.fail(what + " (address " + hex(rva) + ", " + std::to_string(length) +
                 " bytes) lies outside the module's sections.");
    }

    // Offsets inside the resource directory are from its start.
    std::uint64_t mapResource(std::uint32_t offset, std::uint64_t length, const std::string& what) const {
        // Widened to 64 bits before adding, so a large offset cannot wrap round to a low address.
        return map(std::uint64_t(m_rootRva) + offset, length, what);
    }

    struct Entry {
        std::uint32_t name;
        std::uint32_t target;
    };

    std::vector<Entry> readDirectory(std::uint32_t offset, const std::string& what) {
        // Each directory offset may be entered once in the whole walk. That ends loops, and it
        // also refuses two entries that share one subdirectory.
        if (!m_visited.insert(offset).second)
            m_r.fail("the resource directory at " + hex(offset) + " is reached twice (" + what +
                     " refers back into the tree).");
        // The header is mapped alone to learn the count, then again together with its entries, so
        // the full table is known to lie in one section before it is read. Named and numbered
        // entries are counted separately; 3 in all need 16 + 3 * 8 = 40 bytes.
        const std::uint64_t at = mapResource(offset, pe::kDirectoryHeaderSize, what);
        const std::uint32_t count = std::uint32_t(m_r.u16(at + 12, what)) + m_r.u16(at + 14, what);
        const std::uint64_t entries =
            mapResource(offset, pe::kDirectoryHeaderSize + std::uint64_t(count) * pe::kDirectoryEntrySize,
                        what + " with its " + std::to_string(count) + " entries");
        std::vector<Entry> out;
        out.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t e =
                entries + pe::kDirectoryHeaderSize + std::uint64_t(i) * pe::kDirectoryEntrySize;
            out.push_back({m_r.u32(e, what), m_r.u32(e + 4, what)});
        }
        return out;
    }

    // A name string of the directory: a length and that many UTF-16 units.
    QString readString(std::uint32_t offset, const std::string& what) const {
        // The length counts UTF-16 units, not bytes: "S001" takes 2 + 2 * 4 = 10 bytes.
        const std::uint64_t at = mapResource(offset, 2, what);
        const std::uint16_t length = m_r.u16(at, what);
        const std::uint64_t chars = mapResource(offset, 2 + 2 * std::uint64_t(length), what);
        QString s(length, QChar());
        for (std::uint16_t i = 0; i < length; ++i)
            s[i] = QChar(m_r.u16(chars + 2 + 2 * std::uint64_t(i), what));
        return s;
    }

    void readTypes() {
        for (const Entry& type : readDirectory(0, "the resource type directory")) {
            // The high bit of a name marks an offset to a string, and in a target it marks a
            // subdirectory. It is masked off before use, so 0x80000018 leads to offset 0x18.
            if (!(type.name & pe::kHighBit))
                continue; // a numbered type such as RT_ICON
            const QString name = readString(type.name & ~pe::kHighBit, "a resource type name");
            if (name.toUpper() != QLatin1String("JPEG"))
                continue;
            if (!(type.target & pe::kHighBit))
                m_r.fail("the resource type JPEG is not a directory.");
            readNames(type.target & ~pe::kHighBit);
        }
    }

    void readNames(std::uint32_t offset) {
        for (const Entry& entry : readDirectory(offset, "the JPEG resource directory")) {
            if (!(entry.name & pe::kHighBit))
                continue; // numbered resources have no picture name
            const std::string name =
                readString(entry.name & ~pe::kHighBit, "a JPEG resource name").toUpper().toStdString();
            const std::string what = "JPEG resource " + name;
            if (!(entry.target & pe::kHighBit))
                m_r.fail(what + " has no language directory.");
            const std::vector<Entry> languages = readDirectory(entry.target & ~pe::kHighBit, what);
            if (languages.empty())
                m_r.fail(what + " has no data.");
            // Any language serves; the first is taken.
            const Entry& lang = languages.front();
            if (lang.target & pe::kHighBit)
                m_r.fail(what + " is nested deeper than type, name and language.");
            const std::uint64_t dataEntry =
                mapResource(lang.target, pe::kDataEntrySize, what + "'s data entry");
            // The data entry was found by an offset from the directory's start, but the address
            // inside it is relative to the module, hence map() here and not mapResource().
            const std::uint32_t rva = m_r.u32(dataEntry, what);
            const std::uint32_t size = m_r.u32(dataEntry + 4, what);
            const std::uint64_t at = map(rva, size, what + "'s data");
            // emplace() keeps the first of two names that are equal in upper case.
            m_found.emplace(name, std::make_pair(qsizetype(at), qsizetype(size)));
        }
    }

    ByteReader m_r;
    std::vector<Section> m_sections;
    std::uint32_t m_rootRva = 0;
    std::set<std::uint32_t> m_visited;
    std::map<std::string, std::pair<qsizetype, qsizetype>> m_found;
};

} // namespace

PictureLibrary::PictureLibrary(QByteArray module, std::string origin, std::map<std::string, Span> pictures)
    : m_module(std::move(module)), m_origin(std::move(origin)), m_pictures(std::move(pictures)) {}

PictureLibrary PictureLibrary::fromFile(const std::filesystem::path& path) {
    // The mapping lives only as long as this QFile, so the library has to take over a share of it
    // below.
    auto file = std::make_shared<QFile>(QString::fromStdString(path.string()));
    const int fd = openRegularFile(path);
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ContentError(path.string(), "cannot be opened (" + file->errorString().toStdString() + ").");
    }
    // Mapped, not read: opening then costs only the directory's pages, and a picture's bytes are paged in
    // when it is first decoded. A file that cannot be mapped (an empty file) is read.
    const qint64 size = file->size();
    if (uchar* mapped = size > 0 ? file->map(0, size, QFileDevice::MapPrivateOption) : nullptr) {
        // fromRawData() copies nothing: the array points into the mapping.
        const auto module = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size));
        PictureLibrary library = fromBytes(module, path.string());
        // Without this the file would be destroyed on return and the library's bytes unmapped. If
        // parsing throws, the mapping goes with the local pointer.
        library.m_mapping = std::move(file);
        return library;
    }
    // These bytes own their memory, so m_mapping stays null.
    return fromBytes(file->readAll(), path.string());
}

PictureLibrary PictureLibrary::fromBytes(const QByteArray& module, const std::string& origin) {
    std::map<std::string, Span> pictures;
    // The map is returned by value, so it outlives the temporary parser through the loop.
    for (const auto& [name, span] : ModuleParser(module, origin).jpegResources())
        pictures.emplace(name, Span{span.first, span.second});
    return PictureLibrary(module, origin, std::move(pictures));
}

bool PictureLibrary::contains(std::string_view name) const {
    return m_pictures.count(upper(name)) != 0;
}

QByteArray PictureLibrary::bytes(std::string_view name) const {
    const auto it = m_pictures.find(upper(name));
    if (it == m_pictures.end())
        throw ContentError(m_origin, "there is no picture \"" + std::string(name) +
                                         "\" (no JPEG resource of that name).");
    // The span was checked against its section and the file when the module was parsed, so it is
    // not checked again.
    return m_module.mid(it->second.offset, it->second.size);
}

QImage PictureLibrary::picture(std::string_view name) const {
    return decodeJpeg(bytes(name), "picture " + std::string(name) + " of " + m_origin);
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(m_pictures.size());
    for (const auto& [name, span] : m_pictures)
        out.push_back(name);
    return out;
}

} // namespace content
