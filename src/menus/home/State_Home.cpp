/*
 * Runs the home screen: it restores the map, binds each place to what it opens, and queues the
 * narrator's prompt for the current journey step. Start() does this in a fixed order, and
 * OnDestroy() stores the map's position for the next visit. A prompt passes through the popup
 * queue to a show-once hint, whose callback either moves the map to the new place, opens the
 * garage or starts the tutorial. Those follow-ups run long after CheckTutorial() has returned, so
 * they carry copies of what they need.
 */
#include "menus/home/State_Home.h"

#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "garage/boxes/State_LoadingBox.h"
#include "garage/market/State_BlackMarket.h"
#include "garage/missions/State_DailyMissions.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/shop/ShopLogic.h"
#include "garage/showroom/State_Garage.h"
#include "garage/vip/Popup_VipRoom.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/State_DailyRaces.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/modes/State_GameTutorial.h"
#include "menus/modes/State_StairyRaces.h"
#include "menus/popups/Popup_RateUs.h"
#include "menus/settings/Popup_Languages.h"
#include "menus/story/State_StoryChapter.h"
#include "services/analytics/GlobalAnalytics.h"
#include "ui/popups/Popup_Confirm.h"

HALVIK_REGISTER(State_Home)

namespace {

constexpr int QuitQuestion = 111063;

/// What the narrator says when a feature opens. The hint has the feature's name.
struct Prompt {
    PlayerJourney feature;
    /// It may run after the player has left the screen.
    Action followUp;
    float delay = 0.5f;
};

void Queue(const Prompt& prompt)
{
    // The prompt is captured by value because the array it comes from is local to CheckTutorial()
    // and is gone when the queue calls back.
    Halvik::PopupQueue::Add(prompt.delay, [prompt] {
        // The answer is ignored, so the follow-up runs on a refusal too. It does not run when this
        // hint was asked for before, since a show-once hint then skips its callback.
        Popup_Tutorial::Display(std::string{EnumName(prompt.feature)}, true, [followUp = prompt.followUp](bool) {
            if (followUp)
                followUp();
        });
    });
}

template <class State>
void Open()
{
    Base::gameManager()->OpenState<State>();
}

} // namespace

Vec2 State_Home::MapPosition() const
{
    // The keys begin with the object's name, so renaming the screen loses the stored position.
    return {Preferences::GetFloat(Name() + ".MapPosition.x"), Preferences::GetFloat(Name() + ".MapPosition.y")};
}

void State_Home::SetMapPosition(Vec2 value)
{
    Preferences::SetFloat(Name() + ".MapPosition.x", value.x);
    Preferences::SetFloat(Name() + ".MapPosition.y", value.y);
}

void State_Home::CheckTutorial(int playerJourney)
{
    using enum PlayerJourney;
    // These follow-ups use the screen's own fields but may be called once it has gone, hence the
    // guard around both.
    const auto focus = [this](const Ref<Button>& button) {
        return Guarded(*this, [this, button] { SetFocused(button); });
    };
    // Runs whatever is bound to the button at that later time. Start() calls BindButtons() only
    // after this prompt is queued.
    const auto openGarage = Guarded(*this, [this] { garageButton->onClick(); });

    // Of two features that open at the same step, the earlier one here is presented.
    const Prompt prompts[] = {
        {home_welcome, State_GameTutorial::StartTutorial, 0},
        {home_freedrive, focus(freeDriveButton)},
        {home_garage, focus(garageButton)},
        {home_league, focus(leagueButton)},
        {home_upgrade, openGarage},
        {home_custome, openGarage},
        {home_stairyraces, focus(stairyRaceButton)},
        {home_dailybox, focus(freeBoxesButton)},
        {home_continue, {}},
        {home_blackmarket, focus(blackMarketButton)},
        {home_friends, focus(friendsRoomButton)},
        {home_challenges, focus(dailyMissionsButton)},
        {home_dailyraces, focus(dailyRaceButton)},
        {home_story, focus(storyButton)},
        {home_drivers, openGarage},
    };
    for (const Prompt& prompt : prompts)
        if (Extensions::GetTutorialValue(prompt.feature) == playerJourney)
            return Queue(prompt);
}

void State_Home::SetFocused(const Button* focusButton)
{
    // Places are anchored at the map's centre, so the opposite offset centres one: a place at
    // (300, -120) puts the map at (-300, 120).
    if (focusButton)
        mapTransform->SetAnchoredPosition(-focusButton->AsRect()->AnchoredPosition());
}

void State_Home::Back()
{
    // The base Back() is not called, so the screen stays open under the question and a refusal
    // changes nothing.
    gameManager()->OpenPopup<Popup_Confirm>()->Setup(QuitQuestion, true, true, [](bool isOk) {
        if (isOk)
            Application::Quit();
    });
}

Task State_Home::Start()
{
    Owner().SetSiblingIndex(0);
    GarageCamera::SetCameraId(GarageCamera::Home);
    GarageRacer::LoadRacer(Profile::Racers::CurrentId());
    // Any focus comes from the hint's callback, after the player has finished with it, so the
    // position restored below does not override it.
    CheckTutorial(Profile::Tutorials());
    GlobalAnalytics::FTUE("home:open");
    mapTransform->SetAnchoredPosition(MapPosition());
    // Set only once the stored position is applied. Were it set earlier, OnDestroy() could replace
    // the stored position with one that the player did not choose.
    isMapPlaced = true;
    BindButtons();
    UiShowHide::ShowAll(this);
    Popup_RateUs::CheckAndDisplay();
    return {};
}

void State_Home::OnDestroy()
{
    if (isMapPlaced)
        SetMapPosition(mapTransform->AnchoredPosition());
}

/// The lock items start after the screen, and take these actions off the places that are still closed.
void State_Home::BindButtons()
{
    // None of these actions captures the screen, so they are added without an owner, unlike
    // handlers that use its fields.
    shopButton->onClick.Add([] { ShopLogic::OpenStateShop(0); });
    freeBoxesButton->onClick.Add(Open<State_LoadingBox>);
    garageButton->onClick.Add(Open<State_Garage>);
    tutorialButton->onClick.Add(Open<State_GameTutorial>);
    freeDriveButton->onClick.Add(Open<State_FreeDrive>);
    storyButton->onClick.Add(Open<State_StoryChapter>);
    leagueButton->onClick.Add(Open<State_LeagueStart>);
    dailyRaceButton->onClick.Add(Open<State_DailyRaces>);
    stairyRaceButton->onClick.Add(Open<State_StairyRaces>);
    blackMarketButton->onClick.Add(Open<State_BlackMarket>);
    dailyMissionsButton->onClick.Add(Open<State_DailyMissions>);
    friendsRoomButton->onClick.Add([] { gameManager()->OpenPopup<Popup_VipRoom>(); });
    languageButton->onClick.Add([] { gameManager()->OpenPopup<Popup_Languages>(); });
}
