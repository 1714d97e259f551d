#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"
#include "ui/localization/TextTyper.h"

class TutorialConfig;

/// A hint, typed out beside the story character who speaks it. A chain of hints shares one popup.
class Popup_Tutorial final : public Halvik::GameState {
public:
    /// True at the end of the chain. False when the player refuses, and when there is no such hint. May be empty.
    using Callback = std::function<void(bool isOk)>;

    /// Queues the hint, to appear once no popup is open.
    static void Display(const std::string& id, bool showOnce);
    /// Opens it now, and answers null when nothing opened. A show-once hint that was asked for before does not call
    /// back. An override replaces the hint's text for the rest of the run.
    static Ref<Popup_Tutorial> Display(const std::string& id, bool showOnce, const Callback& onFinished,
                                       const std::string& overrideMessage = {});

    Popup_Tutorial& Setup(const Shared<TutorialConfig>& config, const Callback& onFinished);

    void Back() override {}

private:
    void OnCreate() override;
    Task Start() override;
    SceneObject& TargetPanel() const { return *targetOfNarrator->Owner().Parent(); }
    void ShowCharacters(const TutorialConfig& config);
    void Finish(bool isOk, const Callback& onFinished);

    /// Neither has a key.
    Ref<Halvik::Localization::LocalText> descText;
    Ref<Halvik::Localization::LocalText> narratorName;
    Ref<Halvik::TextTyper> descTextTyper;
    Ref<Image> narrator;
    /// Its parent is the panel that slides in.
    Ref<Image> targetOfNarrator;
    Ref<Button> nextButton;
    Ref<Button> cancelButton;
    HALVIK_FIELDS(Popup_Tutorial, GameState, descText, narratorName, descTextTyper, narrator, targetOfNarrator,
                  nextButton, cancelButton)
};
