/*
 * Checks that pictures stored as named JPEG resources in a Windows module are found and read back,
 * and that damaged modules end in a ContentError. PeResourceWriter builds the modules in memory,
 * and PictureLibrary reads them from bytes or from a file. For the damage table, goodModule gives
 * a valid module, Layout works out where its fields lie, and each case overwrites a few bytes and
 * names a part of the message it expects. Layout must be computed before the damage is applied,
 * since it follows the same offsets that the cases overwrite.
 */
#include "content/picture_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "content/content_error.h"
#include "content/pe_resource_writer.h"
#include "content_test_util.h"

namespace content {
namespace {

using test::get16;
using test::get32;
using test::put16;
using test::put32;

// Takes ints so that values such as 0xFF can be written without a narrowing error; each is cut to
// one byte.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// Repeatable filler in which the seed sets the first byte: pattern(7, 2) starts 14, 45, 76. As 7
// is odd, seeds from 0 to 255 give different first bytes, so data returned under the wrong name is
// noticed.
QByteArray pattern(int n, int seed) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 31 + seed * 7) & 0xFF);
    return b;
}

TEST(PictureLibrary, RoundTripOfSeveralResources) {
    PeResourceWriter w;
    w.addJpeg("S003", pattern(100000, 3));
    w.addJpeg("S001", bytesOf({0xFF, 0xD8}));
    w.addJpeg("s002", pattern(7, 2)); // stored in lower case; Windows finds it by "S002"
    w.addJpeg("S004", QByteArray());
    w.add("PNG", "S001", pattern(50, 9)); // another type with the same name is not a picture
    const QByteArray module = w.build();
    // A second build from the same writer must match byte for byte, so build may not use up the
    // resources or write anything that varies, such as the current time.
    EXPECT_EQ(module, w.build()) << "the same resources must give the same module";

    const PictureLibrary lib = PictureLibrary::fromBytes(module);
    // Names come back sorted and in upper case whatever the order and case they were added in, and
    // the PNG resource adds no second S001.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"S001", "S002", "S003", "S004"}));
    EXPECT_EQ(lib.bytes("S001"), bytesOf({0xFF, 0xD8}));
    EXPECT_EQ(lib.bytes("S002"), pattern(7, 2));
    EXPECT_EQ(lib.bytes("s003"), pattern(100000, 3));
    // An empty resource is present with no data, which differs from a missing one: asking for a
    // missing name throws.
    EXPECT_EQ(lib.bytes("S004"), QByteArray());
    EXPECT_TRUE(lib.contains("s001"));
    EXPECT_FALSE(lib.contains("S005"));
}

TEST(PictureLibrary, RoundTripOfTheTitlesNames) {
    // The title's library holds S001 to S143; added in reverse order, each finds its own data.
    PeResourceWriter w;
    // The number is padded to three digits, so 7 becomes S007 and the order of the text is the
    // order of the numbers. Each resource has its own length, 3 * i bytes, as well as its own
    // contents.
    for (int i = 143; i >= 1; --i)
        w.addJpeg(QString("S%1").arg(i, 3, 10, QChar('0')), pattern(i * 3, i));
    const PictureLibrary lib = PictureLibrary::fromBytes(w.build());
    ASSERT_EQ(lib.names().size(), 143u);
    EXPECT_EQ(lib.names().front(), "S001");
    EXPECT_EQ(lib.names().back(), "S143");
    for (int i = 1; i <= 143; ++i) {
        const std::string name = QString("S%1").arg(i, 3, 10, QChar('0')).toStdString();
        EXPECT_EQ(lib.bytes(name), pattern(i * 3, i)) << name;
    }
}

TEST(PictureLibrary, FromFileDecodesPictures) {
    test::TempDir dir;
    PeResourceWriter w;
    w.addJpeg("S001", test::jpegOf(test::solid(64, 48, qRgb(0, 0, 255))));
    w.addJpeg("S097", test::jpegOf(test::solid(800, 600, qRgb(255, 255, 255))));
    w.write(dir.path() / "ZPic.dll");

    const auto lib = PictureLibrary::fromFile(dir.path() / "ZPic.dll");
    EXPECT_EQ(lib.picture("S001").size(), QSize(64, 48));
    EXPECT_EQ(lib.picture("S097").size(), QSize(800, 600));
    EXPECT_EQ(lib.origin(), (dir.path() / "ZPic.dll").string());
}

TEST(PictureLibrary, MissingPictureOrFileIsAContentErrorNamingIt) {
    PeResourceWriter w;
    w.addJpeg("S001", pattern(10, 1));
    // The second argument stands in for a path as the origin; the error below must repeat it
    // beside the picture's name.
    const auto lib = PictureLibrary::fromBytes(w.build(), "Data/496.dat");
    try {
        lib.bytes("S143");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("S143"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Data/496.dat"), std::string::npos) << e.what();
    }
    EXPECT_THROW(lib.picture("S143"), ContentError);
    // Building the library does not look inside the pictures, so data that is not JPEG is reported
    // only when the picture is decoded.
    EXPECT_THROW(lib.picture("S001"), ContentError) << "the data is not JPEG";
    EXPECT_THROW(PictureLibrary::fromFile("/nonexistent/ZPic.dll"), ContentError);
}

TEST(PictureLibrary, ModuleWithoutJpegResourcesIsEmpty) {
    PeResourceWriter w;
    w.add("BITMAP", "S001", pattern(10, 1));
    const auto lib = PictureLibrary::fromBytes(w.build());
    EXPECT_TRUE(lib.names().empty());
    EXPECT_THROW(lib.bytes("S001"), ContentError);
}

TEST(PeResourceWriter, RefusesDuplicateAndBadNames) {
    PeResourceWriter w;
    w.addJpeg("S001", {});
    // Names are compared without regard to case, so "s001" collides with "S001".
    EXPECT_THROW(w.addJpeg("s001", {}), std::invalid_argument);
    EXPECT_THROW(w.addJpeg("", {}), std::invalid_argument);
    EXPECT_THROW(w.addJpeg(QString(256, 'A'), {}), std::invalid_argument);
    // Names need to be unique only within a type. The final count of 2 shows that the three
    // refused calls left nothing behind.
    EXPECT_NO_THROW(w.add("PNG", "S001", {}));
    EXPECT_EQ(w.count(), 2u);
}

// Where things are in a module that PeResourceWriter made with one JPEG resource "S001", found by reading
// the headers the way the format defines them.
struct Layout {
    // Follows the chain of offsets from the DOS header to the data entry without any bounds
    // checks, so it may be given only an undamaged module that holds a resource. All results are
    // offsets from the start of the file.
    explicit Layout(const QByteArray& m) {
        lfanew = get32(m, 0x3C);
        coff = lfanew + 4;
        opt = coff + 20;
        // The optional header has a variable size, stored 16 bytes into the COFF header; the
        // section table starts right after it.
        section = opt + get16(m, coff + 16);
        // The raw data offset of the first section. This takes the resources to be at the very
        // start of that section.
        rsrc = get32(m, section + 20);
        const qsizetype typeEntry = rsrc + 16;
        // A resource directory has a 16-byte header followed by 8-byte entries: a name or ID, then
        // an offset from the resource root. The top bit of that offset marks a subdirectory and
        // must be masked off before the offset is used.
        nameDir = rsrc + (get32(m, typeEntry + 4) & 0x7FFFFFFF);
        const qsizetype nameEntry = nameDir + 16;
        langDir = rsrc + (get32(m, nameEntry + 4) & 0x7FFFFFFF);
        // At the language level the entry points to a data entry, not a directory, so there is no
        // top bit to remove.
        dataEntry = rsrc + get32(m, langDir + 16 + 4);
        // In the name field the top bit says that the rest is the offset of a string and not a
        // numeric ID.
        nameString = rsrc + (get32(m, nameEntry) & 0x7FFFFFFF);
    }
    qsizetype lfanew, coff, opt, section, rsrc, nameDir, langDir, dataEntry, nameString;
    qsizetype typeEntry() const { return rsrc + 16; }
    qsizetype nameEntry() const { return nameDir + 16; }
    qsizetype langEntry() const { return langDir + 16; }
    // In a PE32 optional header the data directories start at byte 96 and take 8 bytes each; the
    // resource directory has index 2, hence 96 + 16.
    qsizetype resourceDirectory() const { return opt + 96 + 16; }
};

QByteArray goodModule() {
    PeResourceWriter w;
    w.addJpeg("S001", test::jpegOf(test::solid(16, 16, qRgb(1, 2, 3))));
    return w.build();
}

TEST(PictureLibrary, LayoutHelperReadsTheGoodModule) {
    // The damage cases below patch through Layout; it must point where the reader looks.
    const QByteArray m = goodModule();
    const Layout l(m);
    EXPECT_EQ(m.mid(l.lfanew, 4), QByteArray("PE\0\0", 4));
    // 0x10B is the magic number of PE32, the format for which the fixed offsets in Layout hold.
    EXPECT_EQ(get16(m, l.opt), 0x10Bu);
    EXPECT_EQ(m.mid(l.section, 5), ".rsrc");
    // The length counts UTF-16 units, not bytes: 4 units for S001, so the text after it takes 8
    // bytes.
    EXPECT_EQ(get16(m, l.nameString), 4u);
    // The literal is split after each zero byte because "\0" followed by the digit 0 or 1 would be
    // read as one longer octal escape.
    EXPECT_EQ(m.mid(l.nameString + 2, 8), QByteArray("S\0"
                                                     "0\0"
                                                     "0\0"
                                                     "1\0",
                                                     8));
    EXPECT_EQ(PictureLibrary::fromBytes(m).bytes("S001").size(), qsizetype(get32(m, l.dataEntry + 4)));
}

TEST(PictureLibrary, AnyLanguageIsAccepted) {
    QByteArray m = goodModule();
    const Layout l(m);
    // The first field of a language entry is the language ID; the reader must take whichever one
    // is there.
    put32(m, l.langEntry(), 1033); // English (United States) instead of neutral
    EXPECT_TRUE(PictureLibrary::fromBytes(m).contains("S001"));
}

TEST(PictureLibrary, EveryTruncationIsAContentError) {
    const QByteArray m = goodModule();
    // Stops one byte short of the full size, so even the loss of the last byte must be noticed.
    // Length 0 covers the empty file.
    for (qsizetype n = 0; n < m.size(); ++n)
        EXPECT_THROW(PictureLibrary::fromBytes(m.left(n)), ContentError) << "truncated to " << n << " bytes";
}

struct Damage {
    const char* name;
    const char* expect; // a part of the message: the damage is found for the right reason
    // Changes the module in place. The Layout describes the module as it was before the change.
    std::function<void(QByteArray&, const Layout&)> apply;
};

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

class DamagedModuleTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedModuleTest, IsAContentError) {
    QByteArray m = goodModule();
    // Read while the module is still whole; after the damage the offsets could lead anywhere.
    const Layout l(m);
    GetParam().apply(m, l);
    try {
        PictureLibrary::fromBytes(m);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        // Comparing a part of the message shows which check stopped the reader, so a case cannot
        // pass because of an unrelated error.
        EXPECT_NE(std::string(e.what()).find(GetParam().expect), std::string::npos) << e.what();
    }
}

// Values are chosen to fail at one particular check. The good module is 0x600 bytes long, so a
// header offset equal to its size is the first one outside. Two data directories cover only
// indexes 0 and 1, while resources are at index 2. A virtual size of 8 cannot hold the 16-byte
// header of a directory. Offsets such as 0xFFFFFF00 overflow 32 bits once a size is added, so a
// sum kept in 32 bits would seem to lie inside the file.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedModuleTest,
    testing::Values(
        Damage{"NoMzSignature", "no MZ header", [](QByteArray& m, const Layout&) { m[0] = 'X'; }},
        Damage{"LfanewBeyondFile", "PE header offset (0x600) points outside",
               [](QByteArray& m, const Layout&) { put32(m, 0x3C, std::uint32_t(m.size())); }},
        Damage{"LfanewHuge", "points outside the file",
               [](QByteArray& m, const Layout&) { put32(m, 0x3C, 0xFFFFFFFF); }},
        Damage{"LfanewNearTheEnd", "points outside the file",
               [](QByteArray& m, const Layout&) { put32(m, 0x3C, std::uint32_t(m.size() - 6)); }},
        Damage{"LfanewIntoTheDosHeader", "no PE signature",
               [](QByteArray& m, const Layout&) { put32(m, 0x3C, 0x10); }},
        Damage{"NoPeSignature", "no PE signature",
               [](QByteArray& m, const Layout& l) { m[l.lfanew + 1] = 'X'; }},
        Damage{"NotPe32Magic", "not a PE32", [](QByteArray& m, const Layout& l) { put16(m, l.opt, 0x107); }},
        Damage{"OptionalHeaderSizeBeyondFile", "optional header",
               [](QByteArray& m, const Layout& l) { put16(m, l.coff + 16, 0xFFFF); }},
        Damage{"OptionalHeaderTooShort", "no resource directory",
               [](QByteArray& m, const Layout& l) { put16(m, l.coff + 16, 100); }},
        Damage{"TooFewDataDirectories", "no resource directory",
               [](QByteArray& m, const Layout& l) { put32(m, l.opt + 92, 2); }},
        Damage{"NoResourceDirectory", "no resources",
               [](QByteArray& m, const Layout& l) { put32(m, l.resourceDirectory(), 0); }},
        Damage{"ResourceDirectoryOutsideSections", "outside the module's sections",
               [](QByteArray& m, const Layout& l) { put32(m, l.resourceDirectory(), 0x50000); }},
        Damage{"NoSections", "no sections", [](QByteArray& m, const Layout& l) { put16(m, l.coff + 2, 0); }},
        Damage{"HugeSectionCount", "section table",
               [](QByteArray& m, const Layout& l) { put16(m, l.coff + 2, 0xFFFF); }},
        Damage{"SectionOffsetOutsideFile", "section 1",
               [](QByteArray& m, const Layout& l) { put32(m, l.section + 20, std::uint32_t(m.size())); }},
        Damage{"SectionSizeOutsideFile", "section 1",
               [](QByteArray& m, const Layout& l) { put32(m, l.section + 16, 0x7FFFFFFF); }},
        Damage{"SectionOffsetWrapsAround", "section 1",
               [](QByteArray& m, const Layout& l) { put32(m, l.section + 20, 0xFFFFFF00); }},
        Damage{"SectionVirtualSizeTooSmallForTheDirectory", "resource type directory",
               [](QByteArray& m, const Layout& l) { put32(m, l.section + 8, 8); }},
        Damage{"TypeDirectoryPointsToItself", "reached twice",
               [](QByteArray& m, const Layout& l) { put32(m, l.typeEntry() + 4, 0x80000000); }},
        Damage{"NameDirectoryPointsToRoot", "reached twice",
               [](QByteArray& m, const Layout& l) { put32(m, l.nameEntry() + 4, 0x80000000); }},
        Damage{"NameDirectoryPointsToItself", "reached twice",
               [](QByteArray& m, const Layout& l) {
                   // Turns the file offset back into one from the resource root and sets the
                   // subdirectory bit, so the name directory becomes its own child.
                   put32(m, l.nameEntry() + 4, 0x80000000u | std::uint32_t(l.nameDir - l.rsrc));
               }},
        Damage{"LanguageLevelIsADirectory", "nested deeper",
               [](QByteArray& m, const Layout& l) {
                   // The language directory is made its own child. The expected message is about
                   // depth and not about a directory reached twice, since a subdirectory is not
                   // accepted at this level at all.
                   put32(m, l.langEntry() + 4, 0x80000000u | std::uint32_t(l.langDir - l.rsrc));
               }},
        Damage{"JpegTypeIsNotADirectory", "not a directory",
               [](QByteArray& m, const Layout& l) {
                   // Clearing the top bit leaves the offset as it was but declares its target a
                   // data entry, where the JPEG type needs a directory of names.
                   put32(m, l.typeEntry() + 4, get32(m, l.typeEntry() + 4) & 0x7FFFFFFF);
               }},
        Damage{"NameHasNoLanguageDirectory", "no language directory",
               [](QByteArray& m, const Layout& l) {
                   // The same change one level down: the name now leads straight to data, without
                   // the language level between them.
                   put32(m, l.nameEntry() + 4, get32(m, l.nameEntry() + 4) & 0x7FFFFFFF);
               }},
        Damage{"NoLanguage", "has no data",
               [](QByteArray& m, const Layout& l) { put16(m, l.langDir + 14, 0); }},
        Damage{"HugeEntryCountAtRoot", "131070 entries",
               [](QByteArray& m, const Layout& l) {
                   // The header counts named and numbered entries separately. The reader must add
                   // both in more than 16 bits: 65535 + 65535 = 131070.
                   put16(m, l.rsrc + 12, 0xFFFF);
                   put16(m, l.rsrc + 14, 0xFFFF);
               }},
        Damage{"HugeEntryCountOfNames", "65535 entries",
               [](QByteArray& m, const Layout& l) { put16(m, l.nameDir + 12, 0xFFFF); }},
        Damage{"SubdirectoryOffsetOutOfBounds", "JPEG resource directory",
               [](QByteArray& m, const Layout& l) { put32(m, l.typeEntry() + 4, 0xFFFFFFF0); }},
        Damage{"TypeNameOffsetOutOfBounds", "resource type name",
               [](QByteArray& m, const Layout& l) { put32(m, l.typeEntry(), 0xFFFFFFF0); }},
        Damage{"ResourceNameOffsetOutOfBounds", "JPEG resource name",
               [](QByteArray& m, const Layout& l) { put32(m, l.nameEntry(), 0x80100000); }},
        Damage{"ResourceNameLengthHuge", "JPEG resource name",
               [](QByteArray& m, const Layout& l) { put16(m, l.nameString, 0xFFFF); }},
        Damage{"DataEntryOffsetOutOfBounds", "data entry",
               [](QByteArray& m, const Layout& l) { put32(m, l.langEntry() + 4, 0x7FFFFFF0); }},
        Damage{"DataAddressOutsideSections", "S001's data",
               [](QByteArray& m, const Layout& l) { put32(m, l.dataEntry, 0x90000); }},
        Damage{"DataAddressWrapsAround", "S001's data",
               [](QByteArray& m, const Layout& l) { put32(m, l.dataEntry, 0xFFFFFFF0); }},
        Damage{"DataSizeHuge", "S001's data",
               [](QByteArray& m, const Layout& l) { put32(m, l.dataEntry + 4, 0xFFFFFFF0); }},
        Damage{"DataSizeOnePastTheSection", "S001's data (address 0x1070, 633 bytes)",
               [](QByteArray& m, const Layout& l) {
                   const std::uint32_t rva = get32(m, l.dataEntry);
                   // The section's virtual address plus its virtual size, the first address after
                   // it.
                   const std::uint32_t sectionEnd = get32(m, l.section + 12) + get32(m, l.section + 8);
                   // One byte more than fits. With the data at 0x1070 and the section ending at
                   // 0x12E8, 632 bytes remain, so the size becomes the 633 in the expected
                   // message.
                   put32(m, l.dataEntry + 4, sectionEnd - rva + 1);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace content
