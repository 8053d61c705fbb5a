/*
 * Runs a private PulseAudio server with a null sink and records what that sink plays. The server's
 * constructor writes a startup script, launches the process, waits for its socket and then points
 * this process at it through the environment. The recorder starts parec on the sink's monitor and
 * turns its output into float samples as the pipe delivers them. The server has to be up before a
 * recorder is made, because parec inherits those environment variables. Failures are kept as an
 * error text, not thrown.
 */
#include "sound_server.h"

#include "wait.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <cstring>

#include <sys/prctl.h>

namespace audible {

namespace {

constexpr char kSinkName[] = "listen";

// A server or recorder left behind by a test that died would hold its output open and play on.
void diesWithTheTest(QProcess& process) {
    // Runs in the child between fork and exec; the death signal set there stays in force in the
    // program that is then executed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// The script, the wait for startup and PULSE_SERVER all take the path from here, so they cannot
// disagree.
QString socketPath(const QTemporaryDir& dir) {
    return dir.filePath("runtime/native");
}

} // namespace

SoundServer::SoundServer() {
    // parec is used only by the recorder, but checking it here reports a missing tool before
    // anything starts.
    for (const char* tool : {"pulseaudio", "parec"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed (scripts/install-deps installs it)").arg(tool);
            return;
        }
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("runtime") || !QDir(m_dir.path()).mkpath("home")) {
        m_error = QStringLiteral("cannot make a temporary folder for the sound server");
        return;
    }
    QFile script(m_dir.filePath("server.pa"));
    if (!script.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write ") + script.fileName();
        return;
    }
    script.write(QStringLiteral("load-module module-null-sink sink_name=%1 rate=48000 channels=2\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 socket=%2\n"
                                "set-default-sink %1\n")
                     .arg(kSinkName, socketPath(m_dir))
                     .toUtf8());
    // Closing flushes the script to disk; the server reads it by name right after.
    script.close();

    // These changes reach the server process alone; the test keeps its own home and runtime
    // folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    env.insert("PULSE_RUNTIME_PATH", m_dir.filePath("runtime"));
    env.insert("HOME", m_dir.filePath("home"));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    m_server.setProcessEnvironment(env);
    diesWithTheTest(m_server);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // -n: only our script; no idle exit; no shared memory (the sandbox may not have it); no D-Bus.
    m_server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                  "--disable-shm=yes", "--log-level=error", "-F", script.fileName()});
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return;
    }
    // The wait also ends when the server exits, so a failed start is reported early; the second
    // look at the file tells the two outcomes apart.
    const QString socket = socketPath(m_dir);
    // The server is up once its socket is there.
    if (!media_test::waitUntil([&] { return QFile::exists(socket) || m_server.state() != QProcess::Running; })
        || !QFile::exists(socket)) {
        m_error = QStringLiteral("pulseaudio did not open its socket");
        return;
    }
    // Set last, so a failed start leaves the environment of this process as it was.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("PULSE_SINK", kSinkName);
}

SoundServer::~SoundServer() {
    // Ends the process before the members go: m_dir is declared first and so is removed last,
    // after the server has stopped using it.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }
}

Recorder::Recorder() {
    QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { take(); });
    m_parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    diesWithTheTest(m_parec);
    // The format has to match what take() copies: raw native floats, one channel, at kRecordRate.
    m_parec.start("parec", {QStringLiteral("--device=%1.monitor").arg(kSinkName), "--raw", "--format=float32le",
                            "--channels=1", QStringLiteral("--rate=%1").arg(kRecordRate), "--latency-msec=5"});
    if (!m_parec.waitForStarted(5000))
        m_error = QStringLiteral("parec did not start: ") + m_parec.errorString();
}

Recorder::~Recorder() {
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.terminate();
        if (!m_parec.waitForFinished(3000))
            m_parec.kill();
        m_parec.waitForFinished(1000);
    }
}

void Recorder::take() {
    m_partial += m_parec.readAllStandardOutput();
    // A read may end inside a sample: 4099 bytes give 1024 floats, and the 3 bytes left over wait
    // in m_partial for the next read.
    const qsizetype whole = m_partial.size() / qsizetype(sizeof(float));
    const std::size_t from = m_samples.size();
    m_samples.resize(from + static_cast<std::size_t>(whole));
    // Copied bytewise because the byte array need not be aligned for float. The resize above may
    // have moved the samples, so data() is asked for after it.
    std::memcpy(m_samples.data() + from, m_partial.constData(), static_cast<std::size_t>(whole) * sizeof(float));
    m_partial.remove(0, whole * qsizetype(sizeof(float)));
}

bool Recorder::waitForFrames(qint64 frames) {
    // The parameter hides the method of the same name, hence the explicit this.
    return media_test::waitUntil([&] { return this->frames() >= frames; }, 20000);
}

} // namespace audible
