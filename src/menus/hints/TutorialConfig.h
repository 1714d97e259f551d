#pragma once

#include "data/story/StoryCharacter.h"

/// One hint of the narrator, packaged as "Tutorials/<id>".
class TutorialConfig final : public Asset {
public:
    /// The hint of that id, in the variant of the player's journey test group when it has one. Null when there is none.
    static Shared<TutorialConfig> Find(const std::string& id);

    /// "@" becomes the player's name, and "{0}" to "{3}" the nicknames of the four characters below.
    std::string GetMessage();
    void SetMessage(std::string rawMessage) { message = std::move(rawMessage); }

    Shared<StoryCharacter> storyNarrator;
    /// Stands opposite the speaker.
    Shared<StoryCharacter> narratorTarget;
    // These two are only spoken of.
    Shared<StoryCharacter> referenceName2;
    Shared<StoryCharacter> referenceName3;
    /// Whether the hint asks a question, which the player may refuse.
    bool displayNoButton = false;
    Shared<TutorialConfig> next;

private:
    void Validate() const override;
    std::string TextKey() const { return "tutorial_" + Name(); }

    /// When empty, it is taken from the text table at the first use and then kept.
    std::string message;
    HALVIK_FIELDS(TutorialConfig, Asset, message, storyNarrator, narratorTarget, referenceName2, referenceName3,
                  displayNoButton, next)
};
