#pragma once
// media::probeMpeg: the length of an MPEG file read from its headers, without decoding it.
//
// The title's media are MPEG audio (layers I-III, with or without an ID3v2 tag) and MPEG program streams
// (video with its sound). Players report a file's length as soon as it is opened, before their decoder has
// read it; this reads it from the file the way the decoder will play it:
//   MPEG audio with a Xing/Info header: its frame count, less the encoder's delay and padding its LAME tag
//     names (the decoder trims them); with a VBRI header: its frame count;
//   MPEG audio without a seek table: every frame header counted (a variable-rate file has no other exact
//     length), or for a file too large to walk, the size at the first frame's rate;
//   program streams: the last presentation time less the first, plus one frame of the stream that ends last
//     (the last times searched back from the end past damaged bytes, a few megabytes at most); a program
//     stream is never taken for sound, whose packets it carries.
// Reads at most a few megabytes, but for sound without a seek table (every frame header); a file of another
// kind, or a program stream without times near its ends, gives nullopt.

#include <QString>

#include <optional>

namespace media {

struct MpegInfo {
    double seconds = 0;
    bool hasVideo = false;
    double fps = 0; // of the video; 0 without
};

std::optional<MpegInfo> probeMpeg(const QString& path);

} // namespace media
