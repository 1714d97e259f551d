/*
 * Fills one row of the cast list with a face, an English name and a Persian line.
 */
#include "menus/popups/UiCastItem.h"

#include "core/helpers/CoreEx.h"
#include "engine/base/Text.h"

HALVIK_REGISTER(UiCastItem)

UiCastItem& UiCastItem::Setup(const StoryCharacter& storyCharacter)
{
    faceImage->sprite = storyCharacter.face;
    englishNameLabel->text = storyCharacter.englishName;

    // A reference, so both replacements change the label itself. They use up the placeholders, and
    // a second Setup on the same row would find none.
    std::string& pattern = persianLabel->text;
    pattern = Text::Replace(pattern, "{0}", CoreEx::Persian(storyCharacter.persianName, true));
    pattern = Text::Replace(pattern, "{1}", CoreEx::Persian(storyCharacter.NickName(), true));
    return *this;
}
