/*
 * Runs coroutines as tasks from one shared list. Start runs a task at once up to its first wait;
 * awaiting a Wait records in the current entry what to resume and when, and Resume continues the
 * entries due in a given phase. Stopping only sets a flag, and the entry stays listed until
 * ReleaseFinished removes it.
 */
#include "engine/scene/Task.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <optional>
#include <vector>

inline namespace Engine {
namespace {

struct RunningTask {
    bool IsAlive() const { return !isStopped && (!owner || owner->IsAlive()); }

    TaskId id;
    // Empty means no owner, so the task does not depend on any object's life.
    std::optional<ObjectId> owner;
    Task task;
    /// The innermost routine of the task, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    int waitFrame = 0;
    bool isStopped = false;
};

// Held by pointer so that references to an entry survive when a running task starts another and
// the list grows.
std::vector<std::unique_ptr<RunningTask>> running;
RunningTask* current = nullptr;
std::uint64_t lastId = 0;

void Continue(RunningTask& entry)
{
    // Calls nest when a task starts another, so the outer entry is restored for its own next wait.
    RunningTask* const outer = std::exchange(current, &entry);
    entry.waiting.resume();
    current = outer;
    if (entry.task.await_ready()) {
        entry.isStopped = true;
        // Collects the outcome inside RunLogged, so an exception from the task is logged and does
        // not disturb the others.
        RunLogged([&] { entry.task.await_resume(); });
    }
}

bool IsDue(RunningTask& entry, Wait::Phase phase)
{
    const Wait& wait = entry.wait;
    // A wait begun in frame 10 is not due in an Update phase before frame 11. Other phases lack
    // this check, so an end-of-frame wait can finish in the frame it began.
    if (wait.phase != phase || (phase == Wait::Phase::Update && entry.waitFrame == Time::FrameCount()))
        return false;
    if (Time::PreciseNow() < wait.scaledDeadline || (wait.realDeadline > 0 && Time::SinceStartup() < wait.realDeadline))
        return false;
    bool holds = true;
    // A condition that throws ends its task. The condition may also stop the task or destroy its
    // owner, hence the second look at IsAlive below.
    if (wait.condition && !RunLogged([&] { holds = wait.condition(); }))
        entry.isStopped = true;
    return holds && entry.IsAlive();
}

RunningTask* Find(TaskId id)
{
    const auto found = std::ranges::find(running, id, &RunningTask::id);
    return found == running.end() ? nullptr : found->get();
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting)
{
    current->waiting = waiting;
    current->wait = std::move(*this);
    current->waitFrame = Time::FrameCount();
}

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {.phase = Wait::Phase::EndOfFrame};
}

Wait NextFixedUpdate()
{
    return {.phase = Wait::Phase::FixedUpdate};
}

Wait Seconds(float scaledSeconds)
{
    return {.scaledDeadline = Time::PreciseNow() + scaledSeconds};
}

Wait RealSeconds(float seconds)
{
    return {.realDeadline = Time::SinceStartup() + seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

TaskId Tasks::Start(Task task, const Object* owner)
{
    // A task that is already complete gets no entry, and the caller receives an empty id.
    if (task.await_ready())
        return {};
    const std::coroutine_handle<> first = task.await_suspend(std::noop_coroutine());
    const auto ownerId = owner ? std::optional{owner->InstanceId()} : std::nullopt;
    RunningTask& entry = *running.emplace_back(new RunningTask{TaskId{++lastId}, ownerId, std::move(task), first});
    Continue(entry);
    return entry.id;
}

TaskId Tasks::Start(std::function<Task()> routine, const Object* owner)
{
    return Start(FromLambda(std::move(routine)), owner);
}

Task Tasks::FromLambda(std::function<Task()> routine)
{
    // The coroutine's frame holds the function, so a lambda's captures live as long as the routine
    // that uses them.
    co_await routine();
}

void Tasks::Stop(TaskId id)
{
    if (RunningTask* entry = Find(id))
        entry->isStopped = true;
}

void Tasks::StopAll(const Object& owner)
{
    for (const auto& entry : running)
        if (entry->owner == owner.InstanceId())
            entry->isStopped = true;
}

bool Tasks::IsRunning(TaskId id)
{
    const RunningTask* entry = Find(id);
    return entry && entry->IsAlive();
}

void Tasks::Resume(Wait::Phase phase)
{
    // The count is taken beforehand, so tasks started during this pass are first considered in a
    // later one.
    for (std::size_t index = 0, count = running.size(); index < count; ++index)
        if (RunningTask& entry = *running[index]; entry.IsAlive() && IsDue(entry, phase))
            Continue(entry);
}

/// The entries leave the list before they are destroyed, because a task's locals may start or stop other tasks.
void Tasks::ReleaseFinished()
{
    std::vector<std::unique_ptr<RunningTask>> finished;
    for (auto& entry : running)
        if (!entry->IsAlive())
            finished.push_back(std::move(entry));
    // Moved-out entries are null and go here, before the finished ones are destroyed on return.
    std::erase(running, nullptr);
}

void Tasks::Clear()
{
    for (const auto& entry : running)
        entry->isStopped = true;
    ReleaseFinished();
}

} // namespace Engine
