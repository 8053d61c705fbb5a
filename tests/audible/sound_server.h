#pragma once
// A sound server of the test's own: PulseAudio with one null sink as its only output, in a runtime folder
// under a temporary directory, and a recorder of what that sink plays (its monitor, read by parec).
//
// The null sink plays in real time by the system clock, so the recording is what a person at the speakers
// would hear, when they would hear it. Players find the server through PULSE_SERVER, set for this process
// by start(); start it before the first player opens a file.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace audible {

// Samples of the recording: mono, this rate, full scale 1.0.
constexpr int kRecordRate = 48000;

class SoundServer {
  public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty when the server runs; else why not (pulseaudio or parec missing, a failed start).
    const QString& error() const { return m_error; }

  private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_error;
};

// Records the sink from construction on; samples arrive while the event loop runs.
class Recorder {
  public:
    Recorder();
    ~Recorder();
    const QString& error() const { return m_error; }

    // Samples received so far. The recorder's own buffering is a few milliseconds.
    qint64 frames() const { return static_cast<qint64>(m_samples.size()); }
    const std::vector<float>& samples() const { return m_samples; }
    // Runs the event loop until the recording holds at least `frames` samples (safety limit 20 s).
    bool waitForFrames(qint64 frames);
    // The same, `ms` of sound past what it holds now.
    bool recordFurther(int ms) { return waitForFrames(frames() + qint64(ms) * kRecordRate / 1000); }

  private:
    void take();

    QProcess m_parec;
    QByteArray m_partial;
    std::vector<float> m_samples;
    QString m_error;
};

} // namespace audible
