#pragma once

#include "driver/GameDriver.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

/// A veteran's game at home, in which any logged error fails the test and links open nowhere.
class HubGame : public GameDriver {
public:
    explicit HubGame(const Options& options = {}) : GameDriver{options}
    {
        Device::SetLauncher([this](const std::vector<std::string>& command) {
            links.push_back(command.back());
            return true;
        });
    }

    ~HubGame() override
    {
        Device::SetLauncher({});
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    }

    bool CanTap(std::string_view path) const { return Find(path).GetComponent<Button>()->IsInteractable(); }

    /// Replaces what the field holds.
    void Enter(std::string_view path, const std::string& text)
    {
        Tap(path);
        Find(path).GetComponent<InputField>()->SetText("");
        Type(text);
    }

    static void ForgetHint(const std::string& id) { Preferences::Delete("Popup_Tutorial.Displayed." + id); }

    std::vector<std::string> links;
};
