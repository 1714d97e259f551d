#pragma once

#include "data/story/StoryCharacter.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// One character of the cast list, named in both languages.
class UiCastItem final : public Component {
public:
    UiCastItem& Setup(const StoryCharacter& storyCharacter);

private:
    Ref<Image> faceImage;
    Ref<Label> englishNameLabel;
    /// Its own text is the pattern, with "{0}" for the Persian name and "{1}" for the nickname.
    Ref<Label> persianLabel;
    HALVIK_FIELDS(UiCastItem, Component, faceImage, englishNameLabel, persianLabel)
};
