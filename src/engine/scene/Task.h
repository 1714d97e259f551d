#pragma once

#include "engine/base/Object.h"

#include <coroutine>
#include <exception>
#include <functional>

inline namespace Engine {

/// A routine that waits across frames. Calling a function that returns Task runs nothing yet: start it with
/// Component::StartTask or Tasks::Start, or `co_await` it from another task. Main thread only.
///
/// Take parameters by value, since a reference would dangle after the first wait. A function with nothing to wait for
/// may simply `return {};`.
class [[nodiscard]] Task {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept
            {
                return finished.promise().caller;
            }
        };

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Task() = default;
    Task(Task&& other) noexcept : handle{std::exchange(other.handle, nullptr)} {}

    ~Task()
    {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return !handle || handle.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const
    {
        handle.promise().caller = caller;
        return handle;
    }

    void await_resume() const
    {
        if (handle && handle.promise().exception)
            std::rethrow_exception(handle.promise().exception);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle{handle} {}

    std::coroutine_handle<promise_type> handle;
};

/// What a task waits for; made by the functions below.
struct [[nodiscard]] Wait {
    /// The point of the frame at which the task goes on.
    enum class Phase { Update, FixedUpdate, EndOfFrame };

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

    Phase phase = Phase::Update;
    double scaledDeadline = 0;
    double realDeadline = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame was drawn.
Wait EndOfFrame();
Wait NextFixedUpdate();
/// Both last at least until the next frame.
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float seconds);
/// Tested at once, then every frame.
Wait Until(std::function<bool()> condition);

/// Names a started task. The default names none.
enum class TaskId : std::uint64_t {};

namespace Tasks {

/// Runs the task up to its first wait. It ends with its owner; without one it outlives every object and scene.
/// An exception is logged and ends only this task.
TaskId Start(Task task, const Object* owner = nullptr);
TaskId Start(std::function<Task()> routine, const Object* owner = nullptr);
/// The lambda's task, keeping the captures alive for as long as it runs.
Task FromLambda(std::function<Task()> routine);

/// A task may stop itself: it runs on to its next wait.
void Stop(TaskId id);
void StopAll(const Object& owner);
bool IsRunning(TaskId id);

// For the frame loop.
void Resume(Wait::Phase phase);
void ReleaseFinished();
void Clear();

} // namespace Tasks
} // namespace Engine
