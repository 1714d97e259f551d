#include "race/car/RacerPresenter.h"

#include "core/helpers/TransformEx.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LensFlare.h"
#include "race/camera/RacerCamera.h"
#include "race/car/RacerEngine.h"

// Setting up and the link to the race. RacerPresenterLooks.cpp has the customisation.

namespace {

constexpr float NightLightsBehind = 0.75f;
/// OpponentSolidity in the car shaders: a point is solid where its distance from the eye, and this many times its
/// distance across the road, come to the reach.
constexpr float DissolvingReach = 5.5f + 1 / 0.28f;
constexpr float AcrossWeight = 1.2f;
/// What the body, its mirrors and its parts may stand out of the car's box, also when it turns a little.
constexpr float BoxSlack = 0.6f;

} // namespace

HALVIK_REGISTER(RacerPresenter)

RacerPresenter& RacerPresenter::Setup()
{
    bodyRenderer = bodyTransform->GetComponentInChildren<Renderer>(Search::IncludeInactive);
    materialParam = RacerMaterial::CreateBaseParam(BodyMaterial(0), 1);
    size = boxCollider ? boxCollider->size : Vec3{};
    size.y = bluePrint.roof ? bluePrint.roof->LocalPosition().y : 0;
    data = {};
    engine = GetComponent<RacerEngine>();
    for (IRacerPart* part : Owner().GetComponentsInChildren<IRacerPart>())
        parts.emplace_back(part);
    return *this;
}

RacerPresenter& RacerPresenter::SetupCameras()
{
    for (RacerCamera* rig : Owner().GetComponentsInChildren<RacerCamera>(Search::IncludeInactive))
        Destroy(rig->Owner());
    return *this;
}

RacerPresenter& RacerPresenter::SetLights(bool value)
{
    for (const char* name : {"TL_L", "TL_R"}) {
        if (SceneObject* light = TransformEx::FindRecursive(Owner(), name)) {
            light->SetActive(value);
            light->SetLocalPosition({Vec2{light->LocalPosition()}, -size.z * 0.5f - NightLightsBehind});
        }
    }
    return *this;
}

RacerPresenter& RacerPresenter::SetTransparent(bool value)
{
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>())
        for (int index = 0; index < renderer->MaterialCount(); ++index)
            RacerMaterial::SetOpponent(renderer->GetMaterial(index), value);
    if (bluePrint.shadow)
        bluePrint.shadow->GetMaterial()->SetKeyword("HV_OPP", value);
    isOpponent = value;
    // Seen through from the start, so that the warm-up meets both ways of drawing it.
    SetSeenThrough(value);
    return *this;
}

void RacerPresenter::SeeThroughFrom(Vec3 eye)
{
    if (!isOpponent)
        return;
    // The nearest corner of the box and the nearest side of it across the road give the least that any point of
    // the car can have, so that a car counted solid never dissolves.
    const Vec3 middle = Owner().Position() + Owner().Up() * (size.y * 0.5f);
    const Vec3 gap = max(abs(eye - middle) - size * 0.5f - BoxSlack, Vec3{0});
    const bool isNear = length(gap) + AcrossWeight * gap.x < DissolvingReach;
    if (isNear != isSeenThrough)
        SetSeenThrough(isNear);
}

void RacerPresenter::SetSeenThrough(bool value)
{
    isSeenThrough = value;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>())
        for (int index = 0; index < renderer->MaterialCount(); ++index)
            RacerMaterial::SetSeenThrough(renderer->GetMaterial(index), value);
}

RacerPresenter& RacerPresenter::SetId(int racerId, int racerGroupId)
{
    id = racerId;
    groupId = racerGroupId;
    return *this;
}

void RacerPresenter::UpdateInRace(float forwardSpeed, float sideSpeed)
{
    engine->UpdateMe(forwardSpeed, sideSpeed);
}

float RacerPresenter::EngineTorque() const
{
    return engine ? engine->Torque() : 0;
}

bool RacerPresenter::IsShifting() const
{
    return engine && engine->IsShifting();
}

void RacerPresenter::ForEachWheel(const std::function<void(WheelPresenter&)>& visit) const
{
    ForEachWheel(frontWheels, visit);
    ForEachWheel(rearWheels, visit);
}

void RacerPresenter::ForEachWheel(const Axle& axle, const std::function<void(WheelPresenter&)>& visit)
{
    for (const Ref<WheelPresenter>& wheel : axle)
        if (wheel)
            visit(*wheel);
}

Material* RacerPresenter::BodyMaterial(int index) const
{
    return bodyRenderer->GetMaterial(index);
}
