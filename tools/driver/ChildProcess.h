#pragma once

#include "engine/base/Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

/// Runs a function in a process of its own, which is the only way to launch the game afresh. Make it while this process
/// has no Driver and no other thread.
class ChildProcess {
public:
    /// The function says whether it succeeded; an exception is a failure.
    explicit ChildProcess(const std::function<bool()>& body)
    {
        std::fflush(nullptr);
        id = fork();
        if (id != 0)
            return;
        bool succeeded = false;
        RunLogged([&] { succeeded = body(); });
        std::fflush(nullptr);
        _exit(succeeded ? 0 : 1);
    }

    /// Waits for its end.
    bool Succeeded() const
    {
        int status = -1;
        return id > 0 && waitpid(id, &status, 0) == id && status == 0;
    }

    pid_t id;
};
