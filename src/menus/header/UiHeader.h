#pragma once

#include "core/screens/GameState.h"
#include "core/values/Blenders.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "garage/fuel/FuelSystem.h"
#include "ui/localization/LocalText.h"

/// The one bar above every menu: the player's standing and balances, and the ways back, home and to the garage. It
/// slides in and out by itself to suit the current screen, and retries the upload of a profile that the server lacks.
class UiHeader final : public Base {
public:
    /// Creates the header when there is none.
    static void ShowMe();
    static void HideMe();
    /// For the time of a race.
    static void Destroy();

    // Screens may say what they expect, but only OnGameStateChanged decides.
    static void Show() {}
    static void Hide() {}

    static void GoToShop(int index);
    /// Suits the buttons and the bar's place to the current screen, whichever screen it is given.
    void OnGameStateChanged(Halvik::GameState* gamestate);

private:
    using LocalText = Halvik::Localization::LocalText;

    static constexpr float HiddenY = 200;

    void OnEnable() override;
    void OnDisable() override;
    Task Start() override;
    void Update() override;
    void BindButtons();
    void EnableButtons();
    void ShowCounters();
    void RetrySyncWhenDue();

    static inline Ref<UiHeader> instance;
    /// In server seconds. It counts from the first header, and outlasts it.
    static inline std::optional<std::int64_t> lastSyncTime;

    Ref<Image> leagueImage;
    Ref<LocalText> scoreLabel;
    // Each of these two lies inside the button that opens the shop.
    Ref<LocalText> gemLabel;
    Ref<LocalText> coinLabel;
    /// On the home screen it widens over the back button.
    Ref<RectTransform> statsButton;
    Ref<Button> backButton;
    Ref<Button> profileButton;
    Ref<Button> homeButton;
    Ref<Button> settingsButton;
    Ref<Button> garageButton;
    Ref<SceneObject> garageNotif;
    Ref<Label> garageRacerName;
    Ref<FuelSystem> fuelSystem;
    Ref<Graphic> syncIcon;

    Halvik::BlenderValue profileWidth{.speed = 15};
    Halvik::BlenderValue position{.speed = 5, .destination = HiddenY, .current = HiddenY - 1};
    float initProfileWidth = 0;
    float backButtonWidth = 0;
    /// Counts the refreshes; the sync icon follows every second one.
    int syncColor = 0;
    HALVIK_FIELDS(UiHeader, Base, leagueImage, scoreLabel, gemLabel, coinLabel, statsButton, backButton, profileButton,
                  homeButton, settingsButton, garageButton, garageNotif, garageRacerName, fuelSystem, syncIcon)
};
