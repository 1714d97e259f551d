// The half of UiBlackMarketPackage that chooses, prices and stores the offers.
#include "core/helpers/CoreEx.h"
#include "core/helpers/Utilities.h"
#include "core/storage/PrefsEx.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "garage/market/UiBlackMarketPackage.h"
#include "garage/rewards/RewardLogic.h"

namespace {

using Package = UiBlackMarketPackage::Package;

constexpr std::string_view PackagesKey = "BlackMarket.Packages";
// Caps the draws of one SelectRacer call, because a draw may miss. CreatePackages can call it
// twice for a round, so a round takes at most 42 draws.
constexpr int MostDraws = 21;
// The configured price factors are thousandths of the car's price.
constexpr float PerMille = 0.001f;
constexpr int CoinPriceChance = 50;

// Refusing cars that are already on offer keeps CreatePackages from offering one car twice, since
// it adds its picks to the list one at a time.
bool IsAvailable(int racerId)
{
    return RacerFactory::Racer::GetConfig(racerId) && !Profile::Racers::IsUnlocked(racerId) &&
           !UiBlackMarketPackage::PackageExist(racerId);
}

// The result keeps the catalogue's order and may include cars that are on offer, so a pick from it
// still has to pass IsAvailable.
std::vector<int> LockedRacers(const std::function<bool(const RacerConfig&)>& matches)
{
    std::vector<int> ids;
    for (const Ref<RacerConfig>& racer : RacerFactory::Racer::All())
        if (!Profile::Racers::IsUnlocked(racer->Id()) && matches(*racer))
            ids.push_back(racer->Id());
    return ids;
}

/// The locked cars outside the selected car's class whose collected cards compare so with their class's limit.
std::vector<int> RacersOfOtherGroups(const std::vector<int>& limits, auto compare)
{
    const int currentGroup = Profile::Racers::CurrentGroup();
    return LockedRacers([&](const RacerConfig& racer) {
        // An empty list of limits matches no car. It is tested first, so that ClampedAt is not
        // asked for an entry of an empty list.
        return !limits.empty() && racer.GroupId() != currentGroup &&
               compare(Profile::Racers::GetCollectedCards(racer.Id()), ClampedAt(limits, racer.GroupId()));
    });
}

bool HasCurrentRacer()
{
    return RacerFactory::Racer::GetConfig(Profile::Racers::CurrentId()) != nullptr;
}

int DrawAvailable(std::vector<int> ids)
{
    // The filter runs before the draw, so an available car in the list cannot be missed by picking
    // an unavailable one.
    std::erase_if(ids, std::not_fn(IsAvailable));
    return CoreEx::RandomOne(ids);
}

int SelectRandomRacerId_Bell(int packindex)
{
    const int radius = GlobalConfig::Probabilities().blackmarketRacerRadius;
    // Later offers look further along the catalogue. With a radius of 3 and the first locked car
    // at position 10, pack 0 centres on 10 and pack 1 on 13.
    const int center = RewardLogic::FindIndexOfFirstlockedRacerAfterSelected() + packindex * radius;
    const int drawn = Halvik::Utilities::SelectProbability(center + radius, center, radius);
    const auto& racers = RacerFactory::Racer::All();
    // The centre can lie past the last car, so the draw is checked before it serves as an index. A
    // miss returns 0, and SelectRacer draws again.
    if (drawn < 0 || drawn >= std::ssize(racers))
        return 0;
    const int id = racers[drawn]->Id();
    return IsAvailable(id) ? id : 0;
}

int SelectRandomRacerId_Interested()
{
    const auto& search = GlobalConfig::Shop().blackMarket.interestedSearch;
    if (!HasCurrentRacer())
        return 0;
    const std::vector<int> candidates = RacersOfOtherGroups(search.minReqCards, std::greater{});
    // The minimum counts cars that are on offer too, because availability is checked after the
    // draw. A car that holds exactly its class's limit is no candidate, as the comparison is
    // strict.
    if (std::ssize(candidates) < search.minCandidateCount)
        return 0;
    const int id = CoreEx::RandomOne(candidates);
    return IsAvailable(id) ? id : 0;
}

int SelectRandomRacerId_Suggestion()
{
    const auto& search = GlobalConfig::Shop().blackMarket.suggestionSearch;
    if (const int id = DrawAvailable(search.bestRacerIds))
        return id;
    // Without a configured current car the search ends at the favourites, and even the last step,
    // which takes any locked car, is skipped.
    if (!HasCurrentRacer())
        return 0;
    if (const int id = DrawAvailable(RacersOfOtherGroups(search.maxReqCards, std::less{})))
        return id;
    return DrawAvailable(LockedRacers([](const RacerConfig&) { return true; }));
}

Package MakePackage(const RacerConfig& racer)
{
    const auto& terms = GlobalConfig::RemoteConfig().blackMarket;
    const auto share = [&](int perMille) {
        // The product is taken in 64 bits, as it could overflow an int. A price of 2000 with a
        // factor of 50 gives 100.
        return static_cast<float>(std::int64_t{racer.Price()} * perMille) * PerMille;
    };
    // Both counts start equal, so the first card costs just the base price.
    Package package{.racerId = racer.Id(),
                    .racerCardsCount = racer.CardCount(),
                    .count = terms.count,
                    .maxCount = terms.count,
                    .priceIsCoins = Random::Shared().Int(0, 100) < CoinPriceChance,
                    .basePrice = RoundToInt(share(terms.basePriceFactor)),
                    .priceRatio = share(terms.priceRatio)};
    // Base and step are converted together, so that the price climbs at the same rate in either
    // currency. At 10 coins a gem, a base of 100 and a step of 2.4 become 1000 and 24.
    if (package.priceIsCoins) {
        const int gemToCoin = GlobalConfig::Shop().gemToCoin;
        package.basePrice = TruncateToInt(static_cast<double>(package.basePrice) * gemToCoin);
        package.priceRatio *= static_cast<float>(gemToCoin);
    }
    return package;
}

} // namespace

// The step keeps its fraction and only the sum is rounded, so small steps are not lost. With a
// base of 100 and a step of 2.4, the cards cost 100, 102, 105 and 107.
int Package::Price() const
{
    return RoundToInt(static_cast<float>(basePrice) + priceRatio * static_cast<float>(maxCount - count));
}

void UiBlackMarketPackage::LoadPackages()
{
    packages = Halvik::PrefsEx::GetObject<std::vector<Shared<Package>>>(PackagesKey);
    // Null entries must go as well, because PackageExist reads through the stored pointers without
    // a check.
    std::erase_if(packages, [](const Shared<Package>& package) {
        return !package || !RacerFactory::Racer::GetConfig(package->racerId);
    });
    // A single surviving offer is enough to keep the list: it is not topped up to PackageCount.
    if (packages.empty())
        CreatePackages();
}

void UiBlackMarketPackage::SavePackages()
{
    Halvik::PrefsEx::SetObject(PackagesKey, packages);
}

Shared<Package> UiBlackMarketPackage::GetPackage(int index)
{
    // The caller shares the stored object, so a count lowered through the result is what
    // SavePackages writes. With three offers, index 3 gives the first one again.
    return packages.empty() ? nullptr : WrappedAt(packages, index);
}

bool UiBlackMarketPackage::PackageExist(int racerId)
{
    return std::ranges::any_of(packages,
                               [racerId](const Shared<Package>& package) { return package->racerId == racerId; });
}

// Leaves the tiles as they are drawn. The next LoadPackages finds the list empty and makes new
// offers.
void UiBlackMarketPackage::ClearAll()
{
    packages.clear();
    SavePackages();
}

void UiBlackMarketPackage::CreatePackages()
{
    // The old offers go first, or IsAvailable would refuse their cars in the new draw.
    packages.clear();
    Model model = Model::Bell;
    for (int index = 0; index < PackageCount; ++index) {
        Ref<RacerConfig> racer = SelectRacer(index, model);
        // Rounds 0 and 1 try Bell. The switch comes before the check for a miss, so a miss in
        // round 1 goes on to Suggestion, while one in round 0 tries Bell again. Rounds 2 and 3
        // begin with Interested, unless an earlier miss has already moved the model to Suggestion,
        // where it stays.
        if (index == 1)
            model = Model::Interested;
        if (!racer) {
            if (model == Model::Interested)
                model = Model::Suggestion;
            racer = SelectRacer(index, model);
        }
        if (racer)
            packages.push_back(std::make_shared<Package>(MakePackage(*racer)));
    }
    SavePackages();
    DisplayAll();
}

bool UiBlackMarketPackage::CanOffer()
{
    // Cars on offer count here too, which fits CreatePackages, as that empties the list before it
    // draws.
    return !LockedRacers([](const RacerConfig&) { return true; }).empty();
}

Ref<RacerConfig> UiBlackMarketPackage::SelectRacer(int index, Model model)
{
    for (int draw = 0; draw < MostDraws; ++draw)
        if (const int id = SelectRandomRacerId(index, model))
            return RacerFactory::Racer::GetConfig(id);
    return nullptr;
}

// The index matters to Bell alone; the other two models draw alike for every tile.
int UiBlackMarketPackage::SelectRandomRacerId(int packindex, Model model)
{
    switch (model) {
    case Model::Bell:
        return SelectRandomRacerId_Bell(packindex);
    case Model::Interested:
        return SelectRandomRacerId_Interested();
    case Model::Suggestion:
        return SelectRandomRacerId_Suggestion();
    }
    return 0;
}
