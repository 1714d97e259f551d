#pragma once

#include "data/config/models/NotificationData.h"
#include "engine/scene/Component.h"

namespace Halvik {

/// The game's door to local notifications. It asks for them to be scheduled when the player leaves, and cancels them
/// all when the player is back.
class MobileNotification final : public Component {
public:
    using UserData = NotificationData;

    /// A shorter delay, in seconds, schedules nothing.
    static constexpr int minDelay = 10;

    /// Load-phase hook, after the first scene.
    static void Initialize();
    static void SendNotification(int delaySeconds, const std::string& title, const std::string& message,
                                 const std::string& largIcon);
    static void TestNotif(int delayInSeconds);

    /// Once for each time the game is minimised or quits.
    static inline Event<> OnScheduleNotification;
    /// Of the notification that launched the game.
    static inline std::optional<UserData> receivedUserData;

private:
    Task Start() override;
    static void OnPause(bool pause);
    static void ScheduleLocalPush();

    static inline bool localPushScheduled = false;
};

} // namespace Halvik
