/*
 * Draws a car in one of three states, chosen by whether the player has a profile for it and
 * whether it is unlocked. Without a profile only the silhouette shows; with one but still locked,
 * a faint photograph lies over it; once unlocked, the photograph is opaque and the silhouette and
 * card bar are hidden.
 */
#include "garage/selection/UiSelectRacerItem.h"

#include "core/helpers/ImageEx.h"
#include "data/profile/ProfileRacers.h"
#include "engine/canvas/Button.h"
#include "garage/scene/GarageRacerImager.h"

HALVIK_REGISTER(UiSelectRacerItem)

namespace {

constexpr float SecondsBetweenTaps = 1;
/// Of the photograph of a car whose cards are being collected.
constexpr float GlimpseAlpha = 0.05f;

} // namespace

UiSelectRacerItem& UiSelectRacerItem::Setup(Ref<RacerConfig> racer, std::function<void(UiSelectRacerItem&)> callback)
{
    config = racer;
    const Ref<Button> button = GetComponent<Button>();
    button->onClick.Add(*this, [this, button, callback = std::move(callback)] {
        // The pause is set up before the callback, which may close the screen that holds this
        // tile.
        button->interactable = false;
        DelayCall(SecondsBetweenTaps, [button] { button->interactable = true; });
        callback(*this);
    });
    UpdateVisual();
    return *this;
}

void UiSelectRacerItem::UpdateVisual()
{
    // UpdateVisual is public, and there is no car to draw until Setup has run.
    if (!config)
        return;
    const int id = config->Id();
    const Shared<RacerProfile> owned = Profile::Racers::GetById(id);
    const bool isUnlocked = Profile::Racers::IsUnlocked(id);

    // Pictures are cached by size, so any other size would miss the ones that LoadCache prepared.
    const Vec2 size = GarageRacerImager::ThumbnailSize;
    racerImage->sprite =
        GarageRacerImager::GetImageOpaque(id, owned ? owned->Custom() : config->DefaultRacerCustom(), size.x, size.y);
    ImageEx::SetColorAlpha(racerImage, isUnlocked ? 1 : GlimpseAlpha).SetActive(owned != nullptr);
    silhouette->sprite = config->halfIcon;
    silhouette->SetActive(!isUnlocked);

    nameLabel->text = config->Name();
    // A car without a profile is rated at the default level data.
    rankLabel->SetFormatedText(config->ComputePower(owned ? owned->Level() : RacerLevelData{}), config->MaxPower());
    unlockButton->SetActive(Profile::Racers::IsUnlocking(id));
    selectedFrame->SetActive(id == Profile::Racers::CurrentId());
    DisplayCards(owned != nullptr, isUnlocked);
}

void UiSelectRacerItem::DisplayCards(bool isOwned, bool isUnlocked)
{
    const int cards = Profile::Racers::GetCollectedCards(config->Id());
    cardsImage->SetActive(isOwned && !isUnlocked);
    cardsLabel->SetFormatedText(cards, config->CardCount());
    ImageEx::SetFillAmount(cardsBar, cards, config->CardCount()).Owner().Parent()->SetActive(!isUnlocked);
}
