#pragma once

#include "data/config/models/DailyMission.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// The progress towards one target of a challenge. Without a target it hides.
class UiDailyMissionBar final : public Component {
public:
    UiDailyMissionBar& Setup(const DailyMission::Values& data) { return Setup(data.x, data.y); }
    UiDailyMissionBar& Setup(int currentValue, int maxValue);

private:
    Ref<Image> progress;
    Ref<Halvik::Localization::LocalText> progressLabel;
    HALVIK_FIELDS(UiDailyMissionBar, Component, progress, progressLabel)
};
