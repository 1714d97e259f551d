/*
 * Gives screens and widgets access to the game manager and the parent rectangle, and runs delayed
 * calls as tasks.
 */
#include "core/screens/Base.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"

namespace {

// Takes the callback by value, because the coroutine outlives the call that started it.
Task CallAfter(float seconds, Action callback)
{
    co_await Seconds(seconds);
    callback();
}

} // namespace

Ref<Halvik::GameManager> Base::gameManager()
{
    return Halvik::GameManager::Instance();
}

Ref<RectTransform> Base::parentRectTransform() const
{
    return TransformEx::AsRectTransform(Owner().Parent());
}

void Base::DelayCall(float seconds, Action callback)
{
    if (!callback)
        return;
    if (seconds > NoDelay)
        StartTask(CallAfter(seconds, std::move(callback)));
    else
        callback();
}
