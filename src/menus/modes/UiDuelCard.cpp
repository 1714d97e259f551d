/*
 * Puts the pictures of the car and the opponent, and the opponent's nickname, on a duel poster.
 */
#include "menus/modes/UiDuelCard.h"

#include "data/config/GlobalFactory.h"
#include "data/racers/RacerProfile.h"
#include "engine/scene/RectTransform.h"
#include "garage/scene/GarageRacerImager.h"

void UiDuelCard::DisplayRacer(const RacerProfile& racer)
{
    constexpr int PosterPose = 1;
    // The car is drawn at the size of its widget, so the widget must have its size before this
    // runs.
    const Vec2 size = racerImage->AsRect()->Size();
    racerImage->sprite =
        GarageRacerImager::GetImageTransparentTemporary(racer.Id(), racer.Custom(), size.x, size.y, PosterPose);
}

void UiDuelCard::DisplayOpponent(int characterId)
{
    const Shared<StoryCharacter> character = GlobalFactory::Characters::Load(characterId);
    title->SetFormatedText(character->NickName());
    characterImage->sprite = character->fullBody;
}
