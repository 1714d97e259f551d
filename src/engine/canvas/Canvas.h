#pragma once

#include "engine/scene/RectTransform.h"

inline namespace Engine {

class Camera;

/// The root of an interface, drawn over the cameras' picture in hierarchy order.
///
/// A root canvas covers the window, and is scaled so that the reference size just fits into it. A canvas inside another
/// only lifts its part of the tree to another sorting order.
class Canvas final : public Component {
public:
    // For the frame loop.
    /// Turns this frame's input into pointer events.
    static void DispatchInput();
    /// Fits the root canvases to the window and brings every layout up to date. Code that needs fresh sizes calls it
    /// too.
    static void UpdateLayouts();
    /// Draws the interface over what is in the window.
    static void RenderAll();
    /// Renders the cameras and then the interface. Those drawing into the window are skipped when the interface hides
    /// it wholly.
    static void RenderFrame();
    /// Readies the device for every kind of picture that the interface draws, so that the first screen to show one is
    /// not held up; the first frames draw sooner without it. Once is enough; nothing is drawn that can be seen.
    static void WarmUp();

    /// The enabled canvases, the hindmost first. The list is good until the next call.
    static const std::vector<Canvas*>& InOrder();

    /// Pixels to an interface unit.
    float ScaleFactor() const;

    Vec2 referenceSize{1920, 1080};
    /// Higher is drawn later and touched first.
    int sortingOrder = 0;
    /// The camera whose world the interface's markers point into.
    Ref<Camera> worldCamera;

private:
    void OnCreate() override { FitWindow(); }
    void OnEnable() override;
    void OnDisable() override;
    const Canvas& RootCanvas() const;
    void FitWindow();

    HALVIK_FIELDS(Canvas, Component, referenceSize, sortingOrder, worldCamera)
};

/// Fades, disables or lets touches through a whole part of the interface. Groups inside each other multiply.
class PanelGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    HALVIK_FIELDS(PanelGroup, Component, alpha, interactable, blocksInput)
};

/// Cuts what its object and those below it draw, and where touches land on them, to the upright box around its
/// rectangle.
class Mask final : public Component {
    HALVIK_FIELDS(Mask, Component)
};

} // namespace Engine
