/*
 * Sells upgrade levels for the four stats of the car on the stage. Start reads the car and its
 * profile once and draws everything; a tap on a tile goes to OnSelectItem, which stores
 * selectedType and redraws through DisplayAll. A purchase runs from OnBuyButtonClick through the
 * payment to OnLevelPaid, which raises the level in the profile and selects the same stat again to
 * refresh the numbers. SelectedLevel, SelectedPrice and SelectedPowerGain need a selectedType
 * other than Null.
 */
#include "garage/upgrade/State_Upgrade.h"

#include "app/Game.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/ImageEx.h"
#include "core/helpers/TransformEx.h"
#include "data/config/GlobalFactory.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "engine/base/Random.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/showroom/ShownRacer.h"
#include "menus/hints/Popup_Tutorial.h"
#include "services/analytics/GlobalAnalytics.h"
#include "ui/widgets/UiButtonToggleGroup.h"

using UpgradeType = State_Upgrade::UpgradeType;

HALVIK_REGISTER(State_Upgrade)

namespace {

constexpr float WheelsAngle = -30;
constexpr int TileGroup = 0;
constexpr float BackSoundVolume = 0.5f;
constexpr float UpgradeSoundVolume = 0.75f;
constexpr float HighestUpgradePitch = 1.5f;
/// So that a double tap does not buy the next level too, at a price that nobody has read.
constexpr float SecondsBetweenPurchases = 0.4f;
/// A stat that was never upgraded still has a column.
constexpr float ShortestColumn = 0.5f;
// Indexed by UpgradeType, in the same order as RacerStat::All.
constexpr std::array Hints{"upgrade_speed", "upgrade_nitro", "upgrade_steering", "upgrade_body"};

// The enum's value is the index, so its order must match the table. An index outside the four
// makes at() throw, which is why callers rule out Null first.
const RacerStat& StatOf(UpgradeType type)
{
    return RacerStat::All.at(static_cast<std::size_t>(type));
}

} // namespace

void State_Upgrade::OnSelectItem(UpgradeType type)
{
    // Taps on a locked car's tiles do nothing, so no purchase can start from them.
    if (!IsUnlocked())
        return;
    selectedType = type;
    if (type != UpgradeType::Null)
        Popup_Tutorial::Display(Hints.at(static_cast<std::size_t>(type)), true);
    DisplayAll();
}

void State_Upgrade::OnBuyButtonClick()
{
    // The highest level is checked here as well as in DisplayWindow, which merely hides the
    // button.
    if (selectedType == UpgradeType::Null || SelectedLevel() >= config->MaxUpgradeLevel())
        return;
    // The level is not raised here but in OnLevelPaid, once this calls back.
    Halvik::Game::InitializeLevel(GlobalAnalytics::upgrade, GlobalAnalytics::Convert(selectedType), SelectedPrice(),
                                  [this](const auto&) { OnLevelPaid(); });
}

void State_Upgrade::Back()
{
    AudioManager::PlaySound(GlobalFactory::Sounds().backButton, 1, BackSoundVolume);
    // With the upgrade window open, going back closes just that; the screen itself is left when no
    // window is open.
    if (upgradeWindow.showhide->Visible())
        HideWindow();
    else
        GameState::Back();
}

Task State_Upgrade::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Workshop);
    UiShowHide::ShowAll(this);
    GlobalAnalytics::FTUE("upgrade:open");
    // Other steps are left alone, so that opening the screen out of turn does not skip a part of
    // the tutorial.
    if (Profile::Tutorials() == Extensions::GetTutorialValue(PlayerJourney::home_upgrade))
        Profile::SetTutorials(Profile::Tutorials() + 1);
    Popup_Tutorial::Display("upgrade_open", true);

    // Both must be set before DisplayAll, which draws from them. racerprofile is null for a car
    // that is not owned.
    config = ShownRacer::Config();
    racerprofile = ShownRacer::Owned();
    const Vec2 iconSize = racerIcon->AsRect()->Size();
    racerIcon->sprite =
        GarageRacerImager::GetImageTransparent(config->Id(), ShownRacer::Look(), iconSize.x, iconSize.y);
    racerName->text = config->Name();

    // The type is captured by value, so each button keeps the one of its own tile.
    for (const UpgradableMenu& menu : upgradeMenus)
        menu.button->onClick.Add(*this, [this, type = menu.type] { OnSelectItem(type); });
    upgradeWindow.buyButton->onClick.Add(*this, [this] { OnBuyButtonClick(); });
    DisplayAll();
    GarageRacer::SetRacerWheelsAngle(WheelsAngle);
    return {};
}

bool State_Upgrade::IsUnlocked() const
{
    // The profile is required too, because OnLevelPaid writes through it.
    return racerprofile && Profile::Racers::IsUnlocked(config->Id());
}

int State_Upgrade::SelectedLevel() const
{
    return StatOf(selectedType).Level(Levels());
}

int State_Upgrade::SelectedPrice() const
{
    // Prices are asked for by the level to be reached: at level 3 this is the price of level 4.
    return StatOf(selectedType).Price(*config, SelectedLevel() + 1);
}

int State_Upgrade::SelectedPowerGain() const
{
    // A copy, so the trial level below does not touch the profile. The gain is the power with one
    // more level minus the present power.
    RacerLevelData raised = Levels();
    StatOf(selectedType).SetLevel(raised, SelectedLevel() + 1);
    return config->ComputePower(raised) - CurrPower();
}

void State_Upgrade::DisplayAll()
{
    // All tiles are redrawn, since a new selection must also take the plus away from the previous
    // one.
    for (const UpgradableMenu& menu : upgradeMenus)
        DisplayMenu(menu, menu.type == selectedType);

    const bool hasSelection = selectedType != UpgradeType::Null;
    if (hasSelection)
        DisplayWindow();
    else
        HideWindow();

    const int powerGain = hasSelection ? SelectedPowerGain() : 0;
    racerPower->SetFormatedText(CurrPower(), config->MaxPower());
    racerPowerPlus->SetFormatedText(powerGain);
    racerPowerPlus->SetVisible(powerGain > 0);
}

void State_Upgrade::DisplayMenu(const UpgradableMenu& menu, bool showPlus) const
{
    const RacerStat& stat = StatOf(menu.type);
    const int level = stat.Level(Levels());
    // The difference of the rounded values, so that it agrees with the numbers on screen: from
    // 41.6 to 43.2 the tile goes from 41 to 43 and promises 2. From 41.1 to 41.9 the gain is 0,
    // and both the plus and the arrows stay hidden.
    const int gain = stat.Value(*config, level + 1) - stat.Value(*config, level);
    // Levels are stored from 0 but shown from 1.
    menu.level->SetFormatedText(level + 1);
    menu.value->SetFormatedText(stat.Value(*config, level));
    menu.plus->SetFormatedText(gain);
    menu.plus->SetVisible(showPlus && gain > 0);
    menu.arrows->SetActive(IsUnlocked() && gain > 0);
    // Both sides are raised by 1 to match the shown level: with a maximum of 10, level 0 fills 1
    // of 11 and level 10 fills all 11.
    ImageEx::SetFillAmount(menu.levelBar, level + 1, config->MaxUpgradeLevel() + 1);
}

void State_Upgrade::DisplayWindow() const
{
    const int level = SelectedLevel();
    const bool canImprove = level < config->MaxUpgradeLevel();
    upgradeWindow.showhide->Show();
    // The enum's value picks the child, so the titles must lie under titlesParent in the order of
    // UpgradeType.
    TransformEx::SetActiveChild(upgradeWindow.titlesParent, static_cast<int>(selectedType));
    upgradeWindow.level->SetFormatedText(level + 1);
    upgradeWindow.buyButton->SetActive(canImprove);
    upgradeWindow.maxedNote->SetActive(!canImprove);
    // The shown number of the level on sale: a stored 3 reads as 4, and the next one as 5.
    upgradeWindow.priceTitle->SetFormatedText(level + 2);
    upgradeWindow.priceLabel->SetFormatedText(SelectedPrice());
    DisplayChart();
}

void State_Upgrade::DisplayChart() const
{
    UiUpgradeWndowChart& chart = *upgradeWindow.chart;
    const RacerLevelData levels = Levels();
    // The columns run from body to speed, the reverse of RacerStat::All.
    const Vec4 columns(levels.Body(), levels.Steering(), levels.Nitro(), levels.Speed());
    // With a maximum of 10, level 4 gives a height of 0.4, and level 0 is lifted to 0.5 and gives
    // 0.05.
    chart.levels = glm::max(columns, ShortestColumn) / static_cast<float>(config->MaxUpgradeLevel());
    // Turns the type into the index of its column in that reversed order: body gives 0, the first,
    // and speed the last.
    chart.selectedType = static_cast<int>(UpgradeType::Body) - static_cast<int>(selectedType);
    chart.maxPower = static_cast<float>(config->MaxPower());
    chart.currentPower = static_cast<float>(CurrPower());
}

void State_Upgrade::HideWindow() const
{
    upgradeWindow.showhide->Hide();
    // Takes the selection off the tiles too, so that none looks chosen without its window.
    UiButtonToggleGroup::SetSelected(nullptr, TileGroup);
}

void State_Upgrade::OnLevelPaid()
{
    // Level() gives access to the profile's own levels here, so this is the actual upgrade, unlike
    // the copy in SelectedPowerGain.
    StatOf(selectedType).SetLevel(racerprofile->Level(), SelectedLevel() + 1);
    // Selecting the same stat again redraws the tiles, the window and the power. It has to follow
    // the new level, or the old numbers would stay.
    OnSelectItem(selectedType);

    upgradeWindow.buyButton->interactable = false;
    DelayCall(SecondsBetweenPurchases, [this] { upgradeWindow.buyButton->interactable = true; });
    for (const UpgradableMenu& menu : upgradeMenus)
        if (menu.type == selectedType)
            menu.celebration->Play();
    // The pitch varies between 1 and 1.5, so that upgrades in a row do not all sound the same.
    AudioManager::PlaySound(GlobalFactory::Sounds().upgrade, Random::Shared().Float(1, HighestUpgradePitch),
                            UpgradeSoundVolume);
    // Raised last, when the profile already holds the new level for whoever listens.
    Halvik::Game::Events::CallRacerUpgraded();
}
