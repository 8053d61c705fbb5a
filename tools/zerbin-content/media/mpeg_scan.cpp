/*
 * Identifies MPEG data by its first bytes and walks it to find damage. A pack header leads to the
 * program stream walker, a sequence header to the video reader, and anything else must be audio,
 * possibly behind an ID3v2 tag. The program stream walker collects the payloads of one video and
 * one audio stream and passes them to the same readers that handle bare files. The walkers return
 * a defect text, empty when they find none, and `kind` can be set beside a defect, so a caller can
 * tell the wrong kind of media from a damaged file.
 */
#include "media/mpeg_scan.h"

#include <cstdint>

namespace zc::media {

namespace {

using Kind = MpegInfo::Kind;

// Plain char may be signed, so 0xFF could read as -1 and spoil shifts and comparisons. The bounds
// are the caller's duty.
std::uint8_t at(std::string_view b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }

// `length` is in bytes and includes the header, so a frame's offset plus its length is the offset
// of the next frame.
struct FrameHeader {
    int version = 0;  // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
    int layer = 0;
    int rate = 0;
    std::size_t length = 0;
    int samples = 0;
};

bool parseFrameHeader(std::string_view b, std::size_t i, FrameHeader& h) {
    if (i + 4 > b.size()) return false;
    const std::uint32_t v = (std::uint32_t(at(b, i)) << 24) | (std::uint32_t(at(b, i + 1)) << 16) |
                            (std::uint32_t(at(b, i + 2)) << 8) | at(b, i + 3);
    if ((v >> 21) != 0x7FF) return false;
    const int versionBits = (v >> 19) & 3, layerBits = (v >> 17) & 3;
    const int bitrateIndex = (v >> 12) & 15, rateIndex = (v >> 10) & 3, padding = (v >> 9) & 1;
    // Rejects the reserved version, layer and sample rate values and bitrate index 15. Index 0,
    // the free format, is rejected too: it states no bitrate, so the frame length could not be
    // worked out.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    h.version = versionBits == 3 ? 1 : (versionBits == 2 ? 2 : 25);
    h.layer = 4 - layerBits;
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    h.rate = kRates[h.version == 1 ? 0 : (h.version == 2 ? 1 : 2)][rateIndex];
    static const int kBitrates[5][14] = {
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
        {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II and III
    };
    const int table = h.version == 1 ? h.layer - 1 : (h.layer == 1 ? 3 : 4);
    const long bitrate = kBitrates[table][bitrateIndex - 1] * 1000L;
    if (h.layer == 1) {
        h.length = static_cast<std::size_t>((12 * bitrate / h.rate + padding) * 4);
        h.samples = 384;
    } else {
        const long factor = (h.layer == 3 && h.version != 1) ? 72 : 144;
        // MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or
        // 418 with padding. The lower-rate layer III has half the samples per frame, hence 72.
        h.length = static_cast<std::size_t>(factor * bitrate / h.rate + padding);
        h.samples = (h.layer == 3 && h.version != 1) ? 576 : 1152;
    }
    return h.length >= 4;
}

// Walks the frames of an MPEG audio stream from `begin`; returns an empty string or the defect.
std::string walkAudio(std::string_view b, std::size_t begin, MpegInfo& info) {
    std::size_t i = begin;
    FrameHeader first;
    while (i < b.size()) {
        if (b.size() - i == 128 && b.substr(i, 3) == "TAG") break;  // an ID3v1 tag closes the file
        FrameHeader h;
        if (!parseFrameHeader(b, i, h))
            return info.audioFrames == 0 ? "no MPEG audio frame at its start" : "damaged MPEG audio at byte " + std::to_string(i);
        // The first frame fixes version, layer and sample rate for the stream. The bitrate is not
        // compared, so variable bitrate files pass.
        if (info.audioFrames == 0) first = h;
        else if (h.version != first.version || h.layer != first.layer || h.rate != first.rate)
            return "MPEG audio changes its format at byte " + std::to_string(i);
        // Checked before counting, so a frame that is cut off adds nothing to the totals.
        if (i + h.length > b.size()) return "MPEG audio cut off inside its last frame";
        ++info.audioFrames;
        info.audioSeconds += static_cast<double>(h.samples) / h.rate;
        i += h.length;
    }
    if (info.audioFrames == 0) return "no MPEG audio frame";
    info.layer = first.layer;
    info.sampleRate = first.rate;
    return {};
}

std::size_t id3v2Length(std::string_view b) {
    if (b.size() < 10 || b.substr(0, 3) != "ID3") return 0;
    std::size_t size = 0;
    // The tag size holds 7 bits per byte: the bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. The 10-byte
    // header is not included in it, nor is the optional 10-byte footer signalled by flag 0x10.
    for (int k = 6; k < 10; ++k) size = (size << 7) | (at(b, static_cast<std::size_t>(k)) & 0x7F);
    return 10 + size + ((at(b, 5) & 0x10) ? 10 : 0);
}

// Also guarantees that byte i + 3, the code itself, can be read.
bool startCode(std::string_view b, std::size_t i) {
    return i + 4 <= b.size() && at(b, i) == 0 && at(b, i + 1) == 0 && at(b, i + 2) == 1;
}

// The sequence header and the pictures of an MPEG-1/2 video elementary stream.
std::string readVideo(std::string_view es, MpegInfo& info) {
    static const double kFrameRates[] = {0, 24000.0 / 1001, 24, 25, 30000.0 / 1001, 30, 50, 60000.0 / 1001, 60};
    bool sequence = false;
    for (std::size_t i = 0; i + 4 <= es.size(); ++i) {
        if (!startCode(es, i)) continue;
        const std::uint8_t code = at(es, i + 3);
        // Sequence headers may be repeated in a stream; the first one supplies the size and frame
        // rate.
        if (code == 0xB3 && !sequence) {
            if (i + 8 > es.size()) return "MPEG video sequence header cut off";
            // Width and height are 12 bits each, packed into three bytes: 14 00 F0 (hex) gives
            // 0x140 = 320 and 0x0F0 = 240.
            info.width = (at(es, i + 4) << 4) | (at(es, i + 5) >> 4);
            info.height = ((at(es, i + 5) & 0x0F) << 8) | at(es, i + 6);
            const int rateCode = at(es, i + 7) & 0x0F;
            if (info.width == 0 || info.height == 0 || rateCode == 0 || rateCode > 8) return "bad MPEG video sequence header";
            info.fps = kFrameRates[rateCode];
            sequence = true;
        } else if (code == 0x00) {
            if (!sequence) return "MPEG video picture before its sequence header";
            ++info.pictures;
        }
        // Together with the loop's own increment this steps over the four bytes of the start code.
        i += 3;
    }
    if (!sequence) return "no MPEG video sequence header";
    if (info.pictures == 0) return "MPEG video without pictures";
    return {};
}

// Walks the packs and packets of an MPEG program stream, gathering the first video and audio streams.
std::string walkProgramStream(std::string_view b, MpegInfo& info) {
    // Payloads are joined before reading because a picture or an audio frame may run across
    // packets.
    std::string video, audio;
    int videoId = -1, audioId = -1;
    std::size_t i = 0;
    while (i < b.size()) {
        if (!startCode(b, i)) {
            // Zero bytes after the end code or as trailing padding are harmless.
            bool zeros = true;
            for (std::size_t k = i; k < b.size() && zeros; ++k) zeros = b[k] == 0;
            if (zeros) break;
            return "damaged MPEG program stream at byte " + std::to_string(i);
        }
        const std::uint8_t id = at(b, i + 3);
        if (id == 0xB9) break;  // program end
        if (id == 0xBA) {       // pack header: MPEG-1 (12 bytes) or MPEG-2 (14 bytes and stuffing)
            if (i + 5 > b.size()) return "MPEG program stream cut off";
            if ((at(b, i + 4) & 0xF0) == 0x20) i += 12;
            else if ((at(b, i + 4) & 0xC0) == 0x40) {
                if (i + 14 > b.size()) return "MPEG program stream cut off";
                // The low three bits give the number of stuffing bytes, 0 to 7.
                i += 14 + (at(b, i + 13) & 7);
            } else return "bad MPEG pack header at byte " + std::to_string(i);
            continue;
        }
        // Codes below 0xBB belong inside a video stream, not between packets.
        if (id < 0xBB) return "unexpected start code in the MPEG program stream at byte " + std::to_string(i);
        if (i + 6 > b.size()) return "MPEG program stream cut off";
        // The length counts what follows these six bytes, so even a length of 0 moves the walk
        // forward.
        const std::size_t length = (std::size_t(at(b, i + 4)) << 8) | at(b, i + 5);
        const std::size_t end = i + 6 + length;
        if (end > b.size()) return "MPEG program stream cut off inside a packet";
        const bool isVideo = id >= 0xE0 && id <= 0xEF, isAudio = id >= 0xC0 && id <= 0xDF;
        if (isVideo || isAudio) {
            // Skip the packet header: MPEG-2 has a flags field and a header length; MPEG-1 stuffing,
            // buffer size and time stamps.
            std::size_t p = i + 6;
            if (p < end && (at(b, p) & 0xC0) == 0x80) {
                if (p + 3 > end) return "bad MPEG packet header at byte " + std::to_string(i);
                p += 3 + at(b, p + 2);
            } else {
                while (p < end && at(b, p) == 0xFF) ++p;
                // These three fields come in this order: an optional 2-byte buffer size, then 5
                // bytes for one time stamp, 10 for two, or a single 0x0F for none.
                if (p < end && (at(b, p) & 0xC0) == 0x40) p += 2;
                if (p < end && (at(b, p) & 0xF0) == 0x20) p += 5;
                else if (p < end && (at(b, p) & 0xF0) == 0x30) p += 10;
                else if (p < end && at(b, p) == 0x0F) p += 1;
                else return "bad MPEG packet header at byte " + std::to_string(i);
            }
            // The skips above can pass the packet's end, and `end - p` would then wrap to a huge
            // unsigned length.
            if (p > end) return "bad MPEG packet header at byte " + std::to_string(i);
            // The first id seen is kept; packets of further video streams are skipped, and
            // likewise for audio below.
            if (isVideo && (videoId < 0 || videoId == id)) videoId = id, video.append(b.substr(p, end - p));
            if (isAudio && (audioId < 0 || audioId == id)) audioId = id, audio.append(b.substr(p, end - p));
        }
        i = end;
    }
    if (videoId < 0) {
        // Recording audio as the kind lets the caller report sound found where a video was
        // expected.
        info.kind = audioId >= 0 ? Kind::Audio : Kind::None;
        return "no video stream in the MPEG program stream";
    }
    info.kind = Kind::Video;
    if (std::string defect = readVideo(video, info); !defect.empty()) return defect;
    if (audioId >= 0) {
        info.hasSound = true;
        // A separate result keeps the counts of a defective sound track out of `info`.
        MpegInfo sound;
        if (std::string defect = walkAudio(audio, 0, sound); !defect.empty()) return "sound track: " + defect;
        info.layer = sound.layer, info.sampleRate = sound.sampleRate;
        info.audioFrames = sound.audioFrames, info.audioSeconds = sound.audioSeconds;
    }
    return {};
}

}  // namespace

MpegInfo scanMpeg(std::string_view bytes) {
    MpegInfo info;
    if (bytes.empty()) {
        info.defect = "empty file";
        return info;
    }
    if (startCode(bytes, 0) && at(bytes, 3) == 0xBA) {
        info.defect = walkProgramStream(bytes, info);
    } else if (startCode(bytes, 0) && at(bytes, 3) == 0xB3) {
        info.kind = Kind::Video;
        info.defect = readVideo(bytes, info);
    } else {
        const std::size_t begin = id3v2Length(bytes);
        FrameHeader h;
        // If no frame header follows the tag, `kind` keeps its initial value and just the defect
        // is set.
        if (begin < bytes.size() && parseFrameHeader(bytes, begin, h)) {
            info.kind = Kind::Audio;
            info.defect = walkAudio(bytes, begin, info);
        } else {
            info.defect = "neither MPEG audio nor MPEG video";
        }
    }
    return info;
}

}  // namespace zc::media
