/*
 * Plays a drawing callback through all frames of a movie and writes the recorded shapes, with
 * optional MP3 sound, to one SWF file. Frames pass from QPainter through the recorder to the
 * writer, which holds the whole movie until it is written out at the end.
 */
#include "media/swf_movie_maker.h"

#include <QFile>

#include <stdexcept>

#include "media/audio_encoder.h"
#include "swf/painter_recorder.h"
#include "swf/swf_writer.h"

namespace zc::media {

QByteArray mp3Bytes(const Pcm& sound, const std::filesystem::path& scratch, const std::string& name) {
    std::filesystem::create_directories(scratch);
    // The file name comes from `name` alone, so calls running at the same time in one scratch
    // directory need different names.
    const auto path = scratch / (name + ".stream.mp3");
    encodeMp3(sound, path, {48, 5});
    QFile f(QString::fromStdString(path.string()));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.string());
    const QByteArray bytes = f.readAll();
    f.close();
    std::filesystem::remove(path);
    return bytes;
}

void makeSwfMovie(const std::filesystem::path& out, const std::filesystem::path& scratch, const MovieSettings& movie,
                  const std::function<void(QPainter&, int, double)>& draw) {
    swf::SwfWriter writer(movie.size, movie.fps);
    writer.setBackground(Qt::black);
    if (movie.sound) writer.streamMp3(mp3Bytes(*movie.sound, scratch, out.filename().string()));
    swf::PainterRecorder recorder(writer, movie.size);
    QByteArray last;
    for (int n = 0; n < movie.frames; ++n) {
        {
            // The inner scope ends the painter before take() collects its layers.
            QPainter p(&recorder);
            draw(p, n, static_cast<double>(n) / movie.fps);
        }
        const std::vector<swf::Layer> layers = recorder.take();
        // Same drawing as the frame before: the shape stays.
        const QByteArray key = swf::SwfWriter::shapeKey(layers);
        if (key != last) {
            const auto id = writer.defineShape(layers);
            // Depth 1 holds one shape at a time, so the old one goes before the new one is placed;
            // frame 0 has none to remove.
            if (n > 0) writer.remove(1);
            writer.place(1, id);
            last = key;
        }
        writer.showFrame();
    }
    const QByteArray bytes = writer.finish(true);
    QFile f(QString::fromStdString(out.string()));
    // A short write counts as failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + out.string());
}

}  // namespace zc::media
