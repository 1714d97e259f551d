#pragma once

#include "core/animation/SimpleAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "garage/rewards/UiRacerCard.h"

/// The wheel that follows a league win. It can give one card of the next car to unlock, with a chance that grows with
/// every win until it does. With nothing to offer it counts as opened, and switches itself off.
class UiRewardRacerLootbox final : public Base {
public:
    /// Whether the wheel has stopped, and its result has been seen.
    bool IsOpened() const { return isOpened; }

private:
    void OnCreate() override;
    Task Start() override;
    Task ShowChanceRising(float from, float to);
    Task Spin();
    Task TurnWheel(float degrees);

    Ref<Halvik::Localization::LocalText> chanceLabel;
    Ref<SceneObject> chanceCircle;
    /// The chance before this win, and with it.
    Ref<Image> circleImage;
    Ref<Image> circlePlusImage;
    Ref<UiRacerCard> racerInfo;
    Ref<Button> spinButton;
    Ref<Halvik::SimpleAnimation> animator;
    /// Clicks as the wheel passes each of its marks.
    Shared<AudioClip> tickSound;
    Ref<RacerConfig> config;
    /// The chance that this win adds, in percent.
    int rewardLootValue = 0;
    bool isOpened = false;
    HALVIK_FIELDS(UiRewardRacerLootbox, Base, chanceLabel, chanceCircle, circleImage, circlePlusImage, racerInfo,
                  spinButton, animator, tickSound)
};
