/*
 * Answers each contact of a traffic car's body with sparks, and the first contact of each racer's
 * body with a throw of the car.
 */
#include "race/traffic/TrafficCarContact.h"

#include "data/config/GlobalFactory.h"
#include "race/racers/PlayerPresenter.h"
#include "race/traffic/TrafficCar.h"

HALVIK_REGISTER(TrafficCarContact)

void TrafficCarContact::OnCollisionEnter(const Collision& collision)
{
    PlaySparkle(collision.point);
    const SceneObject& other = collision.other.Owner();
    if (other.layer != RacerLayer || std::ranges::find(racers, other.InstanceId()) != racers.end())
        return;
    racers.push_back(other.InstanceId());

    // The layer is still TrafficLayer only for the first racer, so this test must come before the
    // change to WreckLayer below.
    if (auto* racer = other.GetComponent<ICrashable>(); racer && Owner().layer == TrafficLayer)
        racer->OnCrashed(&Owner());
    parent->OnCrashed(RaceInfo::Player->presenter->WorldSpeed(), collision.point);
    Owner().layer = WreckLayer;
}

void TrafficCarContact::PlaySparkle(Vec3 point)
{
    if (!sparkles)
        sparkles = GlobalFactory::CreateContactParticle(&Owner());
    // One particle system serves every contact, and a burst under way is not moved.
    if (sparkles->IsPlaying())
        return;
    sparkles->Owner().SetPosition(point);
    sparkles->Play();
}
