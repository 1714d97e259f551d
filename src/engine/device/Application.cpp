/*
 * Keeps the quit flag and the target frame rate in file-level variables, and builds each event on
 * the first call to its accessor.
 */
#include "engine/device/Application.h"

inline namespace Engine {
namespace Application {
namespace {

bool isQuitRequested = false;
int targetFrameRate = 60;

} // namespace

Event<bool>& OnPause()
{
    static Event<bool> event;
    return event;
}

Event<>& OnPausedTick()
{
    static Event<> event;
    return event;
}

Event<>& OnQuit()
{
    static Event<> event;
    return event;
}

void Quit()
{
    // Only raises a flag, which nothing here lowers again.
    isQuitRequested = true;
}

bool IsQuitRequested()
{
    return isQuitRequested;
}

int TargetFrameRate()
{
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}

} // namespace Application
} // namespace Engine
