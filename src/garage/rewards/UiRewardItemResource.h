#pragma once

#include "ui/localization/LocalText.h"

/// A tile of gems or coins, whose amount counts up from the moment it shows.
class UiRewardItemResource final : public Component {
public:
    UiRewardItemResource& Setup(int amount);

private:
    void Update() override;

    Ref<Halvik::Localization::LocalText> resourceLabel;
    int value = 0;
    /// How far the count has come, from 0 to 1.
    float tlerp = 0;
    HALVIK_FIELDS(UiRewardItemResource, Component, resourceLabel)
};
