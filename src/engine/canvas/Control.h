#pragma once

#include "engine/canvas/Pointer.h"

inline namespace Engine {

/// The base of everything that the player operates. Touches land on its whole rectangle, with or without a graphic,
/// and it shows by itself that it is pressed or disabled.
class Control : public Component, public IPressHandler {
public:
    /// Its own switch, and those of the panel groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return !touchIds.empty(); }
    /// How far the pressed look shows: 1 while pressed, fading to 0 after the release.
    float Pressure() const;

    bool interactable = true;
    // These change only how the object and those below it are drawn, never a transform or a graphic's colour.
    float pressedScale = 1;
    Color pressedColor{0.8f, 0.8f, 0.8f};
    /// While the control's own switch is off its colours turn grey and are multiplied by this. White keeps them.
    Color disabledColor{0.62f, 0.66f, 0.76f, 0.7f};

protected:
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDisable() override;

private:
    std::vector<int> touchIds;
    float releaseTime = -1;
    HALVIK_FIELDS(Control, Component, interactable, pressedScale, pressedColor, disabledColor)
};

} // namespace Engine
