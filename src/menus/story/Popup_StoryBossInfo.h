/*
 * Declares a popup that Setup fills from a chapter and Start reveals.
 */
#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

class ChapterConfig;

/// The profile of a chapter's boss.
class Popup_StoryBossInfo final : public Halvik::GameState {
public:
    // The chapter must have a boss. It is read only during the call, and the returned reference
    // allows chaining.
    Popup_StoryBossInfo& Setup(const ChapterConfig& chapter);

private:
    Task Start() override;

    Ref<Image> image;
    Ref<Halvik::Localization::LocalText> nameLabel;
    Ref<Halvik::Localization::LocalText> specialtiesLabel;
    Ref<Halvik::Localization::LocalText> recordsLabel;
    // Serves both to finish the typing and to close.
    Ref<Button> backButton;
    HALVIK_FIELDS(Popup_StoryBossInfo, GameState, image, nameLabel, specialtiesLabel, recordsLabel, backButton)
};
