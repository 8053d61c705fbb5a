#pragma once
// Sound files with beeps at known times, made for the listening tests with ffmpeg, once per build tree.
//
// A ruler: under it all a quiet bed (noise for the first 400 s, so that a VBR file's frames differ in size,
// then a 300 Hz tone), so the moment a play starts is heard; at every whole second k >= 1 a 50 ms beep whose
// pitch names k mod 30 (rulerPitches()[k % 30]). Heard from a seek, the first beep and its distance from the
// start of the sound tell the position the play started from.
//
// Beeps: `count` beeps of 120 ms, one every 300 ms from 0.1 s; the file ends `trailMs` after the last one.

#include <QString>

#include <optional>
#include <vector>

namespace audible {

enum class RulerFormat {
    Mp3Cbr,        // MPEG audio at a constant rate, no seek table
    Mp3VbrTable,   // variable rate with a Xing seek table
    Mp3VbrNoTable, // variable rate, no seek table
    ProgramStream, // MPEG-1 program stream: small video with MP2 sound
};
const char* formatName(RulerFormat format);

constexpr double kBedAmplitude = 0.03;
constexpr double kBeepAmplitude = 0.7;
constexpr int kRulerBeepMs = 50;
const std::vector<double>& rulerPitches();

constexpr int kBeepMs = 120;
constexpr int kBeepEveryMs = 300;
constexpr int kFirstBeepMs = 100;

// Pages: a recitation whose page k is voiced by a 150 ms beep of pagePitch(k) at startsMs[k], silent
// otherwise, `lengthMs` long.
constexpr int kPageVoiceMs = 150;
double pagePitch(int page);

struct Fixture {
    QString path;
    QString error; // empty when made
};

Fixture rulerFile(RulerFormat format, int seconds);
// How much later than in the sound it was made from a ruler file's sound comes when the file is decoded whole
// (ffmpeg, from the start): a file without a LAME tag keeps the encoder's delay (some 50 ms). Position t of
// the file holds the ruler's t - delay. nullopt when ffmpeg cannot tell.
std::optional<double> decodedDelay(const Fixture& ruler);
// For a file with pictures, how much after `target` (seconds from the file's start) the first picture at or
// after it starts: the sound of a video is heard from that picture on. 0 for sound alone; nullopt when
// ffprobe cannot tell.
std::optional<double> pictureShift(const Fixture& file, double target);
Fixture beepsFile(int count, int trailMs);
Fixture pagesFile(const std::vector<int>& startsMs, int lengthMs);

} // namespace audible
