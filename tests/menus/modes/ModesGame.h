#pragma once

#include "data/profile/Profile.h"
#include "driver/RaceDriver.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/home/State_Home.h"
#include "race/start/State_GoToRace.h"
#include "services/ads/AdLogic.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

#include <gmock/gmock.h>

/// A veteran at home, with a full tank and no interstitials. Any logged error fails the test.
class ModesGame : public testing::Test {
protected:
    ModesGame()
    {
        AdLogic::SetTurnOffInterstitial(true);
        FuelSystem::Compute(FuelSystem::FullTank);
    }
    ~ModesGame() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

    /// Throws when the button does not lead to that screen.
    template <class Screen>
    Ref<Screen> TapTo(std::string_view button)
    {
        return game.TapInto<Screen>(button, 120);
    }

    template <class Screen>
    void BackTo()
    {
        game.Press(Key::Escape);
        game.WaitFor<Screen>();
    }

    /// A message is on top, and no please-wait overlay is left under it.
    void ExpectMessage(const std::string& text) const
    {
        EXPECT_EQ(game.TextOf("Popup_Confirm/Message"), text);
        EXPECT_FALSE(Popup_Loading::IsOpen());
    }

    static std::string Words(const auto& key) { return Halvik::Localization::LocalKit::Get(key); }
    bool Shows(std::string_view path) const { return game.TryFind(path) != nullptr; }

    RaceDriver game;
};
