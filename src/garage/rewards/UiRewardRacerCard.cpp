/*
 * Sets up a won card and turns it over on a click or a direct call to OpenIt.
 */
#include "garage/rewards/UiRewardRacerCard.h"

#include "core/audio/AudioManager.h"
#include "data/config/GlobalFactory.h"
#include "menus/popups/Popup_RateUs.h"

HALVIK_REGISTER(UiRewardRacerCard)

UiRewardRacerCard& UiRewardRacerCard::Setup(int racerId, int count)
{
    constexpr int Enjoyment = 3;
    Popup_RateUs::SetPlayerInjoy(true, Enjoyment);
    face->Setup(racerId, count);
    openButton->onClick.Add(*this, [this] { OpenIt(); });
    return *this;
}

void UiRewardRacerCard::OpenIt()
{
    constexpr int TurnAnimation = 1;
    // The flag is set as it is tested, so a second call starts no other animation, timer or sound.
    if (std::exchange(isTurned, true))
        return;
    openButton->SetEnabled(false);
    // IsOpened stays false until the animation's length has passed.
    DelayCall(animator->PlayById(TurnAnimation)->Length(), [this] { isOpened = true; });
    AudioManager::PlaySound(GlobalFactory::Sounds().openedCard);
}
