/*
 * Works out the next package of parts the car lacks, shows its size and price, and grants the
 * parts once they are paid for. Setup builds the offer and hands it to the click handler, so the
 * parts granted are the ones that were shown and priced. The rewards popup then receives the
 * caller's callback.
 */
#include "garage/custom/UiCustomePackage.h"

#include "app/Game.h"
#include "core/helpers/TransformEx.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "garage/custom/CustomCategory.h"
#include "garage/rewards/Popup_Rewards.h"
#include "garage/rewards/RewardLogic.h"
#include "garage/shop/ShopLogic.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(UiCustomePackage)

namespace {

struct Offer {
    std::vector<int> partIds;
    int gems = 0;
};

Offer NextOffer(const CustomCategory& category, int racerId)
{
    if (!category.HasLockedParts())
        return {};

    const auto& cost = GlobalConfig::Shop().racerCosts.*category.packageCost;
    Offer offer;
    int ownedCount = 0;
    // Runs through the whole list even when the offer is full, because the price needs the count
    // of all owned parts. With a package size of 3 and parts 1 to 6, of which 1 and 3 are owned,
    // it offers 2, 4 and 5 and counts 2 owned.
    for (const RacerCustomPresenter* part : category.templates(racerId)) {
        if (Profile::IsUnlockedCustom(category.type, racerId, part->Id()))
            ++ownedCount;
        else if (std::ssize(offer.partIds) < cost.count)
            offer.partIds.push_back(part->Id());
    }
    offer.gems = ShopLogic::GetCustomPackagePrice(ownedCount, cost, *RacerFactory::Racer::GetConfig(racerId));
    return offer;
}

} // namespace

void UiCustomePackage::Setup(RacerCustomeType type, int racerId, Action after)
{
    const Offer offer = NextOffer(CustomCategory::Of(type), racerId);
    SetActive(!offer.partIds.empty());
    if (offer.partIds.empty())
        return;

    callbackFunc = std::move(after);
    const auto& kinds = RewardLogic::PartKinds;
    // The place of the type in PartKinds selects the picture, so the children must follow the same
    // order.
    TransformEx::SetActiveChild(images, static_cast<int>(std::ranges::find(kinds, type) - kinds.begin()));
    customeCount->SetFormatedText(static_cast<int>(offer.partIds.size()));
    price->SetFormatedText(offer.gems);
    // Setup runs each time a category opens; without this, one click would also buy earlier
    // offers.
    purchase->onClick.Clear();
    purchase->onClick.Add(*this, [this, type, racerId, offer] {
        Halvik::Game::InitializeEnvironment(GlobalAnalytics::custom, GlobalAnalytics::Convert(type), offer.gems,
                                            [&](const auto&) { Grant(type, racerId, offer.partIds); });
    });
}

void UiCustomePackage::Grant(RacerCustomeType type, int racerId, const std::vector<int>& partIds)
{
    purchase->onClick.Clear();
    for (const int partId : partIds) {
        Profile::Racers::AddCustome(type, racerId, partId);
        Popup_Rewards::AddCustomCard(type, racerId, partId);
    }
    Popup_Rewards::Display(callbackFunc);
}
