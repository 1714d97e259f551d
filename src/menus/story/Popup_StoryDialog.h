#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

class StoryCharacter;

/// One spoken line of a story character.
class Popup_StoryDialog final : public Halvik::GameState {
public:
    /// Every "@" in the message stands for the player's name. The action may be empty, and the back key skips it.
    Popup_StoryDialog& Setup(const Shared<StoryCharacter>& character, std::string_view message, Action onFinished);
    /// Shows the speaker as a silhouette.
    Popup_StoryDialog& DisplayInBlack();

private:
    Task Start() override;

    Ref<Halvik::Localization::LocalText> title;
    Ref<Halvik::Localization::LocalText> descLabel;
    Ref<Image> characterImage;
    Ref<Button> closeButton;
    HALVIK_FIELDS(Popup_StoryDialog, GameState, title, descLabel, characterImage, closeButton)
};
