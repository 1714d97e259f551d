/*
 * Finds a light if none is assigned, then each frame closes part of the gap to the shared targets,
 * turning this object to set the direction.
 */
#include "garage/scene/GarageLight.h"

#include "engine/render/RenderSettings.h"

HALVIK_REGISTER(GarageLight)

void GarageLight::OnCreate()
{
    if (!mainlight)
        mainlight = GetComponentInChildren<Light>(Search::IncludeInactive);
}

void GarageLight::Update()
{
    constexpr float IntensityRate = 5, DirectionRate = 10;
    mainlight->intensity = Lerp(mainlight->intensity, intensity, IntensityRate * Time::Delta());
    Owner().SetForward(Lerp(Owner().Forward(), direction, DirectionRate * Time::Delta()));
}
