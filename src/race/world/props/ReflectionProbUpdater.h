#pragma once

#include "engine/render/ReflectionProbe.h"

/// Trades a reflection probe's quality for frame rate.
class ReflectionProbUpdater final : public Component {
public:
    /// One frame's work, at the given frame rate.
    void Adapt(float fps);

private:
    enum class Mode { Unset = -1, Finest, FaceByFace, Occasional, OccasionalFaceByFace, Off };

    void LateUpdate() override;
    void SetMode(Mode value);

    Ref<ReflectionProbe> probe;
    HALVIK_FIELDS(ReflectionProbUpdater, Component, probe)

    Mode mode = Mode::Unset;
    /// Counts only the frames spent in the two occasional modes.
    int frames = 0;
};
