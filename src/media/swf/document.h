#pragma once
// swf::Document: an SWF movie read into memory, ready to play: its stage, frame rate, background, the
// dictionary of characters (shapes, morph shapes, bitmaps, fonts, static texts, sprites, sounds) and the main
// timeline, each frame a list of the display-list changes, actions and sounds it holds.
//
// parseDocument() reads it from the file's bytes (header "FWS", zlib "CWS" or LZMA "ZWS"). Every length and
// count is checked: a damaged movie throws FormatError, never reads outside its data. What the player does
// not play (other actions, unknown tags) is skipped and counted in `skipped`, so a test or a report can say
// what a movie holds that is not shown.
// Coordinates stay in twips (1/20 pixel) as the file has them; paths are QPainterPath in those units.

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace swf {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Colour transform: channel' = channel × mult + add, per channel (r, g, b, a), clamped to 0..255.
struct ColorTransform {
    double mult[4] = {1, 1, 1, 1};
    double add[4] = {0, 0, 0, 0};
    bool isIdentity() const;
    Rgba apply(Rgba c) const;
    // this after inner: the transform of a child drawn inside a parent with this transform.
    ColorTransform after(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

struct Gradient {
    enum class Spread { Pad, Reflect, Repeat };
    Spread spread = Spread::Pad;
    bool linearRgb = false;
    double focal = 0; // -1..1, focal radial gradients only
    std::vector<std::pair<double, Rgba>> stops; // position 0..1, colour
};

struct FillStyle {
    enum class Kind { Solid, Linear, Radial, Focal, Bitmap };
    Kind kind = Kind::Solid;
    Rgba color;
    QTransform matrix; // gradient square or bitmap pixels -> shape twips
    Gradient gradient;
    std::uint32_t bitmap = 0;   // dictionary key (see Document::characters)
    std::uint16_t bitmapId = 0; // the id as the file names it
    bool repeat = true;
    bool smooth = true;
};

struct LineStyle {
    double width = 20; // twips
    Rgba color;
    bool hasFill = false;
    FillStyle fill;
    int startCap = 0, endCap = 0; // 0 round, 1 none, 2 square
    int join = 0;                  // 0 round, 1 bevel, 2 miter
    double miter = 3;
    bool noScale = false;
};

// Shape records in absolute twips, as read; a shape is drawn from them (shape_builder.h).
struct ShapeRecord {
    bool edge = false;
    // edge
    bool curve = false;
    QPointF control, to;
    // style change
    bool move = false;
    QPointF moveTo;
    int fill0 = -1, fill1 = -1, line = -1; // -1: unchanged; 0: none; n: style n
    bool newStyles = false;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
};

// One group of styles with the outlines drawn in them: fills first, then lines, as the player paints them.
struct ShapeLayer {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    std::vector<QPainterPath> fillPaths; // one per fill style
    std::vector<QPainterPath> linePaths; // one per line style
};

struct Shape {
    QRectF bounds;
    std::vector<ShapeLayer> layers;
};

struct MorphShape {
    QRectF startBounds, endBounds;
    std::vector<FillStyle> startFills, endFills;
    std::vector<LineStyle> startLines, endLines;
    std::vector<ShapeRecord> startRecords, endRecords;
};

struct Font {
    std::vector<QPainterPath> glyphs; // in font units
    double unitsPerEm = 1024;
    std::string name;
};

struct Text {
    QRectF bounds;
    struct Run {
        QPainterPath path; // the run's glyphs placed, in text twips
        Rgba color;
    };
    std::vector<Run> runs;
};

struct Sound {
    int format = 0; // 0 raw native, 1 ADPCM, 2 MP3, 3 raw little-endian, 4-6 Nellymoser, 11 Speex
    int rate = 0;   // Hz
    bool sixteenBit = true;
    bool stereo = false;
    std::uint32_t sampleCount = 0;
    std::string data; // for MP3 without its seek-samples word
};

struct StreamSound {
    Sound format; // data empty; the blocks hold it
    int samplesPerBlock = 0;
    // One block per main-timeline frame that has one (frame, samples in it, bytes).
    struct Block {
        int frame = 0;
        std::uint32_t samples = 0;
        std::string data;
    };
    std::vector<Block> blocks;
};

// What a frame does to its timeline's display list.
struct Place {
    int version = 1;
    std::uint16_t depth = 0;
    bool move = false;                      // PlaceObject2/3: modify what is at the depth
    std::optional<std::uint32_t> character;  // a new character at the depth (dictionary key)
    std::optional<QTransform> matrix;
    std::optional<ColorTransform> cxform;
    std::optional<std::uint16_t> ratio;
    std::optional<std::uint16_t> clipDepth;
};
struct Remove {
    std::uint16_t depth = 0;
};
struct Action {
    enum class Op { Stop, Play, NextFrame, PreviousFrame, GotoFrame, GotoLabel };
    Op op = Op::Stop;
    int frame = 0;
    std::string label;
};
struct Actions {
    std::vector<Action> list;
};
struct StartSound {
    std::uint16_t sound = 0;
    bool stop = false;
    bool noMultiple = false;
    int loops = 1;
};
using Control = std::variant<Place, Remove, Actions, StartSound>;

struct Frame {
    std::vector<Control> controls;
    std::string label;
};

struct Timeline {
    std::vector<Frame> frames; // never empty once parsed
    std::map<std::string, int> labels;
};

// A bitmap as the file holds it, decoded when first drawn (a movie of many JPEG frames would not fit in
// memory decoded at once); the renderer releases pictures it has not drawn for a while.
struct Bitmap {
    enum class Kind { Jpeg, Lossless, Lossless2 };
    Kind kind = Kind::Jpeg;
    std::string data;  // JPEG (tables joined) / PNG / GIF bytes, or the lossless tag's data after the id
    std::string alpha; // DefineBitsJPEG3's zlib alpha plane
    // Format_ARGB32_Premultiplied; a null image when the data is damaged.
    const QImage& image() const;
    void release() const { m_image = QImage(); m_decoded = false; }
    bool decoded() const { return m_decoded; }

  private:
    mutable QImage m_image;
    mutable bool m_decoded = false;
};

// A video stream: its frames' packets, decoded when shown (video_decoder.h). The placement's ratio is the
// frame shown.
struct VideoStream {
    int frames = 0;
    int width = 0, height = 0; // pixels
    int codec = 0;             // 2 Sorenson H.263, 3 screen video, 4 VP6, 5 VP6 with alpha, 6 screen video 2
    bool smoothing = false;
    std::map<int, std::string> packets; // frame number -> data
};

using Character = std::variant<Shape, MorphShape, std::shared_ptr<Bitmap>, Text, std::shared_ptr<Timeline>,
                               std::shared_ptr<VideoStream>>;

struct Document {
    int version = 0;
    QRectF stage;         // twips
    double frameRate = 0; // frames per second as the header says (may be 0)
    int headerFrames = 0; // frame count the header says
    Rgba background{255, 255, 255, 255};
    // Keyed by the file's character id; an id defined again later in the movie (as ffmpeg's movies do on
    // every frame) gets a key above 65535, and the tags after it refer to that one.
    std::map<std::uint32_t, Character> characters;
    std::map<std::uint16_t, Font> fonts;
    std::map<std::uint16_t, Sound> sounds;
    Timeline main;
    std::optional<StreamSound> stream;
    // What is in the movie but not played: "action 0x96", "tag 88 DefineFontName", … with their counts.
    std::map<std::string, int> skipped;
    // The file ends before the length its header gives (a download cut short): played as far as it goes.
    bool truncated = false;

    int frameCount() const { return static_cast<int>(main.frames.size()); }
    const Character* character(std::uint32_t key) const;
};

// Movies larger than this once decompressed are refused, so a few bytes of zlib cannot ask for gigabytes.
inline constexpr std::size_t kMaxMovieBytes = 256u * 1024 * 1024;

// How much of a movie parseDocument() makes ready. Structure reads and checks every tag, record, length and
// count as Full does, but leaves the shapes' and glyphs' paths unbuilt (empty layers and glyphs): enough to
// validate a movie, several times cheaper than making it ready to draw.
enum class ParseDetail { Full, Structure };

// Reads a whole movie file; throws FormatError saying what is wrong.
Document parseDocument(std::string_view file, ParseDetail detail = ParseDetail::Full);
// Whether the bytes start like an SWF movie ("FWS", "CWS" or "ZWS").
bool looksLikeSwf(std::string_view firstBytes);

} // namespace swf
