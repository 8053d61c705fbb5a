/*
 * Builds the test sounds from code: a function giving the level at each sample index is written
 * out as raw PCM, and ffmpeg encodes that into a shared directory. Each maker supplies its own
 * function, codec arguments and file name to one common encoding step, which leaves a file already
 * there as it is. A failure comes back as text in the Fixture. Two further functions run ffmpeg or
 * ffprobe on a finished ruler or video to measure how far its sound or pictures sit from their
 * nominal times.
 */
#include "fixtures.h"

#include "media_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace audible {

namespace {

constexpr int kRate = 22050;

QString filesDir() {
    const QString dir = QStringLiteral(AUDIBLE_TEST_FILES_DIR);
    QDir().mkpath(dir);
    return dir;
}

// Writes mono 16-bit samples of `seconds` from `sample(t)` to a raw file next to the output.
QString writePcm(const QString& path, double seconds, const auto& sample) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    const qint64 total = std::llround(seconds * kRate);
    // One second of samples at a time keeps memory small for long files. sample(i) is called once
    // per index in rising order, which a sampler drawing random numbers depends on.
    std::vector<qint16> block;
    block.reserve(kRate);
    for (qint64 i = 0; i < total;) {
        block.clear();
        // Both counters advance here, so the outer loop needs no step. The clamp keeps a level
        // beyond full scale from wrapping around in 16 bits.
        for (int n = 0; n < kRate && i < total; ++n, ++i)
            block.push_back(static_cast<qint16>(std::lround(std::clamp(sample(i), -1.0, 1.0) * 32767)));
        const auto bytes = static_cast<qint64>(block.size() * sizeof(qint16));
        if (file.write(reinterpret_cast<const char*>(block.data()), bytes) != bytes)
            return QStringLiteral("cannot write ") + path;
    }
    return {};
}

// `codec` holds the ffmpeg arguments that follow the raw input, which is therefore always input 0;
// it may add inputs of its own.
Fixture encode(const QString& name, double seconds, const auto& sample, const QStringList& codec) {
    Fixture fixture{QDir(filesDir()).filePath(name), {}};
    // The name is the only cache key: a changed sampler or codec has no effect while the old file
    // exists, so whatever varies the content must be in the name.
    if (QFileInfo::exists(fixture.path))
        return fixture;
    // The process id keeps test processes that make the same fixture at once out of each other's
    // raw file.
    const QString raw = fixture.path + QStringLiteral(".pcm%1").arg(QCoreApplication::applicationPid());
    fixture.error = writePcm(raw, seconds, sample);
    if (fixture.error.isEmpty())
        fixture.error = media_test::runFfmpeg(
            QStringList{"-f", "s16le", "-ar", QString::number(kRate), "-ac", "1", "-i", raw} + codec, fixture.path);
    QFile::remove(raw);
    return fixture;
}

// The phase counts from the start of the file, so a tone of whole hertz crosses zero at each whole
// second.
double tone(qint64 i, double hz) {
    return std::sin(2 * std::numbers::pi * hz * double(i) / kRate);
}

} // namespace

const char* formatName(RulerFormat format) {
    switch (format) {
    case RulerFormat::Mp3Cbr:
        return "mp3 cbr";
    case RulerFormat::Mp3VbrTable:
        return "mp3 vbr, seek table";
    case RulerFormat::Mp3VbrNoTable:
        return "mp3 vbr, no table";
    case RulerFormat::ProgramStream:
        return "mpeg program stream";
    }
    return "";
}

const std::vector<double>& rulerPitches() {
    static const std::vector<double> pitches = [] {
        std::vector<double> p;
        for (int k = 0; k < 30; ++k)
            p.push_back(500 + 50 * k);
        return p;
    }();
    return pitches;
}

Fixture rulerFile(RulerFormat format, int seconds) {
    // A fixed seed repeats the same noise on each call.
    std::minstd_rand noise(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    const auto sample = [&](qint64 i) {
        const qint64 second = i / kRate;
        const qint64 inSecond = i % kRate;
        double v = second < 400 ? kBedAmplitude * unit(noise) : kBedAmplitude * tone(i, 300);
        // 50 ms is 1102 samples after integer division. Second 31, for example, takes pitch 31 %
        // 30 = 1, which is 550 Hz. Second 0 stays without a beep, so decodedDelay can take the
        // first loud sample as second 1.
        if (second >= 1 && inSecond < kRulerBeepMs * kRate / 1000)
            v += kBeepAmplitude * tone(i, rulerPitches()[static_cast<std::size_t>(second % 30)]);
        return v;
    };
    QStringList codec;
    QString name;
    switch (format) {
    case RulerFormat::Mp3Cbr:
        codec = {"-c:a", "libmp3lame", "-b:a", "48k", "-write_xing", "0", "-f", "mp3"};
        name = "ruler-cbr";
        break;
    case RulerFormat::Mp3VbrTable:
        codec = {"-c:a", "libmp3lame", "-q:a", "5", "-f", "mp3"};
        name = "ruler-vbr-table";
        break;
    case RulerFormat::Mp3VbrNoTable:
        codec = {"-c:a", "libmp3lame", "-q:a", "5", "-write_xing", "0", "-f", "mp3"};
        name = "ruler-vbr-notable";
        break;
    case RulerFormat::ProgramStream:
        // The test picture becomes input 1 after the raw sound, hence the maps 1:v and 0:a.
        codec = {"-f", "lavfi", "-i", QStringLiteral("testsrc=size=64x48:rate=24:duration=%1").arg(seconds),
                 "-map", "1:v", "-map", "0:a", "-c:v", "mpeg1video", "-q:v", "8", "-c:a", "mp2", "-ar", "44100",
                 "-b:a", "64k", "-f", "mpeg"};
        name = "ruler-ps";
        break;
    }
    return encode(QStringLiteral("%1-%2.dat").arg(name).arg(seconds), seconds, sample, codec);
}

std::optional<double> decodedDelay(const Fixture& ruler) {
    constexpr int kDecodeRate = 48000;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", ruler.path, "-t", "2", "-ac", "1", "-ar",
                            QString::number(kDecodeRate), "-f", "s16le", "-"});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QByteArray pcm = ffmpeg.readAllStandardOutput();
    // The bed peaks near 983 and a beep near 22900, so the threshold of about 7645 parts them. A
    // first loud sample at 50400 gives 50400 / 48000 - 1 = 0.05 s.
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    // The first beep, at 1 s, is the first loud sound.
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        if (std::abs(samples[i]) > kBeepAmplitude / 3 * 32767)
            return double(i) / kDecodeRate - 1.0;
    return std::nullopt;
}

std::optional<double> pictureShift(const Fixture& file, double target) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,start_time,r_frame_rate", "-of",
                              "csv=p=0", file.path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return std::nullopt;
    double fileStart = 1e9, pictureStart = -1, fps = 0;
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n')) {
        // ffprobe prints the fields in its own order, not in the order asked for above.
        const QList<QByteArray> fields = line.trimmed().split(','); // type, rate, start
        if (fields.size() < 3)
            continue;
        const double start = fields[2].toDouble();
        fileStart = std::min(fileStart, start);
        if (fields[0] == "video") {
            pictureStart = start;
            const QList<QByteArray> rate = fields[1].split('/');
            fps = rate.size() == 2 && rate[1].toDouble() > 0 ? rate[0].toDouble() / rate[1].toDouble() : 0;
        }
    }
    // Sound alone leaves pictureStart at -1; a rate that could not be read ends here too.
    if (pictureStart < 0 || fps <= 0)
        return 0.0;
    // With the file starting at 0.5, pictures at 0.52 and 24 fps, target 10 gives at = 10.5; 9.98
    // * 24 = 239.52 rounds up to picture 240, at 10.52, a shift of 0.02 s. The 1e-6 stops rounding
    // error from skipping a picture that starts exactly at the target.
    const double at = fileStart + target;
    const double picture = pictureStart + std::ceil((at - pictureStart) * fps - 1e-6) / fps;
    return picture - at;
}

Fixture beepsFile(int count, int trailMs) {
    const double seconds = (kFirstBeepMs + (count - 1) * kBeepEveryMs + kBeepMs + trailMs) / 1000.0;
    const auto sample = [&](qint64 i) {
        // Time is counted from the first beep. The test for ms < 0 is needed because division
        // truncates toward zero: -50 would land in slot 0 and sound.
        const qint64 ms = i * 1000 / kRate - kFirstBeepMs;
        if (ms < 0 || ms / kBeepEveryMs >= count || ms % kBeepEveryMs >= kBeepMs)
            return 0.0;
        return kBeepAmplitude * tone(i, 1000);
    };
    // With its Xing header, which tells the player the encoder's padding: the file ends where its sound does.
    return encode(QStringLiteral("beeps-%1-%2.dat").arg(count).arg(trailMs), seconds, sample,
                  {"-c:a", "libmp3lame", "-b:a", "64k", "-f", "mp3"});
}

} // namespace audible

namespace audible {

double pagePitch(int page) {
    return 600 + 250 * page;
}

Fixture pagesFile(const std::vector<int>& startsMs, int lengthMs) {
    const auto sample = [&](qint64 i) {
        const qint64 ms = i * 1000 / kRate;
        // Where voices overlap, the earlier page in the list wins.
        for (std::size_t k = 0; k < startsMs.size(); ++k)
            if (ms >= startsMs[k] && ms < startsMs[k] + kPageVoiceMs)
                return kBeepAmplitude * tone(i, pagePitch(static_cast<int>(k)));
        return 0.0;
    };
    // The length and all starts go into the name, so each page layout gets its own file.
    QString name = QStringLiteral("pages-%1").arg(lengthMs);
    for (int start : startsMs)
        name += QStringLiteral("-%1").arg(start);
    return encode(name + ".dat", lengthMs / 1000.0, sample, {"-c:a", "libmp3lame", "-b:a", "64k", "-f", "mp3"});
}

} // namespace audible
