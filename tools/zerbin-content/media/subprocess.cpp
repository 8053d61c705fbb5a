/*
 * Starts a child process with its three standard streams on pipes and moves bytes both ways
 * through one poll loop. A caller constructs the object, writes any number of times and then calls
 * finish(); run() and check() go through that sequence in one call. Output gathers in m_result
 * both while write() waits for room and while finish() drains the rest. A descriptor or pid of -1
 * means closed or already reaped, and the loops and the destructor rely on that mark.
 */
#include "media/subprocess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zc::media {

namespace {

// A child that dies while we write to it must surface as an error (EPIPE), not kill the builder.
void ignoreSigpipe() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Takes the descriptor by reference to mark it closed, so a second call does nothing and cannot
// close an unrelated file that was given the same number.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::runtime_error failure(const std::string& what) { return std::runtime_error(what + ": " + std::strerror(errno)); }

}  // namespace

Subprocess::Subprocess(const std::string& program, const std::vector<std::string>& args) : m_program(program) {
    ignoreSigpipe();
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0) throw failure("pipe");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]);
        throw failure("pipe");
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        throw failure("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose close-on-exec, so the child keeps 0, 1 and 2 while the original
    // pipe ends vanish at exec.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The child gets the default SIGPIPE back, as a tool started from a terminal would.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = ::posix_spawnp(&m_pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(in[0]), ::close(out[1]), ::close(err[1]);
    // The child's ends had to be closed first: while this process still held out[1] or err[1],
    // reading the outputs would never reach end of file.
    m_in = in[1], m_out = out[0], m_err = err[0];
    // posix_spawnp returns its error number instead of setting errno, hence strerror(rc) and not
    // failure(). A throwing constructor runs no destructor, so the pipes are closed by hand.
    if (rc != 0) {
        closeFd(m_in), closeFd(m_out), closeFd(m_err);
        m_pid = -1;
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    // Non-blocking ends: a write never waits while the child waits for us to read its output.
    ::fcntl(m_in, F_SETFL, O_NONBLOCK);
    ::fcntl(m_out, F_SETFL, O_NONBLOCK);
    ::fcntl(m_err, F_SETFL, O_NONBLOCK);
}

Subprocess::~Subprocess() {
    closeFd(m_in), closeFd(m_out), closeFd(m_err);
    // finish() sets m_pid to -1 once it has reaped the child, so the kill reaches only a child
    // left unfinished, for instance after an exception. Waiting for it leaves no zombie.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void Subprocess::pump(bool forInput) {
    pollfd fds[3];
    nfds_t n = 0;
    if (forInput) fds[n++] = {m_in, POLLOUT, 0};
    // Outputs start at index 1 when the input is polled, else at 0. The input entry is there just
    // to wake poll; write() finds out its state by trying.
    const nfds_t outputs = n;
    if (m_out >= 0) fds[n++] = {m_out, POLLIN, 0};
    if (m_err >= 0) fds[n++] = {m_err, POLLIN, 0};
    if (n == 0) return;
    if (::poll(fds, n, -1) < 0) {
        if (errno == EINTR) return;
        throw failure("poll");
    }
    for (nfds_t i = outputs; i < n; ++i) {
        // A hang-up can be reported without POLLIN. The read must still happen, since its 0 is
        // what closes the descriptor and lets finish() leave its loop.
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        int& fd = fds[i].fd == m_out ? m_out : m_err;
        std::string& sink = fds[i].fd == m_out ? m_result.out : m_result.err;
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                sink.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            // An empty but open pipe gives EAGAIN and stays open for the next poll; end of file or
            // a real error closes it.
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closeFd(fd);
            break;
        }
    }
}

void Subprocess::write(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        if (m_in < 0) throw std::runtime_error(m_program + ": input already closed");
        pump(true);
        // pump() may have returned because output arrived while the input pipe was still full. The
        // write then fails with EAGAIN and the loop polls again; a partial write just advances p.
        const ssize_t put = ::write(m_in, p, size);
        if (put < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            // The child no longer reads, so finish() collects its exit status and error text for
            // the message.
            if (errno == EPIPE) {
                closeInput();
                const Result r = finish();
                throw std::runtime_error(m_program + " stopped reading its input (exit " +
                                         std::to_string(r.exitCode) + "): " + r.err);
            }
            throw failure("write to " + m_program);
        }
        p += put;
        size -= static_cast<std::size_t>(put);
    }
}

void Subprocess::closeInput() { closeFd(m_in); }

Subprocess::Result Subprocess::finish() {
    closeInput();
    while (m_out >= 0 || m_err >= 0) pump(false);
    if (m_pid > 0) {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0) {
            if (errno != EINTR) throw failure("waitpid");
        }
        // Clearing the pid makes a repeated finish() return the same result without waiting again.
        m_pid = -1;
        m_result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_result;
}

Subprocess::Result Subprocess::run(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& input) {
    Subprocess child(program, args);
    if (!input.empty()) child.write(input.data(), input.size());
    return child.finish();
}

Subprocess::Result Subprocess::check(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& input) {
    Result r = run(program, args, input);
    if (r.exitCode != 0) {
        std::string message = program + " failed (exit " + std::to_string(r.exitCode) + ")";
        if (!r.err.empty()) message += ": " + r.err.substr(0, 2000);
        throw std::runtime_error(message);
    }
    return r;
}

}  // namespace zc::media
