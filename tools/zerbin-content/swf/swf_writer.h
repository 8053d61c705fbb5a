#pragma once
// zc::swf::SwfWriter: writes small SWF movies (version 8) for the demo title and for tests.
//
// What it writes: vector shapes from QPainterPaths (solid, linear and radial gradient, bitmap fills, line
// styles; each layer its own style group), text as shapes (the glyph outlines of a QFont), morph shapes
// between two paths of the same build, lossless and JPEG bitmaps, fonts with static text, sprites with their
// own timelines, frame labels and frame actions, and a stream sound from an MP3 file cut into one block a
// frame. Positions are given in pixels and stored in twips. finish() gives the file, zlib-compressed
// ("CWS") or not ("FWS"). Deterministic: the same calls give the same bytes.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zc::swf {

class BitWriter {
  public:
    void u8(unsigned v) { align(); m_bytes.push_back(static_cast<char>(v & 0xff)); }
    void u16(unsigned v) { u8(v); u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xffff); u16(v >> 16); }
    void bytes(const QByteArray& b) { align(); m_bytes.append(b); }
    void string(const std::string& s) { align(); m_bytes.append(s.data(), static_cast<qsizetype>(s.size())); m_bytes.push_back('\0'); }
    void ubits(std::uint32_t v, unsigned count);
    void sbits(std::int32_t v, unsigned count) { ubits(static_cast<std::uint32_t>(v), count); }
    void align();
    const QByteArray& data() { align(); return m_bytes; }

    // Bits a signed value needs (two's complement), at least 1.
    static unsigned signedBits(std::int64_t v);
    static unsigned unsignedBits(std::uint64_t v);

  private:
    QByteArray m_bytes;
    std::uint32_t m_acc = 0;
    unsigned m_accBits = 0;
};

struct Fill {
    enum class Kind { Solid, Linear, Radial, Bitmap };
    Kind kind = Kind::Solid;
    QColor color = Qt::black;
    // Gradients: from `start` to `end` in pixels (radial: centre `start`, radius |end - start|).
    QPointF start, end;
    QGradientStops stops;
    // Bitmap: the character and where its pixel (0, 0) lies and how big a pixel is.
    std::uint16_t bitmap = 0;
    QTransform bitmapToShape; // pixels of the bitmap -> shape pixels
    bool clipped = true;
};

struct Line {
    double width = 1; // pixels
    QColor color = Qt::black;
};

struct Layer {
    QPainterPath path; // pixels
    std::optional<Fill> fill;
    std::optional<Line> line;
};

struct Placement {
    QTransform matrix;                   // pixels
    std::optional<std::array<double, 8>> cxform; // mult r g b a, add r g b a
    std::optional<std::uint16_t> ratio;
    std::optional<std::uint16_t> clipDepth;
};

// A timeline's frames: the main one of a movie, or a sprite's.
class Timeline {
  public:
    void place(std::uint16_t depth, std::uint16_t character, const Placement& p = {});
    void move(std::uint16_t depth, const Placement& p);
    void remove(std::uint16_t depth);
    void label(const std::string& name);
    void startSound(std::uint16_t sound); // the frame starts an event sound (SwfWriter::defineSoundMp3)
    void stop();                    // the frame's action: stop
    void gotoFrame(int frame);      // the frame's action: go to a frame (0-based)
    virtual void showFrame();
    virtual ~Timeline() = default;
    int frames() const { return m_frames; }
    const QByteArray& tags() const { return m_tags; }

  protected:
    friend class SwfWriter;
    void tag(int code, const QByteArray& body);
    QByteArray m_tags;
    int m_frames = 0;
};

class SwfWriter : public Timeline {
  public:
    SwfWriter(QSize stage, double fps);

    void setBackground(const QColor& c);
    std::uint16_t defineShape(const std::vector<Layer>& layers);
    // The shape records the layers make, to tell whether two drawings are the same.
    static QByteArray shapeKey(const std::vector<Layer>& layers) { return shapeRecords(layers); }
    std::uint16_t defineShape(const QPainterPath& path, const QColor& fill) { return defineShape({Layer{path, Fill{Fill::Kind::Solid, fill, {}, {}, {}, 0, {}, true}, std::nullopt}}); }
    // The outline of `text` in `font` with its baseline's left end at `origin`, filled with `color`.
    std::uint16_t defineTextShape(const QString& text, const QFont& font, const QPointF& origin, const QColor& color);
    // Start and end must have the same elements (the same path built with other numbers).
    std::uint16_t defineMorph(const QPainterPath& start, const QColor& startColor, const QPainterPath& end,
                              const QColor& endColor);
    std::uint16_t defineBitmap(const QImage& image);      // DefineBitsLossless2
    std::uint16_t defineJpeg(const QByteArray& jpeg);     // DefineBitsJPEG2
    // A font of the characters in `chars` (DefineFont2) and a static text in it (DefineText2).
    std::uint16_t defineFont(const QFont& font, const QString& chars);
    std::uint16_t defineText(std::uint16_t font, const QFont& qfont, const QString& chars, const QString& text,
                             const QPointF& origin, double heightPx, const QColor& color);
    std::uint16_t defineSprite(const Timeline& sprite);
    // Stream sound from an MP3 file (MPEG-1 or -2 layer III at 11025, 22050 or 44100 Hz): its frames go out
    // with the movie's frames, as many as the time of each frame holds.
    void streamMp3(const QByteArray& mp3);
    // An event sound from an MP3 file (as streamMp3 takes it), started by startSound.
    std::uint16_t defineSoundMp3(const QByteArray& mp3);

    // Ends the movie; `frames` of the header is the count of showFrame calls.
    QByteArray finish(bool compress);
    void showFrame() override;

  private:
    std::uint16_t nextId() { return m_nextId++; }
    static QByteArray shapeRecords(const std::vector<Layer>& layers);
    QSize m_stage;
    double m_fps;
    std::uint16_t m_nextId = 1;
    struct Mp3Frame {
        QByteArray bytes;
        int samples = 0;
    };
    std::vector<Mp3Frame> m_mp3;
    std::size_t m_mp3Next = 0;
    std::int64_t m_mp3Samples = 0;
    int m_mp3Rate = 0;
};

// MP3 frames of a file (ID3 tags and the encoder's Info frame left out); empty when none is found.
struct Mp3Stream {
    int rate = 0;
    int samplesPerFrame = 0;
    bool stereo = false;
    std::vector<QByteArray> frames;
};
Mp3Stream splitMp3(const QByteArray& file);

} // namespace zc::swf
