#pragma once

#include "engine/scene/Animation.h"
#include "garage/boxes/FreeBox.h"
#include "garage/rewards/UiAdButton.h"

/// One box of the free-box screen. It opens for free when its timer has run out, and before that for an advert or, when
/// it has no advert button, for gems. A box that is not configured removes itself.
class UiLoadingBoxFreePackage final : public TimerPresenter {
public:
    TimerManager::Type TimerType() const override { return FreeBox::TimerOf(index); }
    void UpdateTimer(int remainTime) override;

private:
    Task Start() override;
    void UpdateVisual();
    void OpenForFree();
    void OpenForGems();
    void ShowOpening();

    int index = 0;
    Ref<Halvik::Localization::LocalText> descLabel;
    Ref<Button> getButton;
    Ref<Halvik::Localization::LocalText> timerText;
    /// Has the clips Waiting, Ready and Open.
    Ref<Animation> animation;
    // Optional.
    Ref<Halvik::Localization::LocalText> remainedLabel;
    /// Shown while the box waits.
    Ref<SceneObject> deactiveButtonGameObject;
    Ref<UiAdButton> adButton;
    Ref<Button> buyButton;
    Ref<Halvik::Localization::LocalText> gemPriceText;

    FreeBox box;
    std::string_view clip;
    HALVIK_FIELDS(UiLoadingBoxFreePackage, TimerPresenter, index, descLabel, getButton, timerText, animation,
                  remainedLabel, deactiveButtonGameObject, adButton, buyButton, gemPriceText)
};
