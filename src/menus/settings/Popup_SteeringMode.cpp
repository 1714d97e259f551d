/*
 * Offers three ways to steer, stores the chosen one and then closes. Both a choice and a plain
 * Back pass through the same Back, which hands control to the action given in Setup.
 */
#include "menus/settings/Popup_SteeringMode.h"

#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "menus/settings/GameSettings.h"
#include "race/RaceInfo.h"

HALVIK_REGISTER(Popup_SteeringMode)

Popup_SteeringMode& Popup_SteeringMode::Setup(Action onClose)
{
    onCloseFunc = std::move(onClose);
    return *this;
}

void Popup_SteeringMode::Back()
{
    GameState::Back();
    // The member is emptied before the action runs, so a repeated Back cannot run it twice.
    if (const Action onClose = std::exchange(onCloseFunc, nullptr))
        onClose();
}

Task Popup_SteeringMode::Start()
{
    const auto offer = [this](Button& button, RaceInfo::SteeringMode mode) {
        if (mode == GameSettings::SteeringMode())
            TransformEx::SetAnchordPositionX(selected, button.AsRect()->AnchoredPosition().x);
        // Both the preference and the live race specs are written before Back, because the closing
        // action may read the new mode.
        button.onClick.Add(*this, [this, mode] {
            GameSettings::SetSteeringMode(mode);
            RaceInfo::specs.steering = mode;
            Back();
        });
    };
    offer(*defaultModeButton, RaceInfo::SteeringMode::Normal);
    offer(*runnerModeButton, RaceInfo::SteeringMode::Easy);
    // Every machine can tilt: the engine leans it with the steering keys.
    offer(*tiltModeButton, RaceInfo::SteeringMode::Tilt);
    UiShowHide::ShowAll(this);
    return {};
}
