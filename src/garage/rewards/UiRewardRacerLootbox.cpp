/*
 * Runs the card wheel from a race's result to its prize. OnCreate works out the gain and picks the
 * car, or closes the wheel when there is no gain. Start saves the raised chance and shows it
 * rising, and the button then runs Spin, which reads that saved chance, settles the result and
 * turns the wheel to match.
 */
#include "garage/rewards/UiRewardRacerLootbox.h"

#include "core/audio/AudioManager.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/device/Preferences.h"
#include "garage/rewards/RewardLogic.h"

namespace {

/// The percentage of a league's loot factor that one win adds to the chance.
constexpr int GainPercent = 7;
constexpr int WinAnimation = 1;
constexpr int LossAnimation = 2;

// In degrees.
constexpr float FullTurn = 360;
/// Two turns, and a quarter from the start of the ring to the pointer.
constexpr float RunUp = 2 * FullTurn + 90;
constexpr float MarkSpacing = 30;
constexpr float TurnRate = 3;

/// Each league offers the same car until it is unlocked.
Ref<RacerConfig> ChooseRacer(int league)
{
    const std::string key = fmt::format("RacerLootbox.RacerId.{}", league);
    Ref<RacerConfig> racer = RacerFactory::Racer::GetConfig(Preferences::GetInt(key));
    // A stored id is kept only while it names a known car that is still locked; the replacement is
    // stored below for the next wheel.
    if (!racer || Profile::Racers::IsUnlocked(racer->Id()))
        racer = RacerFactory::Racer::GetConfigByIndex(RewardLogic::FindIndexOfFirstlockedRacerAfterSelected());
    Preferences::SetInt(key, racer->Id());
    return racer;
}

/// Where the wheel will stop, from 0 to 1. The tutorial's stops in the middle of the winning arc.
float DrawStop(float chance)
{
    // In the tutorial a chance of 40 stops at 0.2, which Spin compares as 20 against 40, so it
    // wins.
    return RaceInfo::IsTutorial() ? chance * 0.005f : static_cast<float>(Random::Shared().Int(0, 1000)) * 0.001f;
}

} // namespace

HALVIK_REGISTER(UiRewardRacerLootbox)

void UiRewardRacerLootbox::OnCreate()
{
    const int league = Profile::League();
    const int gain =
        GlobalConfig::Leagues::GetRaceReward(league).cardLootFactor[Clamp(RaceInfo::Player->stats.playerRank, 0, 3)];
    if (gain < 1) {
        isOpened = true;
        return SetActive(false);
    }
    config = ChooseRacer(league);
    // Whole-number division drops the fraction: a factor of 50 adds 350 / 100 = 3.
    rewardLootValue = gain * GainPercent / 100;
}

Task UiRewardRacerLootbox::Start()
{
    const int chance = Profile::CardLootboxChance();
    Profile::SetCardLootboxChance(chance + rewardLootValue);
    racerInfo->Setup(*config, 1);
    // The button is connected before the rise has finished. An early spin still uses the full
    // chance, because the profile already holds it.
    spinButton->onClick.Add(*this, [this] { StartTask(Spin()); });
    return ShowChanceRising(static_cast<float>(chance), static_cast<float>(chance + rewardLootValue));
}

Task UiRewardRacerLootbox::ShowChanceRising(float from, float to)
{
    const auto show = [this](float chance) {
        circlePlusImage->fillAmount = Clamp01(chance / 100);
        chanceLabel->SetFormatedText(std::min(chance, 100.0f));
    };
    circleImage->fillAmount = Clamp01(from / 100);
    // Each step covers a share of what is left, so the loop ends within 1 of the goal and the call
    // after it shows the exact value. A gain of 1 appears at once.
    for (float shown = from; std::abs(to - shown) > 1; shown = Lerp(shown, to, Time::Delta())) {
        show(shown);
        co_await NextFrame();
    }
    show(to);
}

Task UiRewardRacerLootbox::Spin()
{
    spinButton->SetActive(false);
    const auto chance = static_cast<float>(Profile::CardLootboxChance());
    const float stop = DrawStop(chance);
    const bool isWon = stop * 100 <= chance;
    // The card and the reset are stored before the wheel turns, so the animation only shows a
    // result that is already settled.
    if (isWon) {
        Profile::Racers::AddCards(config->Id(), 1);
        Profile::SetCardLootboxChance(0);
    }
    // A stop of 0.5 turns the wheel by 810 + 180 = 990 degrees.
    co_await TurnWheel(RunUp + stop * FullTurn);
    animator->PlayById(isWon ? WinAnimation : LossAnimation);
    co_await Seconds(1);
    isOpened = true;
}

Task UiRewardRacerLootbox::TurnWheel(float degrees)
{
    for (float angle = 0; degrees - angle > 1;) {
        co_await NextFrame();
        const float before = std::exchange(angle, Lerp(angle, degrees, Time::Delta() * TurnRate));
        chanceCircle->SetLocalEuler({0, 0, angle});
        // Going from 58 to 63 degrees changes the quotient from 1 to 2 and clicks. A frame that
        // passes several marks clicks once.
        if (FloorToInt(angle / MarkSpacing) != FloorToInt(before / MarkSpacing))
            AudioManager::PlaySound(tickSound);
    }
    chanceCircle->SetLocalEuler({0, 0, degrees});
}
