#pragma once

#include "core/screens/GameState.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"

/// The player's settings and the links to the outside, in tabs. Every change is stored at once.
class State_Settings final : public Halvik::GameState {
public:
    static int LastSelectedSecionIndex();
    static void SetLastSelectedSecionIndex(int index);
    /// Drafts a mail to the support address, with what support needs to find the account.
    static void SendEmail();
    /// The same to that address; nothing for one of 4 characters or fewer.
    static void SendEmail(std::string_view address);

    /// Shows only that section, and remembers it for the next visit.
    void ActiveSection(int index);

private:
    Task Start() override;
    void BindTabs();
    void BindSwitches();
    void BindVolumes();
    void BindPopups();
    void BindLinks();
    void ShowSteering();

    /// A section for each tab, in the same order.
    std::vector<Ref<Toggle>> tabToggles;
    std::vector<Ref<SceneObject>> tabSections;
    Ref<Toggle> notifFullFuel;
    Ref<Toggle> notifFreePackage;
    Ref<Toggle> notifNewLeague;
    Ref<Toggle> notifLegendStore;
    Ref<Toggle> notifCommons;
    Ref<Slider> playMusic;
    Ref<Slider> playSfx;
    Ref<AudioSource> playSfxTest;
    Ref<Toggle> matchMakingWaitMoreToggle;
    Ref<Toggle> displayHudToggle;
    Ref<Image> steeringImage;
    Ref<Button> steeringButton;
    Ref<Button> languageButton;
    Ref<Button> telegramButton;
    Ref<Button> discordButton;
    Ref<Button> emailButton;
    Ref<Button> testGraphicButton;
    Ref<Button> surveyButton;
    Ref<Button> creditsButton;
    Ref<Button> licencesButton;
    HALVIK_FIELDS(State_Settings, GameState, tabToggles, tabSections, notifFullFuel, notifFreePackage, notifNewLeague,
                  notifLegendStore, notifCommons, playMusic, playSfx, playSfxTest, matchMakingWaitMoreToggle,
                  displayHudToggle, steeringImage, steeringButton, languageButton, telegramButton, discordButton,
                  emailButton, testGraphicButton, surveyButton, creditsButton, licencesButton)
};
