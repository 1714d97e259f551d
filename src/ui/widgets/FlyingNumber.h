#pragma once

#include "engine/canvas/TextMesh.h"

/// A text in the world that flies a short way, fades and switches itself off. Each child is one variant of the text.
class FlyingNumber final : public Component {
public:
    /// The index is clamped. Positions are local; the fade takes the last seconds of the flight.
    FlyingNumber& Play(int index, Vec3 start, Vec3 end, float seconds, float fadeSeconds);

private:
    void OnCreate() override;
    void Update() override;

    std::vector<Ref<TextMesh>> textMeshes;
    Ref<TextMesh> current;
    float timer = 0;
    Vec3 from;
    Vec3 to;
    float duration = 2;
    float fadeDuration = 1;
    HALVIK_FIELDS(FlyingNumber, Component, from, to, duration, fadeDuration)
};
