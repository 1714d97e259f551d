/*
 * Runs queued callbacks from Update in the order of Add. The queue belongs to the file, while the
 * waiting time is counted in the component.
 */
#include "core/screens/PopupQueue.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/GameState.h"

#include <deque>

namespace Halvik {
namespace {

struct Command {
    float delay;
    Action func;
};

std::deque<Command> commands;

} // namespace

HALVIK_REGISTER(PopupQueue)

void PopupQueue::Add(float delay, Action func)
{
    commands.push_back({delay, std::move(func)});
}

void PopupQueue::Update()
{
    if (commands.empty() || GameManager::CurrentPopup())
        return;
    delayCounter += Time::Delta();
    if (commands.front().delay > NoDelay && delayCounter < commands.front().delay)
        return;

    // The counter restarts and the command leaves the queue before it runs, so a callback that
    // calls Add finds the queue settled.
    delayCounter = 0;
    const Action func = std::move(commands.front().func);
    commands.pop_front();
    CoreEx::SafeInvoke(func);
}

} // namespace Halvik
