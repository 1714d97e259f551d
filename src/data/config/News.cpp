/*
 * Keeps the downloaded news and decides what is unread. Reading is one mark in the profile, the
 * number after the last item read, while each reward is recorded as a purchased code.
 */
#include "data/config/News.h"

#include "data/profile/Profile.h"

#include <algorithm>

HALVIK_REGISTER(News)

namespace {

constexpr int LastBeginnerStep = 4;

std::string RewardCode(int number)
{
    return fmt::format("N{}", number);
}

} // namespace

bool News::Item::IsRead() const
{
    return number < Profile::GetNews();
}

void News::Item::SetIsRead(bool /*value*/) const
{
    // The test keeps the mark from moving back. Reading item 5 stores 6; reading item 3 afterwards
    // changes nothing.
    if (!IsRead())
        Profile::SetNews(TruncateToInt(number + 1.0));
}

bool News::Item::GetRewarded() const
{
    return Profile::IsPurchased(RewardCode(number));
}

void News::Item::SetRewrded() const
{
    Profile::Data().AddPurchasedItem(RewardCode(number));
}

bool News::SetData(std::string_view json)
{
    auto downloaded = FromJson<Data>(json);
    if (!downloaded)
        return false;
    Instance().data = std::move(*downloaded);
    SaveData(Instance().data);
    return true;
}

std::vector<Shared<News::Item>> News::List()
{
    std::vector<Shared<Item>>& list = Instance().data.list;
    // This removes items from the instance's own list, after SetData has already saved the full
    // one.
    std::erase_if(list, [](const Shared<Item>& item) { return !item->IsMarketValid(); });
    return list;
}

bool News::Exists()
{
    const std::vector<Shared<Item>> items = List();
    // Marking comes before the final check, so it sees the new mark.
    if (Profile::Tutorials() <= LastBeginnerStep) {
        for (const Shared<Item>& item : items) {
            item->SetIsRead();
            if (item->reward > 0)
                item->SetRewrded();
        }
    }
    return !std::ranges::all_of(items, &Item::IsRead);
}
