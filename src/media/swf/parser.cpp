// Reading a whole movie: the header (with its zlib or LZMA body), then the tags of the main timeline and of
// each sprite. Each tag is read through a BitReader over its own bytes, so a wrong length inside one tag can
// only fail that tag's reading, and a tag's declared length is checked against the file first.

#include "media/swf/bit_reader.h"
#include "media/swf/bitmaps.h"
#include "media/swf/document.h"
#include "media/swf/records.h"
#include "media/swf/shape_builder.h"

#include <lzma.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace swf {

// Compares exactly, so a factor that is only nearly 1 counts as a change.
bool ColorTransform::isIdentity() const {
    for (int i = 0; i < 4; ++i)
        if (mult[i] != 1 || add[i] != 0)
            return false;
    return true;
}

// Factor first, then offset, rounded and held to a byte: 200 with factor 0.5 and offset 10 gives
// 110, and with factor 2 it gives 255.
Rgba ColorTransform::apply(Rgba c) const {
    auto ch = [this](int i, int v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v * mult[i] + add[i])), 0, 255));
    };
    return {ch(0, c.r), ch(1, c.g), ch(2, c.b), ch(3, c.a)};
}

// The result applies `inner` first and this transform second, without clamping in between.
// Doubling and then halving 200 gives 200 when combined, whereas two apply() calls would give 255
// and then 128.
ColorTransform ColorTransform::after(const ColorTransform& inner) const {
    ColorTransform c;
    for (int i = 0; i < 4; ++i) {
        c.mult[i] = mult[i] * inner.mult[i];
        c.add[i] = mult[i] * inner.add[i] + add[i];
    }
    return c;
}

// Takes a dictionary key, not a file id; TagReader::keyOf() turns one into the other. The pointer
// refers to the document's own entry and is null for an unknown key.
const Character* Document::character(std::uint32_t key) const {
    const auto it = characters.find(key);
    return it == characters.end() ? nullptr : &it->second;
}

// Looks at the three signature bytes only. The first letter later tells body() how the rest is
// packed.
bool looksLikeSwf(std::string_view b) {
    return b.size() >= 3 && (b[0] == 'F' || b[0] == 'C' || b[0] == 'Z') && b[1] == 'W' && b[2] == 'S';
}

namespace {

// Throws, so parsing ends there; [[noreturn]] lets callers go on without a return after it.
[[noreturn]] void fail(const std::string& problem) { throw FormatError(problem); }

// Decodes by rebuilding the header of a standalone .lzma file, which liblzma can read: five
// property bytes, the unpacked size in eight bytes, then the data. `size` is the unpacked length
// without the movie's eight-byte header, already limited by body().
std::string lzmaBody(std::string_view file, std::size_t size) {
    // "ZWS", version, uncompressed length (4), compressed length (4), LZMA properties (5), data.
    if (file.size() < 17)
        fail("the LZMA header is cut short");
    std::string alone(file.substr(12, 5));
    std::uint64_t declared = size;
    // The size goes in lowest byte first, as the .lzma header wants it.
    for (int i = 0; i < 8; ++i)
        alone.push_back(static_cast<char>((declared >> (8 * i)) & 0xff));
    alone.append(file.substr(17));
    lzma_stream z = LZMA_STREAM_INIT;
    // The limit is on the decoder's memory, 64 MiB. A stream whose dictionary needs more makes
    // lzma_code() give an error, which is reported below as damage.
    if (lzma_alone_decoder(&z, 64u * 1024 * 1024) != LZMA_OK)
        fail("cannot start the LZMA decoder");
    std::string out(size, '\0');
    z.next_in = reinterpret_cast<const uint8_t*>(alone.data());
    z.avail_in = alone.size();
    z.next_out = reinterpret_cast<uint8_t*>(out.data());
    z.avail_out = size;
    // One call is enough because all the input and room for all the output are there from the
    // start.
    const lzma_ret rc = lzma_code(&z, LZMA_FINISH);
    const std::size_t produced = size - z.avail_out;
    // Released before the result is judged, since fail() throws and would leave the decoder's
    // memory behind.
    lzma_end(&z);
    // LZMA_OK with the output full is accepted as well as a proper end of stream. LZMA_OK with
    // room left is not, as the data stopped early.
    if (rc != LZMA_STREAM_END && !(rc == LZMA_OK && z.avail_out == 0))
        fail("the LZMA-compressed movie is damaged");
    out.resize(produced);
    return out;
}

// The movie's bytes after the eight-byte header, decompressed.
std::string body(std::string_view file, int& version, bool& truncated) {
    if (file.size() < 8 || !looksLikeSwf(file))
        fail("not an SWF movie (it does not start with FWS, CWS or ZWS)");
    // Through unsigned char, so a version byte above 127 does not turn negative where char is
    // signed.
    version = static_cast<unsigned char>(file[3]);
    const std::uint32_t length = BitReader(file.substr(4, 4)).u32("the file length");
    // Must come before the subtraction, which would wrap round to a huge size.
    if (length < 8)
        fail("the header gives a file length below its own size");
    const std::size_t size = length - 8u;
    // Checked before anything is unpacked, because the declared size sets how much lzmaBody()
    // allocates.
    if (size > kMaxMovieBytes)
        fail("the movie is larger than the player takes (" + std::to_string(length) + " bytes)");
    std::string out;
    // Bytes after the declared length are left out, and a shorter file gives what it has.
    if (file[0] == 'F')
        out = std::string(file.substr(8, std::min(size, file.size() - 8)));
    else if (file[0] == 'C')
        out = inflateBytes(file.substr(8), size, true, "the movie");
    else
        out = lzmaBody(file, size);
    // A short movie is not refused: it is marked, and the tags that did arrive are read.
    truncated = out.size() < size;
    return out;
}

// Reads the actions of one DoAction; the frame actions are kept, others counted.
Actions readActions(BitReader& in, Document& doc) {
    // Reads until a zero code or the end of the bytes, so a list without its closing zero is
    // accepted.
    Actions actions;
    while (!in.atEnd()) {
        const std::uint8_t code = in.u8("an action");
        if (code == 0)
            break;
        // Only codes from 0x80 up carry a length and operands; lower ones are a single byte.
        std::size_t length = 0;
        if (code >= 0x80)
            length = in.u16("an action's length");
        // The operand reader is made before the skip, while here() still points at the operands.
        // Afterwards `in` stands at the next action however much of them is read.
        BitReader args(in.here(), std::min(length, in.remaining()));
        in.skip(length, "an action");
        Action a;
        switch (code) {
        case 0x04: a.op = Action::Op::NextFrame; break;
        case 0x05: a.op = Action::Op::PreviousFrame; break;
        case 0x06: a.op = Action::Op::Play; break;
        case 0x07: a.op = Action::Op::Stop; break;
        case 0x81:
            a.op = Action::Op::GotoFrame;
            a.frame = args.u16("a goto");
            break;
        case 0x8c:
            a.op = Action::Op::GotoLabel;
            a.label = std::string(args.string("a goto label"));
            break;
        default: {
            char name[16];
            std::snprintf(name, sizeof name, "action 0x%02x", code);
            // The `continue` goes to the next turn of the while loop, past the push_back, so an
            // action that is not handled leaves no empty entry in the list.
            ++doc.skipped[name];
            continue;
        }
        }
        actions.list.push_back(std::move(a));
    }
    return actions;
}

// Reads the three placement layouts into one Place. The character is still the file's id here;
// readTimeline() replaces it with a dictionary key.
Place readPlace(BitReader& in, int version, Document& doc) {
    Place p;
    p.version = version;
    if (version == 1) {
        p.character = in.u16("PlaceObject");
        p.depth = in.u16("PlaceObject");
        p.matrix = readMatrix(in);
        // In the first layout no flag announces the colour transform, so bytes left over are the
        // sign that there is one.
        if (!in.atEnd())
            p.cxform = readCxform(in, false);
        return p;
    }
    // Each flag bit says whether a field is there. The fields follow in a fixed order, so even
    // those not wanted must be read to reach the next.
    const std::uint8_t flags = in.u8("PlaceObject2");
    std::uint8_t flags2 = 0;
    if (version == 3)
        flags2 = in.u8("PlaceObject3");
    p.depth = in.u16("PlaceObject2");
    p.move = flags & 0x01;
    // The name is dropped, but without reading it the character id and everything after would be
    // taken from the wrong bytes.
    if (version == 3 && ((flags2 & 0x08) || ((flags2 & 0x10) && (flags & 0x02))))
        in.string("a class name");
    if (flags & 0x02)
        p.character = in.u16("PlaceObject2");
    if (flags & 0x04)
        p.matrix = readMatrix(in);
    if (flags & 0x08)
        p.cxform = readCxform(in, true);
    if (flags & 0x10)
        p.ratio = in.u16("PlaceObject2");
    // Read only to get to the clip depth behind it.
    if (flags & 0x20)
        in.string("an instance name");
    if (flags & 0x40)
        p.clipDepth = in.u16("PlaceObject2");
    // From here on features are counted, not read. The tag has its own reader, so the bytes left
    // in it do not disturb the next tag. flags2 stays 0 for version 2, which therefore counts none
    // of the last three.
    if (flags & 0x80)
        ++doc.skipped["clip actions"];
    if (flags2 & 0x01)
        ++doc.skipped["filters"];
    if (flags2 & 0x02)
        ++doc.skipped["blend mode"];
    if (flags2 & 0x04)
        ++doc.skipped["cache as bitmap"];
    return p;
}

// The points and the loop count follow the flags in this order, so the in and out points are read
// and dropped to reach the loop count.
StartSound readStartSound(BitReader& in) {
    StartSound s;
    s.sound = in.u16("StartSound");
    const std::uint8_t flags = in.u8("a sound info");
    s.stop = flags & 0x20;
    s.noMultiple = flags & 0x10;
    if (flags & 0x01)
        in.u32("a sound's in point");
    if (flags & 0x02)
        in.u32("a sound's out point");
    // A loop count of 0 becomes 1, so the sound plays at least once.
    if (flags & 0x04)
        s.loops = std::max<int>(1, in.u16("a sound's loop count"));
    return s;
}

int soundRate(unsigned code) {
    static const int rates[4] = {5512, 11025, 22050, 44100};
    // The mask keeps any code inside the four entries.
    return rates[code & 3];
}

// Names for the tally of skipped tags; a code without a name is listed by number, such as "tag
// 93".
std::string tagName(int code) {
    switch (code) {
    case 7: return "DefineButton";
    case 13: return "DefineFontInfo";
    case 17: return "DefineButtonSound";
    case 34: return "DefineButton2";
    case 37: return "DefineEditText";
    case 56: return "ExportAssets";
    case 57: return "ImportAssets";
    case 59: return "DoInitAction";
    case 62: return "DefineFontInfo2";
    case 73: return "DefineFontAlignZones";
    case 74: return "CSMTextSettings";
    case 76: return "SymbolClass";
    case 82: return "DoABC";
    case 86: return "DefineSceneAndFrameLabelData";
    case 88: return "DefineFontName";
    case 89: return "StartSound2";
    case 90: return "DefineBitsJPEG4";
    case 91: return "DefineFont4";
    default: return "tag " + std::to_string(code);
    }
}

// Tags that carry nothing the player shows, skipped without being counted.
bool quietTag(int code) {
    // Asked only for tags of the main timeline. In a sprite the same codes are counted, under
    // their name and "in a sprite".
    return code == 3 /* FreeCharacter: a later definition of the id gets its own key */ || code == 24 || code == 40 || code == 41 || code == 63 || code == 64 || code == 65 || code == 69 ||
           code == 77 || code == 13 || code == 62 || code == 73 || code == 74 || code == 88;
}

// Turns tags into the document in file order. The order matters: an id can be defined again, and
// m_current holds what each id means at the point reached. Sprites are read by the same object, so
// they see the same dictionary.
class TagReader {
  public:
    TagReader(Document& doc, ParseDetail detail) : m_doc(doc), m_buildPaths(detail == ParseDetail::Full) {}

    // Reads tags into `timeline` until End or the data's end. `sprite`: only control tags belong there.
    void readTimeline(BitReader& in, Timeline& timeline, int declaredFrames, bool sprite) {
        // Collects the controls and label of the frame being read. Tag 1 moves it into the
        // timeline; controls after the last tag 1 are dropped with it.
        Frame frame;
        int streamFrame = 0;
        bool ended = false;
        while (!in.atEnd() && !ended) {
            // The upper ten bits are the code and the lower six the length. 0x00BF is code 2 with
            // length 63, which means that the real length follows in four bytes.
            const std::uint16_t head = in.u16("a tag header");
            const int code = head >> 6;
            std::size_t length = head & 0x3f;
            if (length == 0x3f)
                length = in.u32("a tag length");
            // Compared with what is left of this timeline, so a tag inside a sprite cannot reach
            // past the sprite.
            if (length > in.remaining())
                fail("tag " + std::to_string(code) + " says it is " + std::to_string(length) +
                     " bytes long, beyond the movie's end");
            // The reader is made before the skip moves `in` on, and the skip puts `in` at the next
            // tag whatever is read from this one.
            BitReader tag(in.here(), length);
            in.skip(length, "a tag");
            switch (code) {
            case 0: ended = true; break;
            case 1:
                timeline.frames.push_back(std::move(frame));
                // The moved-from frame is in no defined state, so a new one takes its place.
                frame = Frame();
                ++streamFrame;
                break;
            case 4:
            case 26:
            case 70: {
                Place place = readPlace(tag, code == 4 ? 1 : code == 26 ? 2 : 3, m_doc);
                // The id is resolved now, while it has the meaning it has at this point; a later
                // definition must not change this placement. A placement without a character
                // passes through as it is.
                if (place.character)
                    place.character = placed(keyOf(static_cast<std::uint16_t>(*place.character)));
                frame.controls.emplace_back(std::move(place));
                break;
            }
            case 5:
                // This older form names the character before the depth. Only the depth is kept, as
                // with tag 28.
                tag.u16("RemoveObject");
                frame.controls.emplace_back(Remove{tag.u16("RemoveObject")});
                break;
            case 28: frame.controls.emplace_back(Remove{tag.u16("RemoveObject2")}); break;
            case 12: frame.controls.emplace_back(readActions(tag, m_doc)); break;
            case 15: frame.controls.emplace_back(readStartSound(tag)); break;
            case 43: {
                frame.label = std::string(tag.string("FrameLabel"));
                // The frame being read is not in the list yet, so the list's size is its index,
                // counted from 0.
                timeline.labels.emplace(frame.label, static_cast<int>(timeline.frames.size()));
                break;
            }
            case 18:
            case 45:
                if (sprite)
                    ++m_doc.skipped["sound stream in a sprite"];
                else
                    readStreamHead(tag);
                break;
            case 19:
                if (sprite)
                    ++m_doc.skipped["sound stream in a sprite"];
                else
                    readStreamBlock(tag, static_cast<int>(timeline.frames.size()));
                break;
            case 9:
                if (!sprite)
                    m_doc.background = readRgb(tag);
                break;
            default:
                // A definition inside a sprite is counted and not read, so the dictionary is
                // filled from the main timeline alone.
                if (sprite)
                    ++m_doc.skipped[tagName(code) + " in a sprite"];
                else
                    readDefinition(code, tag);
            }
        }
        (void)streamFrame;
        // Frame count: the header's (or the sprite's) own; missing frames hold the last one, extra ones go.
        const int frames = declaredFrames > 0 ? declaredFrames : std::max<int>(1, static_cast<int>(timeline.frames.size()));
        // With a declared count of 0 the frames read decide, with at least one, so a timeline is
        // never empty.
        if (static_cast<int>(timeline.frames.size()) > frames)
            timeline.frames.resize(static_cast<std::size_t>(frames));
        // Added frames have no controls, so nothing changes in them: 10 declared and 7 read gives
        // three such frames at the end.
        while (static_cast<int>(timeline.frames.size()) < frames)
            timeline.frames.emplace_back();
        // Labels of frames cut off above go too, so no label points past the last frame.
        for (auto it = timeline.labels.begin(); it != timeline.labels.end();)
            it = it->second >= frames ? timeline.labels.erase(it) : std::next(it);
    }

  private:
    // Points a shape's bitmap fills at the bitmaps their ids name now. Whether anything changed.
    bool bindBitmaps(Character& c) {
        // Goes through fills and line fills alike, and for a morph through both its start and its
        // end. define() calls it to bind, placed() to find out whether a binding is out of date.
        bool changed = false;
        auto bind = [&](FillStyle& f) {
            if (f.kind != FillStyle::Kind::Bitmap)
                return;
            // bitmapId stays the file's id while `bitmap` holds the resolved key, which is what
            // allows binding again later. An id not defined yet gives itself, the key its first
            // definition will get.
            const std::uint32_t key = keyOf(f.bitmapId);
            changed |= key != f.bitmap;
            f.bitmap = key;
        };
        if (auto* shape = std::get_if<Shape>(&c))
            for (ShapeLayer& layer : shape->layers) {
                for (FillStyle& f : layer.fills)
                    bind(f);
                for (LineStyle& l : layer.lines)
                    bind(l.fill);
            }
        if (auto* morph = std::get_if<MorphShape>(&c)) {
            for (auto* fills : {&morph->startFills, &morph->endFills})
                for (FillStyle& f : *fills)
                    bind(f);
            for (auto* lines : {&morph->startLines, &morph->endLines})
                for (LineStyle& l : *lines)
                    bind(l.fill);
        }
        return changed;
    }

    // Adds a character under a key of its own and makes that the current meaning of the id. The
    // earlier definition stays in the dictionary, because placements already read refer to it by
    // key.
    std::uint32_t define(std::uint16_t id, Character c) {
        if (m_doc.characters.size() >= kMaxCharacters)
            fail("the movie defines more than " + std::to_string(kMaxCharacters) + " characters");
        std::uint32_t key = id;
        // File ids have 16 bits, so keys from 0x10000 up cannot clash with one. The first
        // definition of id 7 gets key 7; the next gets 0x10000 if nothing else was redefined
        // before.
        if (m_doc.characters.count(id))
            key = 0x10000u + m_redefined++;
        m_current[id] = key;
        bindBitmaps(c);
        m_doc.characters.insert_or_assign(key, std::move(c));
        return key;
    }

    // The character a placement shows: a shape whose bitmap was defined again since (a movie of JPEG frames
    // defines the picture anew each frame and places the same shape) is placed as a copy that shows the
    // picture of now.
    std::uint32_t placed(std::uint32_t key) {
        // Only shapes and morphs hold bitmap fills; other characters, and keys with no entry, come
        // back unchanged.
        const Character* c = m_doc.character(key);
        if (!c || !(std::holds_alternative<Shape>(*c) || std::holds_alternative<MorphShape>(*c)))
            return key;
        // Works on a copy because earlier placements share the original and must go on showing the
        // old picture. If the binding turns out to be current, the copy is thrown away.
        Character copy = *c;
        if (!bindBitmaps(copy))
            return key;
        // With shape 5 filled by bitmap 3, defining 3 again gives key 0x10000 and placing 5 then
        // gives 0x10001. m_current is not changed, so the next placement starts from the original
        // shape again.
        const std::uint32_t copyKey = 0x10000u + m_redefined++;
        m_doc.characters.emplace(copyKey, std::move(copy));
        return copyKey;
    }

  public:
    // The dictionary key the file's id `id` means at this point of the movie.
    std::uint32_t keyOf(std::uint16_t id) const {
        const auto it = m_current.find(id);
        return it == m_current.end() ? id : it->second;
    }

  private:

    // Sends each definition tag to its reader. Bitmaps and sounds are stored as the bytes they
    // came in, without decoding them here.
    void readDefinition(int code, BitReader& tag) {
        switch (code) {
        case 2: readShape(tag, 1); break;
        case 22: readShape(tag, 2); break;
        case 32: readShape(tag, 3); break;
        case 83: readShape(tag, 4); break;
        case 46: readMorph(tag, 1); break;
        case 84: readMorph(tag, 2); break;
        case 6: {
            const std::uint16_t id = tag.u16("DefineBits");
            const std::string_view data = tag.bytes(tag.remaining(), "DefineBits");
            // The tables are those of the latest tag 8 before this one, so that tag has to come
            // first to have any effect.
            defineBitmap(id, Bitmap::Kind::Jpeg, joinJpegTables(m_jpegTables, data));
            break;
        }
        case 8: m_jpegTables = std::string(tag.bytes(tag.remaining(), "JPEGTables")); break;
        case 21: {
            const std::uint16_t id = tag.u16("DefineBitsJPEG2");
            defineBitmap(id, Bitmap::Kind::Jpeg, std::string(tag.bytes(tag.remaining(), "DefineBitsJPEG2")));
            break;
        }
        case 35: {
            const std::uint16_t id = tag.u16("DefineBitsJPEG3");
            // Despite its name this serves as the length of the picture's data, which starts right
            // after it; the rest of the tag is the alpha.
            const std::uint32_t alphaOffset = tag.u32("DefineBitsJPEG3");
            std::string image(tag.bytes(alphaOffset, "DefineBitsJPEG3's picture"));
            defineBitmap(id, Bitmap::Kind::Jpeg, std::move(image), std::string(tag.bytes(tag.remaining(), "DefineBitsJPEG3's alpha")));
            break;
        }
        case 20:
        case 36: {
            const std::uint16_t id = tag.u16("DefineBitsLossless");
            std::string data(tag.bytes(tag.remaining(), "DefineBitsLossless"));
            // The data begins with five bytes of format, width and height, so anything shorter has
            // no complete header.
            if (data.size() < 5)
                fail("DefineBitsLossless is cut short");
            defineBitmap(id, code == 36 ? Bitmap::Kind::Lossless2 : Bitmap::Kind::Lossless, std::move(data));
            break;
        }
        case 10: readFont1(tag); break;
        case 48: readFont23(tag, 2); break;
        case 75: readFont23(tag, 3); break;
        case 11: readText(tag, 1); break;
        case 33: readText(tag, 2); break;
        case 14: readSound(tag); break;
        case 39: readSprite(tag); break;
        case 60: {
            auto video = std::make_shared<VideoStream>();
            const std::uint16_t id = tag.u16("DefineVideoStream");
            video->frames = tag.u16("DefineVideoStream");
            video->width = tag.u16("DefineVideoStream");
            video->height = tag.u16("DefineVideoStream");
            video->smoothing = tag.u8("DefineVideoStream") & 1;
            video->codec = tag.u8("DefineVideoStream");
            // Refuses empty pictures and anything above 4096 pixels a side before the stream
            // enters the dictionary.
            if (video->width == 0 || video->height == 0 || video->width > 4096 || video->height > 4096)
                fail("a video stream of " + std::to_string(video->width) + " x " + std::to_string(video->height) + " pixels");
            // The packets come later, in tags 61, which look this stream up in the dictionary and
            // add to it.
            define(id, std::move(video));
            break;
        }
        case 61: {
            const std::uint32_t key = keyOf(tag.u16("VideoFrame"));
            const int frame = tag.u16("VideoFrame");
            auto it = m_doc.characters.find(key);
            // The id may be unknown or may name another kind of character now. In either case the
            // packet is counted and dropped, and the movie goes on.
            auto* video = it == m_doc.characters.end() ? nullptr : std::get_if<std::shared_ptr<VideoStream>>(&it->second);
            if (!video) {
                ++m_doc.skipped["video frame of no stream"];
                break;
            }
            (*video)->packets[frame] = std::string(tag.bytes(tag.remaining(), "VideoFrame"));
            break;
        }
        default:
            if (!quietTag(code))
                ++m_doc.skipped[tagName(code)];
        }
    }

    // The common end of the bitmap tags. `alpha` stays empty for all but tag 35, which has it as a
    // separate block.
    void defineBitmap(std::uint16_t id, Bitmap::Kind kind, std::string data, std::string alpha = {}) {
        auto bitmap = std::make_shared<Bitmap>();
        bitmap->kind = kind;
        bitmap->data = std::move(data);
        bitmap->alpha = std::move(alpha);
        define(id, std::move(bitmap));
    }

    void readShape(BitReader& tag, int version) {
        const std::uint16_t id = tag.u16("DefineShape");
        const QRectF bounds = readRect(tag);
        if (version == 4) {
            // Read past: the styles start only after these version 4 fields.
            readRect(tag); // edge bounds
            tag.u8("DefineShape4's flags");
        }
        std::vector<FillStyle> fills = readFillStyles(tag, version);
        std::vector<LineStyle> lines = readLineStyles(tag, version);
        // Without paths the shape still enters the dictionary with its bounds, so placements find
        // it, but it has no layers.
        if (!m_buildPaths) {
            skipShapeRecords(tag, version);
            define(id, Shape{bounds, {}});
            return;
        }
        const std::vector<ShapeRecord> records = readShapeRecords(tag, version);
        define(id, buildShape(bounds, records, std::move(fills), std::move(lines)));
    }

    void readMorph(BitReader& tag, int version) {
        MorphShape m;
        const std::uint16_t id = tag.u16("DefineMorphShape");
        m.startBounds = readRect(tag);
        m.endBounds = readRect(tag);
        if (version == 2) {
            readRect(tag);
            readRect(tag);
            tag.u8("DefineMorphShape2's flags");
        }
        const std::uint32_t offset = tag.u32("DefineMorphShape's end offset");
        // The offset counts from just after its own field, so the position has to be taken here,
        // after reading it.
        const std::size_t endAt = tag.position() + offset;
        readMorphStyles(tag, version, m);
        // Start and end stay as records instead of finished paths. Both use record version 3 for
        // either version of the tag.
        m.startRecords = readShapeRecords(tag, 3);
        // The end shape is found by its offset, not by where the start records happened to stop.
        tag.seek(endAt, "DefineMorphShape's end offset");
        m.endRecords = readShapeRecords(tag, 3);
        define(id, std::move(m));
    }

    QPainterPath glyph(BitReader& in) const {
        if (!m_buildPaths) {
            skipShapeRecords(in, 1);
            return {};
        }
        // Glyph outlines use the oldest record form, whatever the version of the font.
        const std::vector<ShapeRecord> records = readShapeRecords(in, 1);
        // One fill, whichever side the font put it on.
        const Shape s = buildShape({}, records, {FillStyle{}}, {});
        // A glyph without an outline, such as a space, has no layer and gives an empty path. It
        // still takes its place in the list, so the glyph indices stay right.
        QPainterPath path = s.layers.empty() || s.layers[0].fillPaths.empty() ? QPainterPath() : s.layers[0].fillPaths[0];
        path.setFillRule(Qt::WindingFill);
        return path;
    }

    void readFont1(BitReader& tag) {
        Font font;
        const std::uint16_t id = tag.u16("DefineFont");
        // Glyph offsets count from the start of the offset table, so its position is noted before
        // the first one is read.
        const std::size_t table = tag.position();
        // A font tag may end after its id; it is then kept as a font without glyphs.
        if (tag.atEnd()) {
            m_doc.fonts[id] = std::move(font);
            return;
        }
        const std::uint16_t first = tag.u16("DefineFont's offsets");
        // The first glyph starts right behind the table, so the first offset is also the table's
        // size. At two bytes an entry, 20 means ten glyphs.
        const std::size_t count = first / 2;
        std::vector<std::size_t> offsets{first};
        // Starts at 1 because the first offset was already read to find the count.
        for (std::size_t i = 1; i < count; ++i)
            offsets.push_back(tag.u16("DefineFont's offsets"));
        for (std::size_t i = 0; i < count; ++i) {
            tag.seek(table + offsets[i], "a glyph offset");
            font.glyphs.push_back(glyph(tag));
        }
        // Fonts are kept by file id, without separate keys: a later definition replaces this one.
        // Text read before is not affected, as readText() has already turned its glyphs into
        // paths.
        m_doc.fonts[id] = std::move(font);
    }

    void readFont23(BitReader& tag, int version) {
        Font font;
        const std::uint16_t id = tag.u16("DefineFont2");
        const std::uint8_t flags = tag.u8("DefineFont2's flags");
        tag.u8("DefineFont2's language");
        const std::uint8_t nameLength = tag.u8("DefineFont2's name");
        font.name = std::string(tag.bytes(nameLength, "DefineFont2's name"));
        const std::size_t count = tag.u16("DefineFont2's glyph count");
        // Chooses offsets of four bytes instead of two.
        const bool wide = flags & 0x08;
        const std::size_t table = tag.position();
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < count; ++i)
            offsets.push_back(wide ? tag.u32("DefineFont2's offsets") : tag.u16("DefineFont2's offsets"));
        // Version 3 glyphs are drawn on a grid twenty times finer, so readText() divides by 20480
        // instead of 1024.
        font.unitsPerEm = version == 3 ? 1024.0 * 20 : 1024.0;
        for (std::size_t i = 0; i < count; ++i) {
            // Each glyph is reached by its own offset, so their order and any gaps between them do
            // not matter.
            tag.seek(table + offsets[i], "a glyph offset");
            font.glyphs.push_back(glyph(tag));
        }
        m_doc.fonts[id] = std::move(font);
    }

    void readText(BitReader& tag, int version) {
        Text text;
        const std::uint16_t id = tag.u16("DefineText");
        text.bounds = readRect(tag);
        const QTransform matrix = readMatrix(tag);
        const unsigned glyphBits = tag.u8("DefineText");
        const unsigned advanceBits = tag.u8("DefineText");
        // Font, colour, height and pen position live outside the loop because a record gives only
        // what changes; the rest carries over from the record before.
        const Font* font = nullptr;
        Rgba color;
        double height = 0, x = 0, y = 0;
        for (;;) {
            const std::uint8_t flags = tag.u8("a text record");
            if (flags == 0)
                break;
            if (flags & 0x08) {
                const auto it = m_doc.fonts.find(tag.u16("a text record's font"));
                font = it == m_doc.fonts.end() ? nullptr : &it->second;
                // Text in an unknown font is counted once per record that selects it. Its glyph
                // entries are still read and the pen still moves, but nothing is drawn.
                if (!font)
                    ++m_doc.skipped["text in an undefined font"];
            }
            if (flags & 0x04)
                color = version == 2 ? readRgba(tag) : readRgb(tag);
            if (flags & 0x01)
                x = tag.i16("a text record's x");
            if (flags & 0x02)
                y = tag.i16("a text record's y");
            // Height shares its flag with the font id but comes after colour, x and y, so the two
            // cannot be read together.
            if (flags & 0x08)
                height = tag.u16("a text record's height");
            const unsigned count = tag.u8("a text record's glyph count");
            Text::Run run;
            run.color = color;
            for (unsigned i = 0; i < count; ++i) {
                const std::uint32_t index = tag.ubits(glyphBits, "a glyph entry");
                const double advance = tag.sbits(advanceBits, "a glyph entry");
                if (font && index < font->glyphs.size()) {
                    // From font units to the text's height: a height of 512 with 1024 units per em
                    // halves the glyph.
                    const double scale = height / font->unitsPerEm;
                    run.path.addPath(QTransform(scale, 0, 0, scale, x, y).map(font->glyphs[index]));
                }
                x += advance;
            }
            // Glyph entries are packed in bits, while the next record starts on a whole byte.
            tag.align();
            // The text's matrix is applied to the finished run, so x, y and the advances above are
            // all in the text's own units.
            run.path = matrix.map(run.path);
            run.path.setFillRule(Qt::WindingFill);
            text.runs.push_back(std::move(run));
        }
        define(id, std::move(text));
    }

    void readSound(BitReader& tag) {
        Sound s;
        const std::uint16_t id = tag.u16("DefineSound");
        const std::uint8_t flags = tag.u8("DefineSound");
        // One byte holds four fields: 0x2f is format 2, rate code 3 (44100), sixteen bits and
        // stereo.
        s.format = flags >> 4;
        s.rate = soundRate((flags >> 2) & 3);
        s.sixteenBit = flags & 2;
        s.stereo = flags & 1;
        s.sampleCount = tag.u32("DefineSound");
        // This format has an extra 16-bit field before the sound data; left unread it would end up
        // in the data.
        if (s.format == 2)
            tag.i16("DefineSound's seek samples");
        s.data = std::string(tag.bytes(tag.remaining(), "DefineSound"));
        m_doc.sounds[id] = std::move(s);
    }

    void readStreamHead(BitReader& tag) {
        StreamSound st;
        tag.u8("SoundStreamHead"); // the playback format, a hint for the mixer
        const std::uint8_t flags = tag.u8("SoundStreamHead");
        st.format.format = flags >> 4;
        st.format.rate = soundRate((flags >> 2) & 3);
        st.format.sixteenBit = flags & 2;
        st.format.stereo = flags & 1;
        st.samplesPerBlock = tag.u16("SoundStreamHead");
        // Replaces any stream there was, so a second head starts again with no blocks.
        m_doc.stream = std::move(st);
    }

    void readStreamBlock(BitReader& tag, int frame) {
        // A block needs the head's format to work out its samples, so one that comes before any
        // head is counted and dropped.
        if (!m_doc.stream) {
            ++m_doc.skipped["sound stream block without a head"];
            return;
        }
        StreamSound::Block block;
        block.frame = frame;
        const StreamSound& st = *m_doc.stream;
        // Blocks of format 2 state their own sample count, since it can differ from block to
        // block.
        if (st.format.format == 2) {
            block.samples = tag.u16("SoundStreamBlock");
            tag.i16("SoundStreamBlock's seek samples");
        }
        block.data = std::string(tag.bytes(tag.remaining(), "SoundStreamBlock"));
        if (st.format.format != 2) {
            const int channels = st.format.stereo ? 2 : 1;
            // For these two formats the size gives the count: 8820 bytes of sixteen-bit stereo,
            // four bytes a sample, are 2205 samples. The other formats take the head's figure.
            if (st.format.format == 0 || st.format.format == 3)
                block.samples = static_cast<std::uint32_t>(block.data.size() / static_cast<std::size_t>((st.format.sixteenBit ? 2 : 1) * channels));
            else
                block.samples = static_cast<std::uint32_t>(st.samplesPerBlock);
        }
        m_doc.stream->blocks.push_back(std::move(block));
    }

    void readSprite(BitReader& tag) {
        const std::uint16_t id = tag.u16("DefineSprite");
        const int frames = tag.u16("DefineSprite's frame count");
        auto timeline = std::make_shared<Timeline>();
        // A reader of its own over the sprite's bytes, so its tags are checked against the
        // sprite's end and not the movie's.
        BitReader inner(tag.here(), tag.remaining());
        readTimeline(inner, *timeline, frames, true);
        // Defined only after its tags are read, so an id placed inside the sprite gets the meaning
        // it had before this definition.
        define(id, std::move(timeline));
    }

    Document& m_doc;
    // False when the caller did not ask for full detail; shapes and glyphs then have their records
    // skipped instead of built into paths.
    const bool m_buildPaths;
    std::string m_jpegTables;
    // The key of the latest definition of each file id. An id not in here stands for itself, as
    // keyOf() shows.
    std::map<std::uint16_t, std::uint32_t> m_current;
    // Shared by define() and placed(), so redefinitions and copies never get the same key.
    std::uint32_t m_redefined = 0;
    // About a million entries. Copies made by placed() count towards it too, since define()
    // compares the size of the whole dictionary.
    static constexpr std::size_t kMaxCharacters = 1u << 20;
};

} // namespace

Document parseDocument(std::string_view file, ParseDetail detail) {
    Document doc;
    // The unpacked bytes last only as long as this call, so the readers copy what the document
    // keeps into strings of its own.
    const std::string bytes = body(file, doc.version, doc.truncated);
    BitReader in(bytes);
    doc.stage = readRect(in);
    // The rate is a fixed-point number with eight bits of fraction: 0x1800 is 6144, which gives 24
    // frames a second.
    doc.frameRate = in.u16("the frame rate") / 256.0;
    doc.headerFrames = in.u16("the frame count");
    // A stage without width or height is refused here, before any tag is read.
    if (doc.stage.width() <= 0 || doc.stage.height() <= 0)
        fail("the movie's stage has no size");
    TagReader(doc, detail).readTimeline(in, doc.main, doc.headerFrames, false);
    return doc;
}

} // namespace swf
