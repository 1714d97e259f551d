/*
 * Presents the car on the stage and leads on to selection, upgrades, looks and drivers. Start
 * wires the buttons and calls UpdateVisuals, which chooses between the footer with the social
 * counts and the locked bar. The counts live in file-level variables that outlast a single screen,
 * and a new request waits until the last one is over a minute old. TakeScreenshot runs as a task
 * of its own, which hides the controls for the shot and brings them back before sharing.
 */
#include "garage/showroom/State_Garage.h"

#include "BuildSettings.h"
#include "app/Game.h"
#include "core/audio/AudioManager.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/server/Online.h"
#include "engine/Screenshot.h"
#include "engine/device/Folders.h"
#include "garage/custom/State_Custome.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/drivers/State_Drivers.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/showroom/ShownRacer.h"
#include "garage/upgrade/State_Upgrade.h"
#include "menus/header/UiHeader.h"
#include "menus/hints/Popup_Tutorial.h"
#include "services/analytics/GlobalAnalytics.h"
#include "services/sharing/SocialAndSharing.h"

using Halvik::Online::Social::AssetData;

HALVIK_REGISTER(State_Garage)

namespace {

constexpr float WheelsAngle = 30;
constexpr float BackSoundVolume = 0.5f;
constexpr float SocialRefreshSeconds = 60;
constexpr int ScreenshotScale = 3;
constexpr float SecondsBeforeShot = 1;
constexpr float SecondsAfterShot = 2;

// The last counts fetched serve every garage screen.
float lastSocialGet = -9999;
std::vector<AssetData> socialAssets;

// The tutorial is a single stored step. The garage hint moves it on by 1 at once, while the
// upgrade hint leaves that to State_Upgrade::Start, so it is asked for on every visit until the
// player has opened that screen.
void DisplayJourneyHint()
{
    const int step = Profile::Tutorials();
    if (step == Extensions::GetTutorialValue(PlayerJourney::home_garage)) {
        Profile::SetTutorials(step + 1);
        Popup_Tutorial::Display("garage_open", true);
    } else if (step == Extensions::GetTutorialValue(PlayerJourney::home_upgrade)) {
        Popup_Tutorial::Display("garage_upgrade", true);
    }
}

/// Named by the time, in tenths of a microsecond since the year 1.
std::string NewScreenshotFile()
{
    return fmt::format("{}/racer_{}.png", Folders::Current().cache, Time::TicksSinceYearOne(Time::UtcMilliseconds()));
}

} // namespace

Task State_Garage::Start()
{
    UiHeader::Hide();
    GarageCamera::SetCameraId(GarageCamera::Orbit);
    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("garage:open");
    DisplayJourneyHint();
    BindButtons();
    galleryNotif->SetActive(Profile::Racers::IsUnlockingExist());
    driversNotif->SetActive(DriversLogic::IsNotified());
    UpdateVisuals();
    return {};
}

void State_Garage::OnDisable()
{
    // A closed screen lingers, and by now a newer one may be showing another locked car.
    if (!Halvik::Game::IsQuiting && !Halvik::GameManager::IsCurrent<State_Garage>())
        GarageRacer::LoadRacer(Profile::Racers::GetCurrentProfile()->Id());
}

void State_Garage::BindButtons()
{
    // The handlers up to the back button capture nothing. The one for the screenshot holds this,
    // and therefore names the screen as its owner.
    selectButton->onClick.Add([] { gameManager()->OpenState<State_SelectRacer>(); });
    upgradeButton->onClick.Add([] { gameManager()->OpenState<State_Upgrade>(); });
    customButton->onClick.Add([] { gameManager()->OpenState<State_Custome>(); });
    driversButton->onClick.Add([] { gameManager()->OpenState<State_Drivers>(); });
    backButton->onClick.Add([] { AudioManager::PlaySound(GlobalFactory::Sounds().backButton, 1, BackSoundVolume); });
    screenshotButton->onClick.Add(*this, [this] { StartTask(TakeScreenshot()); });
}

void State_Garage::UpdateVisuals()
{
    topPanel->Show();
    GarageRacer::SetRacerWheelsAngle(WheelsAngle);

    isCarUnlocked = Profile::Racers::IsUnlocked(ShownRacer::Config()->Id());
    footerPanel->SetVisible(isCarUnlocked);
    // Hidden first: for a locked car it stays so, and for an unlocked one until RefreshSocialPanel
    // has counts to show.
    socialPanel.showhide->Hide();
    if (isCarUnlocked) {
        lockedBar->Hide();
        RefreshSocialPanel();
    } else {
        lockedBar->Show();
    }
}

void State_Garage::RefreshSocialPanel()
{
    // lastSocialGet starts at −9999, so the first visit fetches: at a time of 5 the difference is
    // 10004, far above 60.
    if (Time::Unscaled() - lastSocialGet <= SocialRefreshSeconds) {
        ShowSocialPanel();
        return;
    }
    // Noted before the answer arrives, so that a screen opened meanwhile does not ask again. A
    // failed request also counts, and the next one waits its full minute.
    lastSocialGet = Time::Unscaled();
    Halvik::Online::Social::GetPrivate([screen = Ref<State_Garage>{this}](bool ok, const auto& assets) {
        if (ok)
            socialAssets = assets;
        // The counts above are stored even if this screen has closed; only the panel needs it
        // alive and current. After a failure the panel still appears, with whatever was fetched
        // earlier.
        if (screen && screen == Halvik::GameManager::CurrentState())
            screen->ShowSocialPanel();
    });
}

void State_Garage::ShowSocialPanel()
{
    // A car without an entry gets a default AssetData, so that the labels do not keep another
    // car's counts.
    const auto found = std::ranges::find(socialAssets, ShownRacer::Config()->Id(), &AssetData::asset_id);
    const AssetData counts = found == socialAssets.end() ? AssetData{} : *found;
    socialPanel.viewCountLabel->SetFormatedText(counts.views);
    socialPanel.likesCountLabel->SetFormatedText(counts.likes);
    socialPanel.showhide->Show();
}

// The footer returns only for an unlocked car, since lockedBar takes its place otherwise.
// UpdateVisuals must have set isCarUnlocked before this is called.
void State_Garage::SetControlsVisible(bool value)
{
    screenshotButton->GetComponent<UiShowHide>()->SetVisible(value);
    backButton->GetComponent<UiShowHide>()->SetVisible(value);
    footerPanel->SetVisible(value && isCarUnlocked);
}

// Spread over many frames: the controls stay away for at least 3 seconds, 1 before the shot and 2
// after it.
Task State_Garage::TakeScreenshot()
{
    // Taken once and kept, because the shot and the sharing must use the same path, and a later
    // call would put another time in the name.
    const std::string file = NewScreenshotFile();
    SetControlsVisible(false);
    // Gives the controls time to disappear before the picture is taken.
    co_await Seconds(SecondsBeforeShot);
    co_await EndOfFrame();
    const Screenshot shot{file, ScreenshotScale};
    // Played only after the shot has been requested, or the animation could end up in the picture.
    shutter->Play();
    co_await Seconds(SecondsAfterShot);
    SetControlsVisible(true);

    // Saving may take longer than the 2 seconds above, and sharing needs the finished file. The
    // reference stays valid during the wait, as shot lives in the coroutine's frame.
    co_await Until([&shot] { return shot.IsDone(); });
    if (shot.IsSaved())
        Halvik::SocialAndSharing::ShareTextAndImageFile(GlobalConfig::RemoteConfig().socials.store_google,
                                                        std::string{BuildSettings::ProductName}, file);
}
