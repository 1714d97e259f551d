/*
 * Turns running timers, the fuel level and configured reminders into local notifications. Start
 * subscribes ScheduleNotification to the event of MobileNotification; when that fires, each
 * settings switch that is on passes its delay to SendWithAppIcon, which drops short delays and
 * looks up the texts. The configured reminders go straight to MobileNotification, so the minimum
 * delay does not apply to them.
 */
#include "garage/notifications/NotificationManager.h"

#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "garage/fuel/FuelSystem.h"
#include "menus/settings/GameSettings.h"
#include "services/notifications/MobileNotification.h"
#include "ui/localization/LocalKit.h"

namespace GameLocalPush {
namespace {

namespace LocalKit = Halvik::Localization::LocalKit;
using Halvik::MobileNotification;
using Timer = TimerManager::Type;

// A text id is the base plus the type's value: LeagueStart is 2, so its title is 111082 and its
// message 111092. With the bases 10 apart, an eleventh type's title would collide with the first
// message.
constexpr int FirstTitle = 111080;
constexpr int FirstMessage = 111090;
// In seconds. A delay of exactly 300 is still dropped.
constexpr int LongestIgnoredDelay = 300;
constexpr char AppIcon[] = "app_icon";

std::string TextOf(NotificationType type, int firstId)
{
    // The bounds name the first and last enumerators, so a type added after DailyRaces is rejected
    // until the upper one moves.
    if (type >= NotificationType::FullFuel && type <= NotificationType::DailyRaces)
        return LocalKit::Get(firstId + static_cast<int>(type));
    Log::Error("Please add notificaitonType: {}", static_cast<int>(type));
    return {};
}

int Remaining(Timer timer)
{
    return TimerManager::GetRemainSeconds(timer);
}

void SendReminders()
{
    for (const MobileNotification::UserData& entry : GlobalConfig::Notifications())
        MobileNotification::SendNotification(entry.delayTime, LocalKit::Get(entry.titleId), LocalKit::Get(entry.bodyId),
                                             AppIcon);
}

/// 0 while the tank is at least half full.
int SecondsToFullTank()
{
    const int fuel = FuelSystem::Compute(0);
    const int capacity = Profile::FuelCapacity();
    // With a capacity of 10, a fuel of 4 gives 6 refill intervals, and a fuel of 5 gives 0, which
    // SendWithAppIcon then drops.
    return fuel < capacity / 2 ? TruncateToInt(static_cast<double>(capacity - fuel) * FuelSystem::RefillInterval()) : 0;
}

} // namespace

HALVIK_REGISTER(NotificationManager)

void NotificationManager::ScheduleNotification()
{
    if (GameSettings::IsCommonsNotificationActive()) {
        SendReminders();
        SendWithAppIcon(Remaining(Timer::DailyRaces), NotificationType::DailyRaces);
    }
    if (GameSettings::IsBlackMarketActive())
        SendWithAppIcon(Remaining(Timer::BlackMarketShopTimer), NotificationType::BlackMarketStore);
    if (GameSettings::IsFullFuelActiveNotificationActive())
        SendWithAppIcon(SecondsToFullTank(), NotificationType::FullFuel);
    // One notification serves both boxes, timed for the earlier: 900 and 4000 seconds give 900.
    if (GameSettings::IsFreePackageNotificationActive())
        SendWithAppIcon(std::min(Remaining(Timer::FreeBoxItem0), Remaining(Timer::FreeBoxItem1)),
                        NotificationType::FreePackage);
    if (GameSettings::IsNewLeagueNotificationActive())
        SendWithAppIcon(Remaining(Timer::LeagueTotal), NotificationType::LeagueStart);
}

void NotificationManager::SendWithAppIcon(int delaySeconds, NotificationType notificationType)
{
    if (delaySeconds > LongestIgnoredDelay)
        MobileNotification::SendNotification(delaySeconds, GetTitle(notificationType), GetMessage(notificationType),
                                             AppIcon);
}

std::string NotificationManager::GetTitle(NotificationType type)
{
    return TextOf(type, FirstTitle);
}

std::string NotificationManager::GetMessage(NotificationType type)
{
    return TextOf(type, FirstMessage);
}

Task NotificationManager::Start()
{
    MobileNotification::OnScheduleNotification.Add(*this, ScheduleNotification);
    return {};
}

} // namespace GameLocalPush
