#pragma once

#include "engine/scene/Component.h"

namespace GameLocalPush {

/// In the order of their texts.
enum class NotificationType { FullFuel, FreePackage, LeagueStart, BlackMarketStore, DailyRaces };

/// Decides, when the player leaves, which notifications will call them back. Each group has a switch in the settings.
/// One lasting object of the first scene carries it.
class NotificationManager final : public Component {
public:
    static void ScheduleNotification();
    /// What is due within five minutes is not worth one.
    static void SendWithAppIcon(int delaySeconds, NotificationType notificationType);
    // An unknown type is logged, and gives an empty text.
    static std::string GetTitle(NotificationType type);
    static std::string GetMessage(NotificationType type);

private:
    Task Start() override;
};

} // namespace GameLocalPush
