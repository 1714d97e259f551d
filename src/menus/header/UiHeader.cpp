/*
 * Keeps one header object alive across the menus and fits it to the screen on show. Opening a
 * screen or going back calls OnGameStateChanged, which sets the buttons and the targets that
 * Update then eases towards. Separately, the loop in Start polls the balances and the sync state
 * twice a second. The static instance is made on demand by ShowMe and cleared by Destroy, while
 * the time of the last sync attempt is kept between headers.
 */
#include "menus/header/UiHeader.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/ButtonEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"
#include "data/account/Account.h"
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "garage/custom/State_Custome.h"
#include "garage/drivers/DriversLogic.h"
#include "garage/scene/GarageRacer.h"
#include "garage/selection/State_SelectRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/shop/ShopLogic.h"
#include "garage/shop/State_Shop.h"
#include "garage/showroom/State_Garage.h"
#include "garage/upgrade/State_Upgrade.h"
#include "menus/home/State_Home.h"
#include "menus/leaderboards/State_OtherUserAccount.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/State_Settings.h"
#include "race/start/State_GoToRace.h"

using Halvik::GameManager;

HALVIK_REGISTER(UiHeader)

namespace {

constexpr float RefreshSeconds = 0.5f;
constexpr int SyncRetrySeconds = 300;
constexpr float BackSoundVolume = 0.5f;
constexpr Color SyncedColor{0, 1, 0};
constexpr Color UnsyncedColor{1, 0, 0};
constexpr char NoRacerName[] = "___________________";

bool IsOnShop()
{
    return GameManager::IsCurrent<State_Shop>();
}

bool IsInGarage()
{
    return GameManager::IsCurrent<State_Garage, State_SelectRacer, State_Upgrade, State_Custome>();
}

bool IsScreenWithoutHeader()
{
    return GameManager::IsCurrent<State_UnlockRacer, State_Garage, State_GoToRace, State_OtherUserAccount>();
}

} // namespace

void UiHeader::ShowMe()
{
    if (!instance) {
        const GameManager& manager = *gameManager();
        instance = Instantiate(*Resources::LoadTemplate<UiHeader>(manager.templatePath + "UiHeader"),
                               &manager.canvas->Owner());
        // A popup that is open already must still cover it.
        if (const auto state = GameManager::CurrentState(); state && GameManager::CurrentPopup())
            instance->Owner().SetSiblingIndex(state->Owner().SiblingIndex() + 1);
    }
    // Applies to a new header and an existing one alike: only the target changes, and Update does
    // the sliding.
    instance->position.destination = 0;
}

// The object stays in the scene, so ShowMe can bring the same one back.
void UiHeader::HideMe()
{
    if (instance)
        instance->position.destination = HiddenY;
}

void UiHeader::Destroy()
{
    // The instance is emptied before the object goes, so a later ShowMe builds a new header.
    if (const Ref<UiHeader> header = std::exchange(instance, nullptr))
        TransformEx::DestroyNow(header);
}

// The index has no effect: the shop opens at 0, and a call made on the shop screen does nothing.
void UiHeader::GoToShop(int /*index*/)
{
    if (!IsOnShop())
        ShopLogic::OpenStateShop(0);
}

// Asks GameManager for the screen instead of using the argument, which is why Start can pass null.
void UiHeader::OnGameStateChanged(Halvik::GameState* /*gamestate*/)
{
    if (!GameManager::CurrentState())
        return;

    const bool isHome = GameManager::IsCurrent<State_Home>();
    settingsButton->SetActive(isHome);
    homeButton->SetActive(!isHome);
    EnableButtons();
    // With a starting width of 200 and a back button of 80, the target is 280 on the home screen
    // and 200 elsewhere.
    profileWidth.destination = initProfileWidth + (isHome ? backButtonWidth : 0);
    // Placed after its siblings to lie above the screen, except under an open popup, which must
    // keep covering it.
    if (!GameManager::CurrentPopup())
        Owner().SetSiblingIndex(Owner().Parent()->ChildCount());

    const Ref<RacerConfig> racer = RacerFactory::Racer::GetConfig(Profile::Racers::CurrentId());
    garageRacerName->text = racer ? racer->Name() : NoRacerName;

    if (IsScreenWithoutHeader())
        HideMe();
    else
        ShowMe();
}

void UiHeader::OnEnable()
{
    for (auto* event : {&GameManager::OnOpenState, &GameManager::OnBackButton})
        event->Add(*this, [this](Halvik::GameState* state) { OnGameStateChanged(state); });
}

// Undoes both subscriptions of OnEnable, so enabling the header again does not double them.
void UiHeader::OnDisable()
{
    GameManager::OnOpenState.Remove(*this);
    GameManager::OnBackButton.Remove(*this);
}

Task UiHeader::Start()
{
    // Both widths must be measured before OnGameStateChanged, which computes its target from them.
    initProfileWidth = statsButton->Width();
    backButtonWidth = backButton->AsRect()->Width();
    profileWidth.Setup(initProfileWidth);
    OnGameStateChanged(nullptr);
    BindButtons();

    for (;;) {
        ShowCounters();
        // The count starts at 0, so the icon is first coloured on the second pass, then about once
        // a second.
        if (++syncColor % 2 == 0)
            syncIcon->color = Account::Synced() ? SyncedColor : UnsyncedColor;
        RetrySyncWhenDue();
        co_await Seconds(RefreshSeconds);
    }
}

void UiHeader::Update()
{
    // The layout is written only when the blender answers true, not on every frame.
    if (profileWidth.Update(Time::Delta()))
        TransformEx::SetAnchordWidth(statsButton, profileWidth.current);
    if (position.Update(Time::Delta()))
        TransformEx::SetAnchordPositionY(this, position.current);
}

void UiHeader::BindButtons()
{
    backButton->onClick.Add([] {
        GameManager::CurrentState()->Back();
        AudioManager::PlaySound(GlobalFactory::Sounds().backButton, 1, BackSoundVolume);
    });
    profileButton->onClick.Add([] { gameManager()->OpenState<State_Profile>(); });
    homeButton->onClick.Add([] { gameManager()->OpenState<State_Home>(true); });
    settingsButton->onClick.Add([] { gameManager()->OpenState<State_Settings>(); });
    for (const LocalText* counter : {gemLabel.Get(), coinLabel.Get()})
        counter->GetComponentInParent<Button>()->onClick.Add([] { GoToShop(0); });
    garageButton->onClick.Add([] {
        // Loads the racer in use before the garage opens, as another one may have been on show.
        GarageRacer::LoadRacer(Profile::Racers::CurrentId());
        gameManager()->OpenState<State_Garage>();
    });
}

// Until the first tutorial is counted, all of these stay off. After that, a button is off only on
// the screens it leads to, so a screen cannot be opened on top of itself.
void UiHeader::EnableButtons()
{
    const bool isOpen = Profile::Tutorials() > 0;
    ButtonEx::SetInteractable(settingsButton, isOpen);
    ButtonEx::SetInteractable(profileButton, isOpen && !GameManager::IsCurrent<State_Profile>());
    ButtonEx::SetInteractable(garageButton, isOpen && !IsInGarage());

    const bool mayShop = isOpen && !IsOnShop();
    for (const LocalText* counter : {gemLabel.Get(), coinLabel.Get()})
        ButtonEx::SetInteractable(counter->GetComponentInParent<Button>(), mayShop);
    fuelSystem->SetInteractable(mayShop);
}

// Reads everything afresh on each pass, so a changed balance shows within about half a second
// without an event.
void UiHeader::ShowCounters()
{
    leagueImage->sprite = GlobalFactory::League::GetSmallIcon(Profile::League());
    gemLabel->SetFormatedText(Profile::Gems());
    coinLabel->SetFormatedText(Profile::Coins());
    scoreLabel->SetFormatedText(Profile::Score());
    garageNotif->SetActive(Profile::Racers::IsUnlockingExist() || DriversLogic::IsNotified());
}

void UiHeader::RetrySyncWhenDue()
{
    const std::int64_t now = TimerManager::ServerSeconds();
    // The first call only starts the clock: begun at 1000, the wait still holds at 1300 and ends
    // at 1301.
    if (!lastSyncTime)
        lastSyncTime = now;
    if (now - *lastSyncTime <= SyncRetrySeconds)
        return;
    // Renewed before the check, so an account that is in sync, or an upload that fails, also waits
    // a full period.
    lastSyncTime = now;
    // The answer may arrive after Destroy has removed this header, hence the guard.
    if (!Account::Synced())
        Account::SyncWidthServer(true, Guarded(*this, [this](bool) { syncColor = 0; }));
}
