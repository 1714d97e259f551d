// The racer's tank: what fills it, what burning it wins, and what a crash costs.

#include "core/helpers/Vibration.h"
#include "data/config/GlobalConfig.h"
#include "race/PlayerData.h"
#include "race/car/RacerPresenter.h"
#include "race/hud/PlayerHud.h"
#include "race/racers/PlayerPresenter.h"
#include "race/racers/RacerTrafficCounter.h"
#include "ui/effects/ShakerBase.h"

namespace {

constexpr float PerfectTank = 0.99f;

/// How long a full tank lasts. One that was lit early burns faster.
float BurnSeconds(float nitroStat, bool isPerfect)
{
    // With a stat of 1 a perfect burn lasts 3 * 0.7 = 2.1 seconds, and one lit early is reckoned
    // at 1.68 for a full tank.
    return (nitroStat + 2) * 0.7f * (isPerfect ? 1 : 0.8f);
}

PlayerHud::Praise PraiseFor(int percent)
{
    using enum PlayerHud::Praise;
    // 100 is Perfect, 61 to 99 is Good, and 60 or less is Plain.
    return percent == 100 ? Perfect : percent > 60 ? Good : Plain;
}

} // namespace

float PlayerPresenter::CurveNitroForAdding(float value)
{
    // The max keeps the base from going negative, for which a fractional power has no real result.
    // A stat of 0.5 gives about 1.08.
    return std::pow(std::max(0.0f, value - 0.375f), 0.275f) * 3.5f - 0.9f;
}

void PlayerPresenter::UpdateTank(float deltaTime)
{
    const float nitroStat = info->data->RacerNitrous;
    if (isNitrosUsing) {
        // Burning wins as many metres a second as the stat says, whether or not the burn is
        // perfect; a perfect one only lasts longer.
        nitrousPosition += nitroStat * deltaTime;
        info->nitrous -= deltaTime / BurnSeconds(nitroStat, isNitrousPerfect);
        if (info->nitrous <= 0)
            StopNitous();
    } else if (info->nitrous < 1) {
        info->nitrous += CurveNitroForAdding(nitroStat) * GlobalConfig::Race().nosTimeFactor * deltaTime;
    }
}

void PlayerPresenter::UseNitrous()
{
    if (!racer || isNitrosUsing)
        return;
    isNitrosUsing = true;
    // Decided once, at lighting, and kept for the whole burn, even when a boost refills the tank.
    isNitrousPerfect = info->nitrous > PerfectTank;
    if (isNitrousPerfect)
        ++info->stats.totalNitro;
    TellParts("UseNitrous racer", &IRacerPart::StartNitors);
    RaceInfo::events.OnNitrous(*info, true);
}

void PlayerPresenter::BoostNitrous()
{
    constexpr float Refill = 0.5f;
    // The flag is cleared only by StopNitous, which is what limits a burn to one boost. The refill
    // stops at a full tank: 0.7 becomes 1, not 1.2.
    if (!racer || isNitrosBoost)
        return;
    isNitrosBoost = true;
    ++info->stats.totalNitroBoosts;
    if (info->stats.WasLastNitroBoosts)
        ++info->stats.totalNitroBoostsSequential;
    info->nitrous = Clamp01(info->nitrous + Refill);
    TellParts("BoostNitrous racer", &IRacerPart::BoostNitors);
}

void PlayerPresenter::StopNitous()
{
    if (!racer || !isNitrosUsing)
        return;
    isNitrosUsing = false;
    isNitrosBoost = false;
    // Whatever was left is lost, and an overshoot below zero is wiped out as well.
    info->nitrous = 0;
    TellParts("StopNitous racer", &IRacerPart::StopNitors);
    RaceInfo::events.OnNitrous(*info, false);
}

void PlayerPresenter::OnCrashed(SceneObject*)
{
    constexpr float ProtectionOfBody = 0.1f;
    constexpr int VibrationMilliseconds = 50;
    if (!racer)
        return;
    const Config::Models::Crashes& crashes = GlobalConfig::Race().crashes;
    // A body stat of 4 leaves a damage of 0.6; from 10 upwards a crash costs neither time, metres
    // nor nitro, yet it is still counted and heard.
    const float damage = Clamp01(1 - ProtectionOfBody * info->data->RacerBody);
    // Set, not added, so a second crash starts the time anew.
    crashTimer = damage * crashes.timerFactor;
    nitrousPosition -= damage * crashes.factor;
    // Emptying the tank in a burn does not end the burn here; the next UpdateTank does.
    info->nitrous = std::max(0.0f, info->nitrous - damage);
    TellParts("OnCrashed racer", &IRacerPart::PlayCrashAudio);
    ++info->stats.totalCrashes;
    if (info->isPlayer) {
        Halvik::Widgets::ShakerBase::ShakeAll(1);
        Halvik::Vibration::Vibrate(VibrationMilliseconds);
    }
}

void PlayerPresenter::OnTrafficPassed(const RacerTrafficCounter& sender, bool sideLeft, float sideDistance)
{
    constexpr float LeastValue = 0.02f;
    if (sideDistance > sender.MaxSizeDistance())
        return;
    const Config::Models::Race& race = GlobalConfig::Race();
    // The interpolation runs backwards, from the widest gap to the narrowest. With limits of 2 and
    // 0.5, a gap of 1.25 enters the curve at 0.5.
    const float value =
        race.nosTrafficCurve.Evaluate(InverseLerp(sender.MaxSizeDistance(), sender.MinSizeDistance(), sideDistance));
    if (value < LeastValue)
        return;

    // Rounding decides what is perfect: 0.996 becomes 100 and counts, 0.994 becomes 99 and does
    // not.
    const int percent = RoundToInt(value * 100);
    CountOutpace(percent == 100);
    // A pass during a burn is counted and praised but adds nothing to the tank.
    if (!isNitrosUsing && info->nitrous < 1) {
        info->nitrousOfDodging = value * CurveNitroForAdding(info->data->RacerNitrous) * race.nosTrafficFactor;
        info->nitrous += info->nitrousOfDodging;
    }
    if (info->isPlayer)
        PlayerHud::DisplaySideNitros(PraiseFor(percent), sideLeft);
}

void PlayerPresenter::CountOutpace(bool isPerfect)
{
    RaceInfo::Stats& stats = info->stats;
    ++stats.totalOutpaces;
    if (isPerfect)
        ++stats.totalOutpacesPerfect;
    // Must read the flag before it is overwritten below. Three perfect passes after an imperfect
    // one add two.
    if (isPerfect && stats.WasLastOutpacesPerfect)
        ++stats.totalOutpacesPerfectSequential;
    stats.WasLastOutpacesPerfect = isPerfect;
}
