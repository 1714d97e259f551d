#pragma once

#include "engine/canvas/Graphic.h"

namespace Halvik {

/// Runs a graphic's colour along a gradient.
class UIColorAnimation final : public Component {
public:
    enum class WrapMode { PingPong, Loop, Once };
    /// Which channels are taken from the gradient.
    enum class CopyMode { All, RGB, A };

    /// By default the one on this object.
    Ref<Graphic> graphic;
    Gradient gradient;
    CopyMode copyMode = CopyMode::All;
    WrapMode wrapMode = WrapMode::PingPong;
    float speed = 1;
    float length = 1;
    /// Whether it begins at a random point, so that several do not pulse together.
    bool randomTime = true;

private:
    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void Advance(float step);

    float time = 0;
    float timeAdvance = 1;
    HALVIK_FIELDS(UIColorAnimation, Component, graphic, gradient, copyMode, wrapMode, speed, length, randomTime)
};

} // namespace Halvik
