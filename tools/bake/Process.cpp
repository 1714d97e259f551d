/*
 * Runs a program as a filter from one string to another. RunFilter makes three files in memory,
 * and Spawn starts the program with them as its standard input, output and error. What the program
 * wrote is read back only after it has ended, when the text is complete.
 */
#include "bake/Process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Bake {
namespace {

/// A file in memory. Unlike a pipe it never fills, so neither process can block the other.
class Stream {
public:
    // pwrite leaves the file position at 0, so the program reads its input from the start. The
    // descriptor closes on exec, so programs started by other threads do not inherit it, while the
    // copies made by dup2 stay open.
    explicit Stream(std::string_view text = {}) : file(memfd_create("bake", MFD_CLOEXEC))
    {
        if (file < 0 || pwrite(file, text.data(), text.size(), 0) != std::ssize(text))
            throw std::system_error(errno, std::generic_category(), "cannot make a stream");
    }
    ~Stream() { close(file); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    int File() const { return file; }

    std::string Text() const
    {
        // The program shares the file position and may have moved it, so the size comes from
        // seeking to the end, and pread starts at 0 regardless.
        std::string text(lseek(file, 0, SEEK_END), '\0');
        if (pread(file, text.data(), text.size(), 0) != std::ssize(text))
            throw std::system_error(errno, std::generic_category(), "cannot read a stream");
        return text;
    }

private:
    int file;
};

pid_t Spawn(std::vector<std::string>& command, const std::array<Stream, 3>& standardStreams)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int i = 0; i < std::ssize(standardStreams); ++i)
        posix_spawn_file_actions_adddup2(&actions, standardStreams[i].File(), i);
    pid_t process = 0;
    // posix_spawnp returns its error instead of setting errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    return process;
}

} // namespace

std::string RunFilter(std::vector<std::string> command, std::string_view input)
{
    // The place in the array is the descriptor number that the program sees: 0 for input, 1 for
    // output, 2 for errors.
    const std::array<Stream, 3> streams{Stream(input), Stream(), Stream()};
    int status = 0;
    // A status other than 0 covers both a failing exit code and an end by a signal.
    if (waitpid(Spawn(command, streams), &status, 0) < 0 || status != 0)
        throw std::runtime_error(command[0] + " failed: " + streams[STDERR_FILENO].Text());
    return streams[STDOUT_FILENO].Text();
}

} // namespace Bake
