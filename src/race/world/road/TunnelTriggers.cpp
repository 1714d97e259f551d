// The two ends of a tunnel, between which no rain or snow falls on the player.

#include "engine/base/Types.h"
#include "engine/physics/BoxCollider.h"
#include "race/world/props/WeatherDrop.h"

namespace {

bool IsPlayer(const BoxCollider& collider)
{
    return collider.Owner().tag == "Player";
}

} // namespace

class TunnelTriggerEnter final : public Component, public IContactListener {
    void OnTriggerEnter(BoxCollider& other) override
    {
        if (IsPlayer(other))
            WeatherDrop::Activated = false;
    }
};

class TunnelTriggerExit final : public Component, public IContactListener {
    void OnTriggerExit(BoxCollider& other) override
    {
        if (IsPlayer(other))
            WeatherDrop::Activated = true;
    }
};

HALVIK_REGISTER(TunnelTriggerEnter)
HALVIK_REGISTER(TunnelTriggerExit)
