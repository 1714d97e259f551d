/*
 * Shows the counter pictures from 3 down to 0, then leaves the screen and calls the handler that
 * Setup stored.
 */
#include "race/playing/Popup_PlayingCountDown.h"

#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(Popup_PlayingCountDown)

Popup_PlayingCountDown& Popup_PlayingCountDown::Setup(Action onClose)
{
    onCloseFunc = std::move(onClose);
    return *this;
}

void Popup_PlayingCountDown::OnCreate()
{
    TransformEx::SetChilderenActive(counterPictures, false);
}

Task Popup_PlayingCountDown::Start()
{
    for (int count = 3; count >= 0; --count) {
        TransformEx::SetActiveChild(counterPictures, count);
        co_await Seconds(count > 0 ? 1 : 1.5f);
    }
    // Goes through the base class, since this class's own Back does nothing.
    GameState::Back();
    CoreEx::SafeInvoke(onCloseFunc);
}
