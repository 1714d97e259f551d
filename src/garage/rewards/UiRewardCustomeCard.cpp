/*
 * Fills the tile of a won part from its type, car and part id. The type's place in
 * RewardLogic::PartKinds picks both the icon and the name, and the part's place among the car's
 * templates gives its number.
 */
#include "garage/rewards/UiRewardCustomeCard.h"

#include "data/racers/RacerFactory.h"
#include "garage/rewards/RewardLogic.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

#include <algorithm>

namespace {

constexpr int FirstKindName = 111070;

/// −1 for a value that is not in the list.
template <class Projection = std::identity>
int IndexOf(const auto& list, const auto& value, Projection projection = {})
{
    const auto found = std::ranges::find(list, value, projection);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

HALVIK_REGISTER(UiRewardCustomeCard)

UiRewardCustomeCard& UiRewardCustomeCard::Setup(RacerCustomeType type, int racerId, int customeId)
{
    const Ref<RacerConfig> config = RacerFactory::Racer::GetConfigOrStandIn(racerId);
    image->sprite = config->halfIcon;
    TextEx::SetText(nameLabel, config->Name());

    // One index serves twice: a type at place 2 lights child 2 and takes text 111070 + 2 = 111072.
    const int kind = IndexOf(RewardLogic::PartKinds, type);
    for (int index = 0; index < icons->ChildCount(); ++index)
        icons->Child(index).SetActive(index == kind);
    // At −1 the loop above has already switched every icon off.
    if (kind < 0) {
        customeLabel->SetFormatedText("", 1);
        return *this;
    }
    const int position = IndexOf(RewardLogic::GetPartTemplates(type, racerId), customeId, &RacerCustomPresenter::Id);
    // Numbers start from 1, and an id that is not among the templates shows 0.
    customeLabel->SetFormatedText(Halvik::Localization::LocalKit::Get(FirstKindName + kind), position + 1);
    return *this;
}
