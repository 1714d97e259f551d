/*
 * Moves gems, coins and fuel in and out of the record's encrypted cells. Gems and coins share one
 * path: a table pairs each cell with its limit and events, and Earn and Spend change the balance
 * before raising the event, so a listener already reads the new amount. Fuel and its capacity use
 * the cells directly and raise no event.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"

namespace Profile {
namespace {

using Cell = ProfileData::Cell;

// Holds references to the events, not copies, so listeners added later are still reached.
struct Currency {
    Cell cell;
    int maxAtOnce;
    const CurrencyEvent& onEarned;
    const CurrencyEvent& onSpent;
};

/// In the order of a list of amounts.
constexpr std::array<Currency, 2> Currencies{
    {{Cell::Gems, MaxGemsAtOnce, OnEarnedGem, OnSpendGem}, {Cell::Coins, MaxCoinsAtOnce, OnEarnedGold, OnSpendGold}}};

int Read(Cell cell)
{
    return Data()[cell].Decrypt();
}

// The sum is made in double, which holds it exactly, because two ints could overflow before
// TruncateToInt limits the result.
void Add(Cell cell, int amount)
{
    Data()[cell].Encrypt(TruncateToInt(static_cast<double>(Read(cell)) + amount));
}

// Zero and amounts above the limit are dropped without an event, while a negative amount passes
// and lowers the balance.
void Earn(const Currency& currency, int amount, const std::string& gate, const std::string& item)
{
    if (amount == 0 || amount > currency.maxAtOnce)
        return;
    Add(currency.cell, amount);
    currency.onEarned(amount, gate, item);
}

/// A negative amount, as a server's tuning may give, is no payout and takes nothing.
void EarnInParts(const Currency& currency, int amount, const std::string& gate, const std::string& item)
{
    if (amount < 0)
        return;
    // 25000 gems go in as 9999, 9999 and 5002, raising three events. An exact 9999 skips the loop
    // and is paid once below.
    for (; amount > currency.maxAtOnce; amount -= currency.maxAtOnce)
        Earn(currency, currency.maxAtOnce, gate, item);
    Earn(currency, amount, gate, item);
}

bool Spend(const Currency& currency, int amount, const std::string& gate, const std::string& item)
{
    // Covering the amount first keeps the balance from falling below zero.
    if (amount <= 0 || Read(currency.cell) < amount)
        return false;
    Add(currency.cell, -amount);
    currency.onSpent(amount, gate, item);
    return true;
}

} // namespace

int Gems()
{
    return Read(Cell::Gems);
}

int Coins()
{
    return Read(Cell::Coins);
}

void Grant(const std::string& gate, const std::string& item, int gems, int coins)
{
    EarnInParts(Currencies[0], gems, gate, item);
    EarnInParts(Currencies[1], coins, gate, item);
}

void ComputeIn(const std::string& gate, const std::string& item, const std::vector<int>& amounts)
{
    for (std::size_t index = 0; index < std::min(amounts.size(), Currencies.size()); ++index)
        Earn(Currencies[index], amounts[index], gate, item);
}

void ComputeOut(const std::string& gate, const std::string& item, const std::function<void(const Payment&)>& callback,
                const std::vector<int>& amounts)
{
    Payment paid{};
    // Entries past the second are ignored and missing ones stay false. With 50 gems and 100 coins,
    // a request for {30, 200} takes the gems and refuses the coins.
    for (std::size_t index = 0; index < std::min(amounts.size(), Currencies.size()); ++index)
        paid[index] = Spend(Currencies[index], amounts[index], gate, item);
    if (callback)
        callback(paid);
}

int Fuel()
{
    return Read(Cell::Fuel);
}

void SetFuel(int value)
{
    Data()[Cell::Fuel].Encrypt(value);
}

int FuelCapacity()
{
    // Reading can write: a stored capacity below the configured one is raised for good, so it
    // stays if the configuration later shrinks.
    if (const int least = GlobalConfig::RemoteConfig().fuel.count; Read(Cell::FuelCapacity) < least)
        Data()[Cell::FuelCapacity].Encrypt(least);
    return Read(Cell::FuelCapacity);
}

void AddFuelCapacity(int step)
{
    Add(Cell::FuelCapacity, step);
}

} // namespace Profile
