/*
 * Maps the badge's type to the timer it follows; the timer's updates then switch the label.
 */
#include "menus/home/UiHomeMarketLabel.h"

HALVIK_REGISTER(UiHomeMarketLabel)

TimerManager::Type UiHomeMarketLabel::TimerType() const
{
    switch (type) {
    case Type::FreeDailyBox0:
        return TimerManager::Type::FreeBoxItem0;
    case Type::FreeDailyBox1:
        return TimerManager::Type::FreeBoxItem1;
    case Type::BlackMarket:
        return TimerManager::Type::BlackMarketShopTimer;
    }
    // Reached only if the field holds a number outside its enum.
    return TimerManager::Type::Null;
}
