#pragma once

#include "ui/localization/LocalText.h"

/// Counts down to the end of the league season.
class UiLeagueEndTimer final : public Base {
private:
    Task Start() override;

    Ref<Halvik::Localization::LocalText> timerText;
    HALVIK_FIELDS(UiLeagueEndTimer, Base, timerText)
};
