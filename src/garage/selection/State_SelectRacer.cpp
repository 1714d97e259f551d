/*
 * Lays out one tile for each car, with a separator wherever the group changes, by moving a Cursor
 * through columns of two cells. Start builds the tiles first and then scrolls container to the
 * offset that PreClose saved under the same key. A tap comes back through the callback given to
 * each tile, and OnRacerTapped picks the next screen.
 */
#include "garage/selection/State_SelectRacer.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/device/Preferences.h"
#include "garage/inventory/Popup_Inventory.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/selection/State_UnlockRacer.h"
#include "garage/showroom/State_Garage.h"
#include "menus/hints/Popup_Tutorial.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(State_SelectRacer)

namespace {

constexpr std::string_view LastPositionKey = "StateGarage.LastPosition";

/// Walks down each column of two cells, and then on to the next.
struct Cursor {
    // A y below 0 means that the upper cell is taken and the lower one is next. At the top of a
    // column nothing happens, so a group with an even number of cars leaves no empty column behind
    // it.
    void FinishColumn()
    {
        if (position.y < 0)
            position = {position.x + columnStep, 0};
    }

    void Advance()
    {
        if (position.y < 0)
            FinishColumn();
        else
            position.y = lowerRow;
    }

    float columnStep = 0;
    float lowerRow = 0;
    Vec2 position;
};

} // namespace

float State_SelectRacer::PreClose()
{
    if (container)
        Preferences::SetFloat(LastPositionKey, container->AnchoredPosition().x);
    return GameState::PreClose();
}

Task State_SelectRacer::Start()
{
    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    UpdateInventoryButton();
    inventoryButton->onClick.Add(*this, [this] {
        gameManager()->OpenPopup<Popup_Inventory>()->Setup(Guarded(*this, [this] { UpdateInventoryButton(); }));
    });

    BuildTiles();
    TransformEx::SetAnchordPositionX(container, Preferences::GetFloat(LastPositionKey));
    Popup_Tutorial::Display("garage_gallery", true);
    GlobalAnalytics::FTUE("gallery:open");
    GlobalAnalytics::CarsUnlocked();
    return {};
}

void State_SelectRacer::UpdateInventoryButton()
{
    inventoryButton->interactable = Popup_Inventory::ComputeNumberOfCards() > 0;
}

void State_SelectRacer::BuildTiles()
{
    // The loop compares each car only with the one before it, so cars of one group must stand
    // together or the group would get several separators.
    RacerFactory::Racer::SortByGroup();
    const Vec2 tileSize = itemTemplate->rectTransform()->Size();
    // With a tile 190 high in a container 400 high, lowerRow is 190 - 400 = -210. It must be
    // negative, as Cursor tells the rows apart by the sign of y.
    Cursor cursor{.columnStep = tileSize.x + itemSpace, .lowerRow = tileSize.y - container->Height()};
    int lastGroup = -1;

    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        // The exchange stores this car's group and yields the previous one. Starting from -1 gives
        // the first car a separator too.
        if (std::exchange(lastGroup, config->GroupId()) != config->GroupId()) {
            cursor.FinishColumn();
            AddSeparator(*config, cursor.position.x);
            cursor.position.x += separatorTemplate->Width() + itemSpace;
        }
        SceneObjectEx::Clone<UiSelectRacerItem>(itemTemplate)
            ->Setup(config, [this](const UiSelectRacerItem& tile) { OnRacerTapped(tile.config->Id()); })
            .rectTransform()
            ->SetAnchoredPosition(cursor.position);
        cursor.Advance();
    }

    comingSoon->Owner().SetSiblingIndex(container->Owner().ChildCount());
    comingSoon->SetAnchoredPosition(cursor.position);
    // The cursor still stands in the column that comingSoon occupies, in either row, so one more
    // step takes that column in.
    container->SetWidth(cursor.position.x + cursor.columnStep);
    separatorTemplate->SetActive(false);
    itemTemplate->SetActive(false);
}

void State_SelectRacer::AddSeparator(const RacerConfig& firstOfGroup, float x)
{
    SceneObject& separator = SceneObjectEx::Clone(separatorTemplate);
    TransformEx::SetAnchordPositionX(separator, x);
    separator.GetComponentInChildren<Label>(Search::IncludeInactive)->text = firstOfGroup.GroupIdLabel();
}

void State_SelectRacer::OnRacerTapped(int racerId)
{
    // Both calls precede the branches, so even a locked car becomes the current one.
    GarageRacer::LoadRacer(racerId);
    Profile::Racers::SetCurrentId(racerId);
    // Unlock is tried only while IsUnlocking holds. Should it return false, a car that is still
    // locked falls through to the garage.
    if (Profile::Racers::IsUnlocking(racerId) && Profile::Racers::Unlock(racerId)) {
        gameManager()->OpenState<State_UnlockRacer>()->Setup(racerId);
        Account::SyncWidthServer(false);
    } else if (Profile::Racers::IsUnlocked(racerId)) {
        Back();
    } else {
        gameManager()->OpenState<State_Garage>();
    }
}
