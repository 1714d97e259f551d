/*
 * Builds a car that no room member drives: Create makes the object from the shared template, Setup
 * adds physics and crash contacts, and a bot gets a BotPresenter to drive it.
 */
#include "race/network/PlayerPresenterOffline.h"

#include "engine/physics/BoxCollider.h"
#include "race/PlayerData.h"
#include "race/car/RacerPresenter.h"
#include "race/network/PlayerTemplate.h"
#include "race/racers/BotPresenter.h"
#include "race/racers/RacerCollisionContact.h"

HALVIK_REGISTER(PlayerPresenterOffline)

PlayerPresenterOffline& PlayerPresenterOffline::Create(const Shared<RaceInfo::PlayerInfo>& info)
{
    auto& presenter = InstantiatePlayerTemplate().AddComponent<PlayerPresenterOffline>();
    presenter.Setup(info);
    // Added after Setup, so the bot driver joins a presenter that already has its info and racer.
    if (info->isBot)
        presenter.Owner().AddComponent<BotPresenter>();
    return presenter;
}

int PlayerPresenterOffline::Id() const
{
    return info->data->RacerPower;
}

void PlayerPresenterOffline::Setup(Shared<RaceInfo::PlayerInfo> playerInfo)
{
    PlayerPresenter::Setup(std::move(playerInfo));
    // A trigger collider lets other cars pass through.
    racer->boxCollider->isTrigger = !info->isCrashable;
    racer->bodyTransform->AddComponent<RacerCollisionContact>();
    AddRigidBody();
}

void PlayerPresenterOffline::UseNitrous()
{
    if (IsNitrousReady())
        PlayerPresenter::UseNitrous();
}
