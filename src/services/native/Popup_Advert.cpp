/*
 * Runs the card's countdown and delivers its one answer, whether time runs out, the player closes
 * it or it is destroyed.
 */
#include "services/native/Popup_Advert.h"

#include "core/screens/UiShowHide.h"

HALVIK_REGISTER(Popup_Advert)

Task Popup_Advert::Start()
{
    UiShowHide::ShowAll(Owner());
    closeButton->onClick.Add(*this, [this] { Back(); });

    // Counted in bounded frames, so that minimising the window does not skip the card.
    constexpr float LongestFrame = 0.25f;
    // An answer given meanwhile ends the count, so Setup must come before Start. With steps of at
    // most 0.25, 3 seconds take at least 12 frames.
    for (float shown = 0; shown < Duration && pendingAnswer; shown += std::min(Time::UnscaledDelta(), LongestFrame)) {
        progress->fillAmount = shown / Duration;
        co_await NextFrame();
    }
    Finish(true);
}

void Popup_Advert::Finish(bool earned)
{
    const bool wasOpen = gameManager()->ClosePopup(this);
    Answer(earned && wasOpen);
}

void Popup_Advert::Answer(bool earned)
{
    // Emptied before the call, so a later Finish or OnDestroy finds nothing to answer.
    if (const auto answer = std::exchange(pendingAnswer, {}))
        answer(earned);
}
