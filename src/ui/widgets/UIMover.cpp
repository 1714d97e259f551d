/*
 * Runs a timer from SetDestination until totalTime and places the rectangle between start and
 * destination by the curve's value. An empty timer means rest, and Update then leaves the position
 * alone.
 */
#include "ui/widgets/UIMover.h"

#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(UIMover)

UIMover& UIMover::Setup(Vec3 position)
{
    initPosition = destPosition = position;
    TransformEx::SetAnchordPosition(this, position);
    timer.reset();
    return *this;
}

void UIMover::SetDestination(Vec3 value)
{
    // Starts from where the rectangle is now, so a new destination in mid-move causes no jump.
    initPosition = TransformEx::GetAnchordPosition(this);
    destPosition = value;
    timer = 0;
}

void UIMover::OnCreate()
{
    for (Curve::Key& key : movement.keys)
        key.time = Clamp01(key.time);
    Setup(TransformEx::GetAnchordPosition(this));
}

void UIMover::Update()
{
    if (!timer)
        return;
    *timer += Time::Delta();
    const bool hasArrived = *timer >= totalTime;
    // On arrival the curve is read at exactly 1, which also avoids dividing by a totalTime of 0.
    const float way = movement.Evaluate(hasArrived ? 1 : *timer / totalTime);
    TransformEx::SetAnchordPosition(this, LerpUnclamped(initPosition, destPosition, way));
    if (hasArrived)
        timer.reset();
}
