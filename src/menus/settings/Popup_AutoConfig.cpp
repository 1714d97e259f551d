/*
 * Shows the graphics tuner's progress and closes the popup when the tuner is done. Start waits on
 * FollowTuner, which polls the tuner's shared state.
 */
#include "menus/settings/Popup_AutoConfig.h"

#include "core/screens/UiShowHide.h"
#include "ui/effects/CameraFX.h"
#include "ui/effects/CameraFX_Optimizer.h"

using Halvik::Effects::CameraFX;
using Tuner = Halvik::Effects::CameraFX_Optimizer;

HALVIK_REGISTER(Popup_AutoConfig)

Task Popup_AutoConfig::FollowTuner(Ref<Label> label)
{
    constexpr float RefreshSeconds = 0.5f;
    // The flag is read only between waits, so the end is noticed up to one refresh late.
    while (Tuner::IsRunning) {
        label->text = fmt::format("Step:{} FPS:{} Resolution:{} Quality:{} Bloom:{}", Tuner::Step, Tuner::Fps,
                                  CameraFX::Resolution(), CameraFX::Quality(), CameraFX::Bloom() ? "True" : "False");
        co_await Seconds(RefreshSeconds);
    }
}

Task Popup_AutoConfig::Start()
{
    UiShowHide::ShowAll(this);
    co_await FollowTuner(infoLabel);
    // The class's own Back does nothing, so only the qualified call closes the popup.
    GameState::Back();
}
