#pragma once

#include "core/animation/SimpleAnimation.h"
#include "core/screens/Base.h"
#include "engine/canvas/Button.h"
#include "garage/rewards/UiRacerCard.h"

/// A won card, which lies face down until it is opened.
class UiRewardRacerCard final : public Base {
public:
    UiRewardRacerCard& Setup(int racerId, int count);
    /// Turns it over, once.
    void OpenIt();
    /// Whether it has finished turning.
    bool IsOpened() const { return isOpened; }

private:
    Ref<UiRacerCard> face;
    Ref<Button> openButton;
    Ref<Halvik::SimpleAnimation> animator;
    bool isTurned = false;
    bool isOpened = false;
    HALVIK_FIELDS(UiRewardRacerCard, Base, face, openButton, animator)
};
