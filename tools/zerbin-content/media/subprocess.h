#pragma once
// Runs an external tool (ffmpeg, espeak-ng, ffprobe) from an argument list, never through a shell.
//
// The child's standard input is a pipe that write() streams into (raw video frames, PCM); its standard output
// and error are collected while it runs, so a chatty child never blocks on a full pipe. Every pipe is opened
// close-on-exec, so children started at the same time by other threads never hold each other's pipes open.

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zc::media {

class Subprocess {
public:
    struct Result {
        int exitCode = -1;  // the child's exit status; -1 when it was killed by a signal
        std::string out;
        std::string err;
    };

    // Starts `program` (looked up on PATH) with `args`; throws std::runtime_error when it cannot start.
    Subprocess(const std::string& program, const std::vector<std::string>& args);
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    // Writes all of `data` to the child's standard input; throws when the child has closed it (it failed).
    void write(const void* data, std::size_t size);
    // Closes the input, collects the remaining output and waits for the child to end.
    Result finish();

    // Runs a child to its end with `input` on its standard input.
    static Result run(const std::string& program, const std::vector<std::string>& args, const std::string& input = {});
    // As run(), and throws with the child's error text when it does not exit with status 0.
    static Result check(const std::string& program, const std::vector<std::string>& args,
                        const std::string& input = {});

private:
    void closeInput();
    // Waits until input can be written (or until the output pipes are at their end when `forInput` is false),
    // reading whatever output is ready in the meantime.
    void pump(bool forInput);

    std::string m_program;
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_err = -1;
    Result m_result;
};

}  // namespace zc::media
