// The two ends of a tunnel, between which no rain or snow falls on the player and the tunnel's lamps light the cars.

#include "race/world/road/TunnelTriggers.h"

#include "engine/base/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "race/world/props/WeatherDrop.h"

namespace {

bool IsPlayer(const BoxCollider& collider)
{
    return collider.Owner().tag == "Player";
}

/// The shelter before and after, and when the change began, in the seconds of uTime.
void SetShelter(float from, float to, float since)
{
    static const ShaderName name{"uShelter"};
    Shader::SetGlobalVector(name, {from, to, since, 0});
}

} // namespace

void TunnelShelter::Enter()
{
    SetShelter(0, 1, Time::Now());
}

void TunnelShelter::Leave()
{
    SetShelter(1, 0, Time::Now());
}

void TunnelShelter::Reset()
{
    SetShelter(0, 0, 0);
}

class TunnelTriggerEnter final : public Component, public IContactListener {
    void OnTriggerEnter(BoxCollider& other) override
    {
        if (IsPlayer(other)) {
            WeatherDrop::Activated = false;
            TunnelShelter::Enter();
        }
    }
};

class TunnelTriggerExit final : public Component, public IContactListener {
    void OnTriggerExit(BoxCollider& other) override
    {
        if (IsPlayer(other)) {
            WeatherDrop::Activated = true;
            TunnelShelter::Leave();
        }
    }
};

HALVIK_REGISTER(TunnelTriggerEnter)
HALVIK_REGISTER(TunnelTriggerExit)
