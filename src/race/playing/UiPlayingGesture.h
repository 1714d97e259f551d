#pragma once

#include "core/screens/Base.h"
#include "engine/canvas/Pointer.h"

/// Covers the race screen and turns touches, and the keys that stand in for them, into steering: hold a side (normal),
/// tap a side for the next lane (easy), or lean the device (tilt). A swipe upwards asks for nitro.
///
/// Of several touches the newest steers, and when it lets go the one before it takes over.
class UiPlayingGesture final : public Base, public IPressHandler, public IDragHandler {
public:
    /// From -1, hard left, to 1.
    static float Steering() { return steering; }
    /// True only in the frame of a swipe.
    static bool UseNitors() { return useNitors; }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

private:
    struct Hold {
        int pointerId = 0;
        float steering = 0;
    };

    Task Start() override;
    void Update() override;
    void LateUpdate() override { useNitors = false; }

    /// From the middle of the screen.
    Vec2 PlaceOf(Vec2 screenPoint) const;
    /// A mouse cannot be tilted, so how far out it is held stands in for the lean.
    float LeanOf(const PointerEvent& pointer) const;
    void ChangeLane(float side);

    static inline float steering = 0;
    static inline bool useNitors = false;

    /// How near to its lane the car stops steering.
    float easyRange = 0.1f;
    HALVIK_FIELDS(UiPlayingGesture, Base, easyRange)

    /// Oldest first.
    std::vector<Hold> holds;
    Vec2 beginDragPos;
    bool easyStarted = false;
    float easyDest = 0;
    float easyStep = 0;
};
