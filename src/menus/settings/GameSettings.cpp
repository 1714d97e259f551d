/*
 * Keeps the player's settings in Preferences, each under its own key. Switches are written as 1 or
 * 0 and the steering mode as its enum number. Nothing is cached here, so each getter reads the
 * stored value anew.
 */
#include "menus/settings/GameSettings.h"

#include "engine/device/Preferences.h"

namespace GameSettings {
namespace {

// The choices are stored under these exact strings. A renamed key would no longer find the
// player's earlier choice, and a notification would then count as on again.
constexpr std::string_view FullFuelKey = "Notif_FullFuel";
constexpr std::string_view FreePackageKey = "Notif_FreePackage";
constexpr std::string_view NewLeagueKey = "Notif_NewLeague";
constexpr std::string_view BlackMarketKey = "Notif_LegendStore";
constexpr std::string_view CommonsKey = "Notif_Commons";
constexpr std::string_view WaitMoreKey = "State_FindOpponents.WaitMore";
constexpr std::string_view SteeringModeKey = "Settings.SteeringMode";

bool IsNotificationOn(std::string_view key)
{
    // A notification that was never set is on, as the default is 1. Of the stored numbers only 1
    // means on.
    return Preferences::GetInt(key, 1) == 1;
}

void SetSwitch(std::string_view key, bool value)
{
    Preferences::SetInt(key, value ? 1 : 0);
}

} // namespace

bool IsFullFuelActiveNotificationActive()
{
    return IsNotificationOn(FullFuelKey);
}

void SetIsFullFuelActiveNotificationActive(bool value)
{
    SetSwitch(FullFuelKey, value);
}

bool IsFreePackageNotificationActive()
{
    return IsNotificationOn(FreePackageKey);
}

void SetIsFreePackageNotificationActive(bool value)
{
    SetSwitch(FreePackageKey, value);
}

bool IsNewLeagueNotificationActive()
{
    return IsNotificationOn(NewLeagueKey);
}

void SetIsNewLeagueNotificationActive(bool value)
{
    SetSwitch(NewLeagueKey, value);
}

bool IsBlackMarketActive()
{
    return IsNotificationOn(BlackMarketKey);
}

void SetIsBlackMarketActive(bool value)
{
    SetSwitch(BlackMarketKey, value);
}

bool IsCommonsNotificationActive()
{
    return IsNotificationOn(CommonsKey);
}

void SetIsCommonsNotificationActive(bool value)
{
    SetSwitch(CommonsKey, value);
}

bool WaitMore()
{
    // Any number above 0 counts as on here, while the notifications accept only 1.
    return Preferences::GetInt(WaitMoreKey) > 0;
}

void SetWaitMore(bool value)
{
    SetSwitch(WaitMoreKey, value);
}

RaceInfo::SteeringMode SteeringMode()
{
    using enum RaceInfo::SteeringMode;
    const int stored = Preferences::GetInt(SteeringModeKey, static_cast<int>(Normal));
    // A race has controls for these three only, and would take any other number as no steering at all.
    return stored >= static_cast<int>(Normal) && stored <= static_cast<int>(Tilt) ? RaceInfo::SteeringMode{stored}
                                                                                  : Normal;
}

void SetSteeringMode(RaceInfo::SteeringMode value)
{
    // Written without a check, since the getter tests the range. The enum's numbers are what is
    // stored, so renumbering it would change the meaning of choices already saved.
    Preferences::SetInt(SteeringModeKey, static_cast<int>(value));
}

} // namespace GameSettings
