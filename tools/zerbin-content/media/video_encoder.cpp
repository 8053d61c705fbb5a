/*
 * Pipes raw frames into an ffmpeg child process that writes the finished video. The constructor
 * writes any sound to a temporary WAV file, builds the command line and starts ffmpeg; addFrame
 * then streams pixels, and finish waits for the exit code. Frames must be added before finish,
 * which releases the subprocess. The WAV file lives until finish or the destructor removes it.
 */
#include "media/video_encoder.h"

#include <QFile>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/subprocess.h"

namespace zc::media {

namespace {

// Keeps scratch names apart when two encoders in one run have outputs with the same stem.
std::atomic<int> g_soundFileCounter{0};

}  // namespace

VideoEncoder::VideoEncoder(const std::filesystem::path& out, Settings settings)
    : m_out(out), m_settings(std::move(settings)) {
    const QSize s = m_settings.size;
    std::vector<std::string> args = {"-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt",
                                     "rgb32", "-s", std::to_string(s.width()) + "x" + std::to_string(s.height()),
                                     "-r", std::to_string(m_settings.fps), "-i", "pipe:0"};
    if (m_settings.sound) {
        m_soundFile = m_settings.scratch /
                      ("sound-" + m_out.stem().string() + "-" + std::to_string(g_soundFileCounter++) + ".wav");
        QFile f(QString::fromStdString(m_soundFile.string()));
        const std::string wav = m_settings.sound->toWav();
        if (!f.open(QIODevice::WriteOnly) || f.write(wav.data(), static_cast<qint64>(wav.size())) != qint64(wav.size()))
            throw std::runtime_error("cannot write " + m_soundFile.string());
        // Closing flushes the WAV data to disk before ffmpeg is started on it.
        f.close();
        // The sound becomes input 1 after the pipe's input 0, which the -map options below rely
        // on.
        args.insert(args.end(), {"-i", m_soundFile.string()});
    }
    // A key frame every half second keeps jumps to any frame (the story's time bar) quick.
    args.insert(args.end(), {"-map", "0:v", "-c:v", "mpeg1video", "-pix_fmt", "yuv420p", "-q:v",
                             std::to_string(m_settings.quality), "-g", std::to_string(m_settings.fps / 2), "-bf",
                             "0"});
    if (m_settings.sound) args.insert(args.end(), {"-map", "1:a", "-c:a", "mp2", "-ar", "44100", "-ac", "1", "-b:a", "64k"});
    args.insert(args.end(), {"-threads", "1", "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a",
                             "+bitexact", "-map_metadata", "-1", "-f", "mpeg", m_out.string()});
    m_ffmpeg = std::make_unique<Subprocess>("ffmpeg", args);
}

VideoEncoder::~VideoEncoder() {
    m_ffmpeg.reset();
    if (!m_soundFile.empty()) std::filesystem::remove(m_soundFile);
}

void VideoEncoder::addFrame(const QImage& frame) {
    if (frame.size() != m_settings.size) throw std::logic_error("VideoEncoder: frame of the wrong size");
    const QImage rgb = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    // RGB32 takes 4 bytes a pixel, so a 352-pixel row is 1408 bytes. An image with longer scan
    // lines is sent row by row, since padding bytes would shift the rest of the raw stream.
    const std::size_t row = static_cast<std::size_t>(rgb.width()) * 4;
    if (static_cast<std::size_t>(rgb.bytesPerLine()) == row) {
        m_ffmpeg->write(rgb.constBits(), row * static_cast<std::size_t>(rgb.height()));
    } else {
        for (int y = 0; y < rgb.height(); ++y) m_ffmpeg->write(rgb.constScanLine(y), row);
    }
    ++m_frames;
}

void VideoEncoder::finish() {
    const Subprocess::Result r = m_ffmpeg->finish();
    m_ffmpeg.reset();
    // Removed before the exit code is checked, so a failed run leaves no WAV file behind; the
    // cleared path tells the destructor there is nothing left to remove.
    if (!m_soundFile.empty()) std::filesystem::remove(m_soundFile);
    m_soundFile.clear();
    if (r.exitCode != 0) throw std::runtime_error("ffmpeg failed on " + m_out.string() + ": " + r.err.substr(0, 2000));
}

}  // namespace zc::media
