#pragma once

#include "engine/scene/Component.h"

/// One piece of the road. Those of its children that have a "connect_point" are laid end to end, and make its length.
class RoadSegment final : public Component {
public:
    float Lenght();
    void ArrangeAndComputeLenght();

private:
    float lenght = 0;
    HALVIK_FIELDS(RoadSegment, Component, lenght)
};

/// Notes, for whoever authors a laid part, which of its children are its middle line and its far end.
class TrackSegment final : public Component {
public:
    /// Looks up whichever of the two is unset.
    void Reset();

    Ref<SceneObject> trackSpline;
    Ref<SceneObject> connectPoint;
    HALVIK_FIELDS(TrackSegment, Component, trackSpline, connectPoint)
};
