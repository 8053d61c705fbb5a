#include "media/mpeg_probe.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace media {

namespace {

// Files up to this size are walked frame by frame when they have no seek table.
constexpr qint64 kWalkLimit = 64 * 1024 * 1024;
// How much of a program stream's start and end is searched for presentation times at a time, and how far back
// from its end at most (damaged bytes or padding may follow its last packet).
constexpr qint64 kPtsWindow = 512 * 1024;
constexpr qint64 kPtsSearch = 8 * kPtsWindow;
// The bytes a PES header needs: windows overlap by that much, so no header is cut between two.
constexpr qint64 kPesHeader = 32;

using Bytes = std::vector<unsigned char>;

Bytes readAt(QFile& file, qint64 offset, qint64 size) {
    Bytes bytes;
    if (offset < 0 || !file.seek(offset))
        return bytes;
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(size, 0)));
    const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(got, 0)));
    return bytes;
}

quint32 be32(const unsigned char* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// ---- MPEG audio

struct FrameHeader {
    int version = 0; // 1, 2 or 25 (2.5)
    int layer = 0;   // 1..3
    int bitrate = 0; // bits per second
    int rate = 0;    // samples per second
    int samples = 0; // per frame
    int bytes = 0;   // frame length
    bool mono = false;
};

std::optional<FrameHeader> frameHeader(const unsigned char* p) {
    if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0)
        return std::nullopt;
    static constexpr int kVersions[4] = {25, 0, 2, 1};
    static constexpr int kLayers[4] = {0, 3, 2, 1};
    FrameHeader h;
    h.version = kVersions[(p[1] >> 3) & 3];
    h.layer = kLayers[(p[1] >> 1) & 3];
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (h.version == 0 || h.layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt; // free-format frames have no length of their own
    static constexpr int kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const int lsf = h.version == 1 ? 0 : 1;
    h.bitrate = kBitrates[lsf][h.layer - 1][bitrateIndex] * 1000;
    h.rate = kRates[rateIndex] / (h.version == 1 ? 1 : h.version == 2 ? 2 : 4);
    const int padding = (p[2] >> 1) & 1;
    h.mono = (p[3] >> 6) == 3;
    if (h.layer == 1) {
        h.samples = 384;
        h.bytes = (12 * h.bitrate / h.rate + padding) * 4;
    } else {
        h.samples = h.layer == 3 && lsf ? 576 : 1152;
        h.bytes = h.samples / 8 * h.bitrate / h.rate + padding;
    }
    return h;
}

qint64 id3v2Size(const Bytes& head) {
    if (head.size() < 10 || std::memcmp(head.data(), "ID3", 3) != 0)
        return 0;
    const qint64 size = (qint64(head[6] & 0x7f) << 21) | (qint64(head[7] & 0x7f) << 14) |
                        (qint64(head[8] & 0x7f) << 7) | qint64(head[9] & 0x7f);
    return 10 + size + ((head[5] & 0x10) ? 10 : 0);
}

// Seconds from a Xing/Info or VBRI header in the first frame; nullopt when it has none.
std::optional<double> seekTableLength(const Bytes& frame, const FrameHeader& h) {
    const std::size_t side = h.version == 1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    const std::size_t xing = 4 + side;
    if (frame.size() >= xing + 8 && (std::memcmp(&frame[xing], "Xing", 4) == 0 ||
                                     std::memcmp(&frame[xing], "Info", 4) == 0)) {
        const quint32 flags = be32(&frame[xing + 4]);
        if (!(flags & 1) || frame.size() < xing + 12)
            return std::nullopt;
        const qint64 frames = be32(&frame[xing + 8]);
        qint64 samples = frames * h.samples;
        std::size_t lame = xing + 8 + 4 + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
        // The LAME tag (also written by FFmpeg, under its own name) names the encoder's delay and padding,
        // which the decoder trims.
        const auto tagged = [&](const char* name) { return std::memcmp(&frame[lame], name, 4) == 0; };
        if (frame.size() >= lame + 24 && (tagged("LAME") || tagged("Lavf") || tagged("Lavc"))) {
            const unsigned char* d = &frame[lame + 21];
            const int delay = (d[0] << 4) | (d[1] >> 4);
            const int padding = ((d[1] & 0x0f) << 8) | d[2];
            samples = std::max<qint64>(0, samples - delay - padding);
        }
        return double(samples) / h.rate;
    }
    if (frame.size() >= 36 + 18 && std::memcmp(&frame[36], "VBRI", 4) == 0)
        return double(be32(&frame[36 + 14])) * h.samples / h.rate;
    return std::nullopt;
}

std::optional<MpegInfo> probeAudio(QFile& file) {
    const qint64 size = file.size();
    const qint64 start = id3v2Size(readAt(file, 0, 10));
    Bytes head = readAt(file, start, 64 * 1024);
    // The first frame whose successor follows where its length says.
    std::optional<FrameHeader> first;
    std::size_t at = 0;
    for (; at + 4 <= head.size(); ++at) {
        first = frameHeader(&head[at]);
        if (!first)
            continue;
        const std::size_t next = at + static_cast<std::size_t>(first->bytes);
        if (next + 4 <= head.size()) {
            const auto second = frameHeader(&head[next]);
            if (second && second->layer == first->layer && second->rate == first->rate)
                break;
        }
        first.reset();
    }
    // MPEG audio starts at once (or after its tag): a sync pattern deep inside is some other file's bytes.
    if (!first || at > 4096)
        return std::nullopt;
    const qint64 dataStart = start + qint64(at);
    const Bytes frame(head.begin() + qint64(at), head.begin() + std::min<qint64>(qint64(at) + first->bytes, qint64(head.size())));
    if (const auto seconds = seekTableLength(frame, *first))
        return MpegInfo{*seconds, false, 0};

    qint64 dataEnd = size;
    const Bytes tail = readAt(file, size - 128, 128);
    if (tail.size() == 128 && std::memcmp(tail.data(), "TAG", 3) == 0)
        dataEnd -= 128;
    if (dataEnd - dataStart > kWalkLimit)
        return MpegInfo{double(dataEnd - dataStart) * 8 / first->bitrate, false, 0};

    // Every frame: a variable-rate file's length is the sum of its frames.
    const Bytes data = readAt(file, dataStart, dataEnd - dataStart);
    qint64 samples = 0;
    std::size_t p = 0;
    while (p + 4 <= data.size()) {
        const auto h = frameHeader(&data[p]);
        if (!h || h->rate != first->rate || h->layer != first->layer) {
            ++p; // damaged bytes: the decoder resynchronises on the next frame, so does the count
            continue;
        }
        if (p + static_cast<std::size_t>(h->bytes) > data.size() + 1)
            break; // a cut last frame is not played
        samples += h->samples;
        p += static_cast<std::size_t>(h->bytes);
    }
    return MpegInfo{double(samples) / first->rate, false, 0};
}

// ---- program streams

bool isPes(unsigned id) {
    return (id >= 0xc0 && id <= 0xef) || id == 0xbd;
}

struct PesTimes {
    qint64 first = -1;
    qint64 last = -1;
    int lastId = 0;
    bool video = false;
    double fps = 0;
};

// The presentation times of the PES packets in `bytes` (MPEG-1 and MPEG-2 headers).
void scanPes(const Bytes& bytes, PesTimes& times) {
    static constexpr double kFrameRates[16] = {0, 24000.0 / 1001, 24, 25, 30000.0 / 1001, 30, 50, 60000.0 / 1001, 60};
    for (std::size_t i = 0; i + 14 <= bytes.size(); ++i) {
        if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1)
            continue;
        const unsigned id = bytes[i + 3];
        if (id == 0xb3 && i + 8 <= bytes.size() && times.fps == 0) {
            times.fps = kFrameRates[bytes[i + 7] & 0x0f];
            continue;
        }
        if (!isPes(id))
            continue;
        std::size_t h = i + 6;
        const unsigned char* pts = nullptr;
        if ((bytes[h] & 0xc0) == 0x80) { // MPEG-2
            if ((bytes[h + 1] & 0x80) && h + 8 <= bytes.size())
                pts = &bytes[h + 3];
        } else {
            while (h < bytes.size() && bytes[h] == 0xff && h < i + 6 + 16)
                ++h; // stuffing
            if (h + 2 <= bytes.size() && (bytes[h] & 0xc0) == 0x40)
                h += 2; // buffer size
            if (h + 5 <= bytes.size() && (bytes[h] & 0xe0) == 0x20)
                pts = &bytes[h];
        }
        if (!pts)
            continue;
        const qint64 value = (qint64(pts[0] >> 1) & 7) << 30 | qint64(pts[1]) << 22 | qint64(pts[2] >> 1) << 15 |
                             qint64(pts[3]) << 7 | qint64(pts[4] >> 1);
        if (times.first < 0 || value < times.first)
            times.first = value;
        if (value >= times.last) {
            times.last = value;
            times.lastId = static_cast<int>(id);
        }
        if (id >= 0xe0)
            times.video = true;
    }
}

bool isProgramStream(QFile& file) {
    const Bytes head = readAt(file, 0, 4);
    return head.size() == 4 && be32(head.data()) == 0x000001ba;
}

// The length of a program stream; nullopt when no presentation times are found near its start and end.
std::optional<MpegInfo> probeProgramStream(QFile& file) {
    PesTimes times;
    scanPes(readAt(file, 0, std::min(kPtsWindow, file.size())), times);
    // The end's times: the last window back from the end that holds any.
    PesTimes end;
    for (qint64 to = file.size(); to > 0 && end.last < 0 && file.size() - to < kPtsSearch; to -= kPtsWindow) {
        const qint64 from = std::max<qint64>(0, to - kPtsWindow);
        scanPes(readAt(file, from, std::min(to + kPesHeader, file.size()) - from), end);
    }
    if (times.first < 0 || end.last < 0)
        return std::nullopt;
    // The stream that ends last plays one more frame after its last time stamp.
    double frame = 0;
    if (end.lastId >= 0xe0 && times.fps > 0)
        frame = 1 / times.fps;
    else if (end.lastId >= 0xc0 && end.lastId < 0xe0)
        frame = 1152.0 / 44100; // an MPEG audio frame; its rate is not in the pack headers
    MpegInfo info;
    info.seconds = double(end.last - times.first) / 90000 + frame;
    info.hasVideo = times.video || end.video;
    info.fps = info.hasVideo ? times.fps : 0;
    return info;
}

} // namespace

std::optional<MpegInfo> probeMpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A program stream holds MPEG audio packets too, but it is never read as sound alone.
    if (isProgramStream(file))
        return probeProgramStream(file);
    return probeAudio(file);
}

} // namespace media
