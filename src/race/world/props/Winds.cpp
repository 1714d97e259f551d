/*
 * Start subscribes once to the nitro event, and the object removes itself if it has no particle
 * system.
 */
#include "engine/base/Types.h"
#include "engine/render/ParticleSystem.h"
#include "race/RaceInfo.h"

/// Plays its particles whenever the player's nitro lights.
class Winds final : public Component {
    Task Start() override
    {
        const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
        if (!particles) {
            Destroy(Owner());
            return {};
        }
        // The handler outlives Start, so it captures the reference by value; other racers' nitro
        // is ignored.
        RaceInfo::events.OnNitrous.Add(*this, [particles](const RaceInfo::PlayerInfo& participant, bool started) {
            if (started && participant.isPlayer)
                particles->Play();
        });
        return {};
    }
};

HALVIK_REGISTER(Winds)
