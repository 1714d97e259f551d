/*
 * Moves an interface rectangle or turns an object a little each frame until it reaches its target.
 * The two public functions find or add a mover component on the object and set its target and
 * speed. From then on its Update reads the current placement, writes the next one and removes the
 * component on arrival, so other code may shift the object in between.
 */
#include "core/helpers/TransformEx.h"

namespace TransformEx {
namespace {

// A mover that has arrived removes itself at once, so that a new target set later in the same frame gets a fresh one.

class DoGoToAnchordPosition final : public Component {
public:
    float speed = 0;
    Vec3 target;

private:
    void Update() override
    {
        constexpr float ArrivalDistance = 1;
        // At speed 5 a frame of 0.02 s covers a tenth of what is left: 100 units become 90, then
        // 81.
        const Vec3 position = Lerp(GetAnchordPosition(this), target, speed * Time::Delta());
        // Easing covers only a part of the rest each time, so the last unit is skipped by jumping
        // to the target. The distance includes z.
        const bool hasArrived = distance(position, target) <= ArrivalDistance;
        SetAnchordPosition(this, hasArrived ? target : position);
        // Must stay the last step, since the component is gone afterwards.
        if (hasArrived)
            DestroyImmediately(*this);
    }

    HALVIK_FIELDS(DoGoToAnchordPosition, Component, speed, target)
};

class DoRotate final : public Component {
public:
    Space space = Space::World;
    float speed = 0;
    Quat target;

private:
    // The dot of two unit quaternions is the cosine of half the angle between them, so this leaves
    // about 0.16 degrees.
    static constexpr float Aligned = 0.999999f;

    void Update() override
    {
        const Quat rotation = Step(space == Space::World ? Owner().Rotation() : Owner().LocalRotation());
        if (space == Space::World)
            Owner().SetRotation(rotation);
        else
            Owner().SetLocalRotation(rotation);
        if (dot(rotation, target) > Aligned)
            DestroyImmediately(*this);
    }

    Quat Step(Quat from) const
    {
        // The absolute value treats a quaternion and its negation as the same rotation.
        const float alignment = std::abs(dot(from, target));
        // Also keeps the division below away from an angle of zero.
        if (alignment > Aligned)
            return target;
        const float degrees = 2 * std::acos(alignment) * RadiansToDegrees;
        // With 90 degrees left, speed 180 and a frame of 0.02 s, the step is 3.6 / 90 = 0.04 of
        // the way.
        return Slerp(from, target, speed * Time::Delta() / degrees);
    }

    HALVIK_FIELDS(DoRotate, Component, space, speed, target)
};

HALVIK_REGISTER(DoGoToAnchordPosition)
HALVIK_REGISTER(DoRotate)

template <class Mover>
Mover& MoverOf(SceneObject& object)
{
    // Reusing the running mover keeps two of them from pulling one object towards different
    // targets.
    Mover* running = object.GetComponent<Mover>();
    return running ? *running : object.AddComponent<Mover>();
}

} // namespace

RectTransform& GoToAnchordPosition(ObjectArg self, float x, float y, float z, float speed)
{
    // Fetched first, so that an object without a rectangle throws before it gets a mover.
    RectTransform& rect = self.Rectangle();
    auto& mover = MoverOf<DoGoToAnchordPosition>(*self);
    mover.target = {x, y, z};
    mover.speed = speed;
    return rect;
}

SceneObject& DoRotateToward(ObjectArg self, float x, float y, float z, float speed, Space space)
{
    auto& mover = MoverOf<DoRotate>(*self);
    mover.target = Euler(x, y, z);
    mover.speed = speed;
    mover.space = space;
    return *self;
}

} // namespace TransformEx
