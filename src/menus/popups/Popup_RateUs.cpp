/*
 * Decides when to ask for a rating, takes the stars and acts on them. Two stored numbers carry the
 * state between sessions: an enjoyment score, moved by SetPlayerInjoy, and the stars given.
 * CheckAndDisplay queues the popup once both and the race count allow it; sending keeps the stars,
 * which stops further asking, while going back clears them.
 */
#include "menus/popups/Popup_RateUs.h"

#include "core/helpers/ButtonEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "core/storage/PrefsEx.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "services/sharing/SocialAndSharing.h"
#include "ui/console/ConsoleCommands.h"
#include "ui/popups/Popup_Confirm.h"

namespace PrefsEx = Halvik::PrefsEx;

HALVIK_REGISTER(Popup_RateUs)
HALVIK_CONSOLE_COMMAND(Popup_RateUs::Test, "test", "rateus")

namespace {

constexpr std::string_view EnjoymentKey = "Popup_RateUs.PlayerInjoyed";
constexpr std::string_view RatingKey = "Popup_RateUs.RateUsValue";
constexpr int FewestRaces = 15;
constexpr int EnoughEnjoyment = 30;
constexpr int BestRating = 5;
constexpr int StoreQuestion = 111118;
constexpr int ThanksMessage = 111119;

} // namespace

int Popup_RateUs::PlayerInjoyed()
{
    return PrefsEx::GetInt(EnjoymentKey);
}

void Popup_RateUs::SetPlayerInjoyed(int value)
{
    PrefsEx::SetInt(EnjoymentKey, value);
}

int Popup_RateUs::RateUsValue()
{
    return PrefsEx::GetInt(RatingKey);
}

void Popup_RateUs::SetRateUsValue(int value)
{
    PrefsEx::SetInt(RatingKey, value);
}

void Popup_RateUs::SetPlayerInjoy(bool playerInjoyed, int step)
{
    // With a step of 3, a good moment takes 10 to 13 and a bad one takes it to 9. There is no
    // lower bound, so the score can fall below 0.
    SetPlayerInjoyed(PlayerInjoyed() + (playerInjoyed ? step : -1));
}

void Popup_RateUs::CheckAndDisplay()
{
    if (Profile::TotalRaces() >= FewestRaces && RateUsValue() == 0 && PlayerInjoyed() >= EnoughEnjoyment)
        Halvik::PopupQueue::Add(0, [] { gameManager()->OpenPopup<Popup_RateUs>(); });
}

void Popup_RateUs::Test()
{
    SetRateUsValue(0);
    SetPlayerInjoyed(EnoughEnjoyment);
    CheckAndDisplay();
}

void Popup_RateUs::Back()
{
    GameState::Back();
    // Halving delays the next request: from 30 the score drops to 15 and has to climb back to 30.
    SetPlayerInjoyed(PlayerInjoyed() / 2);
    // Tapping a star has already stored a rating, and any value but 0 would keep CheckAndDisplay
    // from asking again.
    SetRateUsValue(0);
}

Task Popup_RateUs::Start()
{
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index]->onClick.Add(*this, [this, index] { OnStarButton(index); });
    OnStarButton(0);

    // Has to follow the call above, which lights the first star but also enables sending. This way
    // the player must tap a star before sending.
    ButtonEx::SetInteractable(sendButton, false);
    sendButton->onClick.Add(*this, [this] { OnSendButton(); });
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_RateUs::OnStarButton(int index)
{
    // Stored at once, not on sending; OnSendButton reads it from there.
    SetRateUsValue(index + 1);
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->Owner().Child(0).SetActive(star <= index);
    ButtonEx::SetInteractable(sendButton, true);
}

void Popup_RateUs::OnSendButton()
{
    // The base version is called on purpose: this class's own Back would reset the rating to 0,
    // and five stars would then get the plain thanks.
    GameState::Back();
    Popup_Confirm& answer = *gameManager()->OpenPopup<Popup_Confirm>();
    if (RateUsValue() < BestRating) {
        answer.Setup(ThanksMessage, false, true, {});
        return;
    }
    answer.Setup(StoreQuestion, true, true, [](bool isOk) {
        if (isOk)
            Halvik::SocialAndSharing::RateUs(GlobalConfig::RemoteConfig().socials.StoreUrl());
    });
}
