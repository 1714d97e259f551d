#pragma once

#include "core/screens/GameState.h"
#include "core/screens/UiShowHide.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Animation.h"
#include "garage/showroom/RacerStat.h"
#include "garage/upgrade/UiUpgradeWndowChart.h"

/// Sells the car on show one level after another of its four stats, for coins.
class State_Upgrade final : public Halvik::GameState {
public:
    using LocalText = Halvik::Localization::LocalText;

    /// In the order of RacerStat::All. The names are those that the analytics know.
    enum class UpgradeType { Speed, Nitors, Steering, Body, Null };

    /// The tile of one stat.
    struct UpgradableMenu {
        UpgradeType type = UpgradeType::Null;
        Ref<Button> button;
        Ref<LocalText> level;
        Ref<LocalText> value;
        Ref<LocalText> plus;
        /// Shown while the stat can still improve.
        Ref<SceneObject> arrows;
        Ref<Image> levelBar;
        /// Played when a level has been bought.
        Ref<Animation> celebration;
        HALVIK_RECORD(UpgradableMenu, type, button, level, value, plus, arrows, levelBar, celebration)
    };

    /// The offer for the selected stat.
    struct UpgradWindow {
        /// One child for each stat.
        Ref<SceneObject> titlesParent;
        Ref<LocalText> level;
        Ref<LocalText> priceTitle;
        Ref<LocalText> priceLabel;
        Ref<Button> buyButton;
        /// Stands in for the button at the top level.
        Ref<SceneObject> maxedNote;
        Ref<UiShowHide> showhide;
        Ref<UiUpgradeWndowChart> chart;
        HALVIK_RECORD(UpgradWindow, titlesParent, level, priceTitle, priceLabel, buyButton, maxedNote, showhide, chart)
    };

    /// Does nothing for a car that is locked.
    void OnSelectItem(UpgradeType type);
    void OnBuyButtonClick();
    /// Closes the window first.
    void Back() override;

private:
    Task Start() override;
    bool IsUnlocked() const;
    RacerLevelData Levels() const { return racerprofile ? racerprofile->Level() : RacerLevelData{}; }
    int CurrPower() const { return config->ComputePower(Levels()); }
    int SelectedLevel() const;
    int SelectedPrice() const;
    int SelectedPowerGain() const;

    void DisplayAll();
    void DisplayMenu(const UpgradableMenu& menu, bool showPlus) const;
    void DisplayWindow() const;
    void DisplayChart() const;
    void HideWindow() const;
    void OnLevelPaid();

    Ref<Image> racerIcon;
    Ref<Label> racerName;
    Ref<LocalText> racerPower;
    Ref<LocalText> racerPowerPlus;
    std::vector<UpgradableMenu> upgradeMenus;
    UpgradWindow upgradeWindow;
    Ref<RacerConfig> config;
    /// Null for a car that is not owned.
    Shared<RacerProfile> racerprofile;
    UpgradeType selectedType = UpgradeType::Null;
    HALVIK_FIELDS(State_Upgrade, GameState, racerIcon, racerName, racerPower, racerPowerPlus, upgradeMenus,
                  upgradeWindow)
};
