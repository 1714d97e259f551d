/*
 * Drives the traffic cars along the road, answers casts against them and hands a car to the
 * physics when it is hit. The enabled cars share one static list, which UpdateAll steps and
 * ForwardCast searches. Setup makes a car Moving or Reversed, and only a Moving one advances or is
 * found by a cast. OnCrashed turns it to Crashed for good, and from then on FixedUpdate keeps a
 * piece of ground under the body.
 */
#include "race/traffic/TrafficCar.h"

#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/racers/RacerFactory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "race/RaceInfo.h"
#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(TrafficCar)

float TrafficCar::UpdateAll(float deltaTime)
{
    constexpr float TurnEasing = 10;
    // The traffic stands at a globalSpeed of 25, runs at half of carsSpeed at 35 and at all of it
    // at 45.
    const float speed = GlobalConfig::Race().traffics.carsSpeed * InverseLerp(25, 45, RaceInfo::Stats::globalSpeed);
    for (TrafficCar* car : all)
        car->PlayingUpdate(speed * deltaTime, TurnEasing * deltaTime);
    return speed;
}

float TrafficCar::ForwardCast(float forwardPosition, float line, Vec3 halfSize, float maxDistance, int exceptionId,
                              int& foundedId, float& deltaLine)
{
    foundedId = 0;
    for (const TrafficCar* car : all) {
        const float gap = car->forwardPosition - forwardPosition;
        const float aside = car->line - line;
        // The gap runs from centre to centre, so two boxes overlap while it is within the sum of
        // their half sizes. With half lengths of 2 and 2.5, a car 4 behind still counts as
        // alongside and gives -4, while one 5 behind is passed over.
        const Vec3 reach = car->halfSize + halfSize;
        if (!car->CanMove() || car->id == exceptionId || gap < -reach.z || gap > maxDistance ||
            std::abs(aside) >= reach.x)
            continue;
        foundedId = car->id;
        // Sizes are compared but the sign is kept, so -1.5 replaces 1. Nothing here resets the
        // value: the caller sets it before the first of its casts.
        if (std::abs(deltaLine) < std::abs(aside))
            deltaLine = aside;
        return gap;
    }
    return -1;
}

void TrafficCar::DebugDrawCast(float forwardPosition, float line, float maxDistance, float distance)
{
    RoadPresenter::DebugDrawCastUp(forwardPosition + (distance >= 0 ? distance : maxDistance), line,
                                   distance > 0 ? Color{1, 0, 0} : Color::White);
}

TrafficCar& TrafficCar::Setup(int carId, int color, float distance, float carLine, bool reverse)
{
    Owner().SetName(fmt::format("TC_{}_{}", reverse ? "True" : "False", carId));
    rigid = body->GetComponent<RigidBody>();
    // The y of crashParams is the mass; OnCrashed takes x and z as the sideways and forward push.
    rigid->mass = GlobalConfig::Race().traffics.crashParams.y;
    forwardPosition = distance;
    state = reverse ? State::Reversed : State::Moving;
    id = carId;
    line = carLine;

    const BoxCollider* boxCollider = body->GetComponent<BoxCollider>();
    if (!boxCollider)
        throw std::runtime_error{fmt::format("[TrafficCar] {} has no BoxCollider!!", Name())};
    halfSize = boxCollider->size * 0.52f;
    nights->SetActive(RaceInfo::specs.nightMode);
    Paint(color);

    // A blend of 1 takes the road's direction at once instead of easing towards it.
    Place(1);
    // This has to follow Place, which overwrites the direction and offsets the car along its right
    // side. Turned earlier, the car would lose the turn. A Reversed car is not placed again, so
    // the turn lasts.
    if (reverse)
        Owner().SetForward(-Owner().Forward());
    return *this;
}

void TrafficCar::Paint(int color)
{
    for (MeshRenderer* renderer : colorables)
        renderer->GetMaterial()->SetMainColor(WrappedAt(RacerFactory::Colors::AllColors(), color).color);
}

void TrafficCar::PlayingUpdate(float step, float blend)
{
    constexpr float KeptBehind = 100;
    if (CanMove()) {
        forwardPosition += step;
        Place(blend);
    }
    // A thrown body may still be in full view when the place of its crash is long past.
    const float distance = state == State::Crashed ? body->Position().z : forwardPosition;
    if (RaceInfo::Player->position - distance > KeptBehind)
        Destroy(Owner());
}

void TrafficCar::Place(float blend)
{
    Vec3 point;
    Vec3 forward;
    RoadPresenter::GetTransform(forwardPosition, point, forward);
    Owner().SetForward(Lerp(Owner().Forward(), forward, blend));
    // The offset uses the direction set just above, so the order matters in a bend.
    Owner().SetPosition(point + Owner().Right() * line);
}

void TrafficCar::OnCrashed(Vec3 impulse, std::optional<Vec3> contact)
{
    // Enough to clear the guard rail.
    constexpr float Lift = 0.9f;
    constexpr Vec3 Downforce{0, -5, 0};
    const Vec3 params = GlobalConfig::Race().traffics.crashParams;
    const Vec3 push = Vec3{line >= 0 ? params.x : -params.x, Lift, params.z} * RaceInfo::Player->speed.z;
    rigid->useGravity = true;
    rigid->SetVelocity(impulse);
    rigid->AddImpulse(push, contact.value_or(body->GetComponent<BoxCollider>()->WorldBox().center));
    rigid->AddForce(Downforce);

    // A later hit throws the body again, but the ground and the lamps are dealt with once.
    if (std::exchange(state, State::Crashed) == State::Crashed)
        return;
    planeTransform = Instantiate(*GlobalFactory::Instance().trafficCarPlane, &Owner());
    PlacePlane();
    nights->SetActive(false);
}

void TrafficCar::FixedUpdate()
{
    if (planeTransform)
        PlacePlane();
}

void TrafficCar::PlacePlane()
{
    Vec3 point;
    Vec3 forward;
    RoadPresenter::GetTransform(body->Position().z, point, forward);
    // The ground follows the body sideways, but its height comes from the road, so a body in the
    // air does not lift it.
    planeTransform->SetPosition({body->Position().x, point.y, point.z});
    planeTransform->SetForward(forward);
}
