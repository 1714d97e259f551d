#pragma once

#include "engine/canvas/Pointer.h"

inline namespace Engine {

/// The base of everything that the player operates. Touches land on its whole rectangle, with or without a graphic,
/// and it shows by itself that it is pressed or disabled.
class Control : public Component, public IPressHandler {
public:
    /// Its own switch, and those of the panel groups above it.
    bool IsInteractable() const;
    bool IsPressed() const;

    bool interactable = true;

private:
    HALVIK_FIELDS(Control, Component, interactable)
};

} // namespace Engine
