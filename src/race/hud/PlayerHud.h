#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class Canvas;
class Label;
class PanelGroup;
} // namespace Engine
namespace Halvik::Localization {
class LocalText;
}
class FlyingNumber;
class PlayerPresenter;
class UiAvatarLoader;

/// What hovers over a racer's car: an opponent's name box, and for the player the near-miss labels and the winner's
/// badge. The box and the badge are drawn flat, on an overlay of their own that follows the car on the screen.
class PlayerHud final : public Component {
public:
    /// The variants of a flying label, in their order.
    enum class Praise { Perfect, Good, Plain };

    /// Whether opponents show their name boxes. It is kept across launches.
    static bool DisplayBox();
    static void SetDisplayBox(bool value);

    /// Does nothing until the player's own HUD has started.
    static void DisplaySideNitros(Praise praise, bool sideLeft);

    void AttachToRacerAndSetOnRoof(SceneObject& subject) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Task Start() override;
    void LateUpdate() override;

    void OnRaceFinished();
    void RefreshBox();
    Vec2 ClearOfTheSides(Vec2 place) const;
    Vec2 ClearOfTheOthers(Vec2 place) const;

    static inline Ref<PlayerHud> instance;

    Ref<Canvas> overlay;
    /// The point of the world, and the rectangle of the overlay that is kept over it.
    Ref<SceneObject> anchor;
    Ref<SceneObject> marker;
    Ref<PanelGroup> box;
    Ref<Label> numberLabel;
    Ref<Halvik::Localization::LocalText> nameLabel;
    Ref<UiAvatarLoader> avatarLoader;
    std::vector<Ref<FlyingNumber>> nitrosLabel;
    Ref<SceneObject> winnerObject;
    HALVIK_FIELDS(PlayerHud, Component, overlay, anchor, marker, box, numberLabel, nameLabel, avatarLoader, nitrosLabel,
                  winnerObject)

    Ref<PlayerPresenter> player;
    bool isRaceOver = false;
    /// In the car's own frame.
    Vec3 nitrosLabelBasePos;
    std::size_t nitorsLabelIndex = 0;
};
