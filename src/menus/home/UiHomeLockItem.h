#pragma once

#include "data/config/PlayerJourney.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"

/// Keeps a place of the home map closed until the player's journey reaches it, and calls it new until its first click.
class UiHomeLockItem final : public Component {
public:
    std::string OpenedOnceString() const { return "HomeSectionOpenedOnce" + Name(); }
    bool IsOpenedOnce() const;
    void UpdateVisual();

private:
    Task Start() override;
    void Lock();
    void Unlock();

    PlayerJourney playerJourney = PlayerJourney::None;
    float disbaledScale = 0.8f;
    /// While locked, they take the button's disabled colour.
    std::vector<Ref<Graphic>> images;
    Ref<Button> button;
    /// Inactive until the place is found to be locked.
    Ref<SceneObject> padlock;
    std::vector<Ref<SceneObject>> hiddenWhileLocked;
    /// Optional.
    Ref<SceneObject> newLabelObject;
    HALVIK_FIELDS(UiHomeLockItem, Component, playerJourney, disbaledScale, images, button, padlock, hiddenWhileLocked,
                  newLabelObject)
};
