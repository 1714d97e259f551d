/*
 * Rewrites the label every real second with the days, hours and minutes left, holding at zero once
 * the season has ended.
 */
#include "menus/league/UiLeagueEndTimer.h"

#include "garage/timers/TimerManager.h"

HALVIK_REGISTER(UiLeagueEndTimer)

Task UiLeagueEndTimer::Start()
{
    for (;;) {
        const int remaining = TimerManager::GetRemainSeconds(TimerManager::Type::LeagueTotal, 0);
        const TimerManager::TimeDetails left{std::max(0, remaining)};
        timerText->SetFormatedText(left.days, left.hours, left.minutes);
        co_await RealSeconds(1);
    }
}
