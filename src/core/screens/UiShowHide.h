#pragma once

#include "core/helpers/ObjectArg.h"
#include "core/screens/Base.h"
#include "core/values/Blenders.h"

inline namespace Engine {
class PanelGroup;
}

/// Slides and fades a panel. It begins displaced, at its show alpha and deaf to input, until Show brings it to its
/// place. The last of Show and Hide wins, and the panel turns round from wherever it is. Without a PanelGroup on its
/// object it adds one.
class UiShowHide final : public Base {
public:
    /// Both reach every enabled panel at or below the parent.
    static void ShowAll(ObjectArg parent);
    /// Answers the seconds that the slowest panel needs; 0 without panels.
    static float HideAll(ObjectArg parent);

    /// The panel's controls work at once; it moves after its show delay.
    void Show();
    /// The panel's controls stop at once. Answers the seconds until it is out of sight.
    float Hide();

    void SetVisible(bool value) override;
    bool Visible() const override;

    float showDelay = 0;
    float showAlpha = 0;
    /// The direction in which it travels when it comes in; 1 is 500 units.
    Vec2 showDirection;
    float hideDelay = 0;
    float hideAlpha = 0;
    Vec2 hideDirection;

private:
    enum class Move { None, Show, Hide };

    void OnCreate() override;
    void Update() override;
    void Schedule(Move move, float delay);
    void BeginPendingMove();

    Vec2 initPosition;
    Halvik::BlenderVector2 position{0, 0, 10};
    Halvik::BlenderValue alpha{.speed = 5};
    Ref<PanelGroup> canvasGroup;
    Move pendingMove = Move::None;
    float delayTime = 0;
    HALVIK_FIELDS(UiShowHide, Base, showDelay, showAlpha, showDirection, hideDelay, hideAlpha, hideDirection)
};
