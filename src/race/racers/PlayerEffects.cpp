/*
 * Blows two sets of wind particles while the human player's nitro burns. Start puts the object on
 * the car's body and adds it to the racer's parts, and through that list
 * PlayerPresenter::TellParts later reaches StartNitors, BoostNitors and StopNitors.
 */
#include "race/racers/PlayerEffects.h"

#include "core/helpers/CoreEx.h"
#include "engine/render/ParticleSystem.h"
#include "race/car/RacerPresenter.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(PlayerEffects)

Task PlayerEffects::Start()
{
    // The check comes before the object joins `parts`, so the list never holds an effect that has
    // just been destroyed.
    const PlayerPresenter* player = GetComponentInParent<PlayerPresenter>();
    if (!player || !player->Info().isPlayer) {
        Destroy(Owner());
        return {};
    }
    Owner().SetParent(player->Racer()->bodyTransform);
    player->Racer()->parts.emplace_back(this);
    StopNitors();
    Log::Info("{} Initialized!", Name());
    return {};
}

void PlayerEffects::StartNitors()
{
    PlayStop(nitrosWinds, true, "StartNitors");
}

void PlayerEffects::BoostNitors()
{
    // The ordinary wind is left blowing under the stronger one; StopNitors ends both.
    PlayStop(nitrosBoosterWinds, true, "BoostNitors");
}

void PlayerEffects::StopNitors()
{
    PlayStop(nitrosWinds, false, "StopNitors nitrosWinds");
    PlayStop(nitrosBoosterWinds, false, "StopNitors nitrosBoosterWinds");
}

void PlayerEffects::PlayStop(const Winds& winds, bool play, std::string_view context) const
{
    CoreEx::ForEachSafe(
        winds, [play](ParticleSystem* wind) { PlayStopParticle(wind, play); },
        fmt::format("PlayerEffects.{} racer:{} name:{}", context, GetComponentInParent<RacerPresenter>()->Name(),
                    Name()));
}

void PlayerEffects::PlayStopParticle(ParticleSystem* particle, bool play)
{
    if (particle && play)
        particle->Play();
    else if (particle)
        particle->Stop();
}
