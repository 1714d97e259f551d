/*
 * Keeps one process-wide log state behind a single mutex, which the functions here take before
 * touching it. Write masks known secrets in the message, adds a stack trace if the level calls for
 * one, prints, and then calls the hooks in order of registration. A Hook enters that list when
 * built and leaves it when destroyed.
 */
#include "engine/base/Log.h"

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

inline namespace Engine {
namespace Log {
namespace {

struct State {
    // Recursive, because Write calls listeners with the lock held, and a listener that logs enters
    // Write again on the same thread.
    std::recursive_mutex mutex;
    std::vector<const Hook*> hooks;
    std::vector<std::string> secrets;
    Level printLevel = Level::Info;
    Level stackTraceLevel = Level::Warning;
};

/// Never destroyed: static objects log, and unhook, while the process ends.
State& TheState()
{
    static State* state = new State;
    return *state;
}

std::string StackTrace()
{
    // Skips the frame of this function itself.
    constexpr int OwnFrames = 1;
    void* frames[16];
    const int count = backtrace(frames, std::size(frames));
    std::string trace;
    for (int index = OwnFrames; index < count; ++index) {
        Dl_info symbol{};
        // A frame without a symbol name is shown as its offset from the start of its module. If
        // dladdr finds no module, the zeroed base leaves the full address.
        if (dladdr(frames[index], &symbol) && symbol.dli_sname)
            trace += Demangle(symbol.dli_sname) + '\n';
        else
            trace += fmt::format("+{:#x}\n", static_cast<char*>(frames[index]) - static_cast<char*>(symbol.dli_fbase));
    }
    return trace;
}

} // namespace

void Write(Level level, std::string_view message)
{
    State& state = TheState();
    const std::scoped_lock lock{state.mutex};

    Entry entry{level, std::string{message}};
    for (const std::string& secret : state.secrets)
        entry.message = Text::Replace(entry.message, secret, "********");
    if (level >= state.stackTraceLevel)
        entry.stackTrace = StackTrace();

    // Indexed by the value of Level, so the order must match the enum.
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    if (level >= state.printLevel)
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], entry.message.c_str());
    // Goes by index because a listener may create a Hook, and the growing vector would invalidate
    // iterators.
    for (std::size_t index = 0; index < state.hooks.size(); ++index)
        state.hooks[index]->listener(entry);
}

Hook::Hook(std::function<void(const Entry&)> listener) : listener{std::move(listener)}
{
    const std::scoped_lock lock{TheState().mutex};
    TheState().hooks.push_back(this);
}

Hook::~Hook()
{
    const std::scoped_lock lock{TheState().mutex};
    std::erase(TheState().hooks, this);
}

void Mask(std::string_view secret)
{
    const std::scoped_lock lock{TheState().mutex};
    std::vector<std::string>& secrets = TheState().secrets;
    if (!secret.empty() && std::ranges::find(secrets, secret) == secrets.end())
        secrets.emplace_back(secret);
}

void SetPrintLevel(Level level)
{
    const std::scoped_lock lock{TheState().mutex};
    TheState().printLevel = level;
}

void SetStackTraceLevel(Level level)
{
    const std::scoped_lock lock{TheState().mutex};
    TheState().stackTraceLevel = level;
}

} // namespace Log
} // namespace Engine
