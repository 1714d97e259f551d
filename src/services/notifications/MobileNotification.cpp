/*
 * Schedules local notifications through NativeServices as the player leaves and cancels them on
 * return. Initialize makes one lasting component, whose Start reads the launch data and hooks the
 * pause and quit events. Leaving raises OnScheduleNotification, whose subscribers can call
 * SendNotification.
 */
#include "services/notifications/MobileNotification.h"

#include "BuildSettings.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "services/native/NativeServices.h"
#include "ui/console/ConsoleCommands.h"

namespace Halvik {

using Services::NativeServices;

HALVIK_REGISTER(MobileNotification)
HALVIK_CONSOLE_COMMAND(MobileNotification::TestNotif, "game", "notif",
                       "(delayInSeconds) : Test local notification system")

void MobileNotification::Initialize()
{
    // The component outlives scene loads, so a second call finds it and adds no second set of
    // hooks.
    if (!Scene::FindFirst<MobileNotification>())
        Scene::KeepAcrossLoads(SceneObject::Create("MobileNotification").AddComponent<MobileNotification>().Owner());
}

void MobileNotification::SendNotification(int delaySeconds, const std::string& title, const std::string& message,
                                          const std::string& largIcon)
{
    if (delaySeconds < minDelay)
        return;
    // The delay becomes an absolute time: 60 seconds add 60000 milliseconds. The product is
    // 64-bit, since in an int it would overflow beyond 2147483 seconds. The content also travels
    // as JSON, which Start reads back if the notification launches the game.
    NativeServices::Get().Schedule({.channel{BuildSettings::ApplicationId},
                                    .title = title,
                                    .text = message,
                                    .smallIcon = "small_0",
                                    .largeIcon = largIcon,
                                    .fireTimeMilliseconds = Time::UtcMilliseconds() + std::int64_t{1000} * delaySeconds,
                                    .intentData = ToJson(UserData{title, message, delaySeconds})});
    Log::Info("[LocalPush] Scheduled notification delay {0}:{1}|{2}", delaySeconds, title, message);
}

void MobileNotification::TestNotif(int delayInSeconds)
{
    if (delayInSeconds < minDelay)
        Log::Info("Delay must be greater that {0} !", minDelay);
    else
        SendNotification(delayInSeconds, "Test", "This is a test!", "app_icon");
}

Task MobileNotification::Start()
{
    NativeServices& native = NativeServices::Get();
    // Empty data means an ordinary launch and is no error. Unreadable data is logged and leaves
    // receivedUserData without a value.
    if (const std::string data = native.LaunchIntentData();
        !data.empty() && !(receivedUserData = FromJson<UserData>(data)))
        Log::Error("[LocalPush] the data of the launching notification cannot be read");
    // Drops what an earlier run left scheduled, now that the player is back.
    native.CancelNotifications();
    native.RegisterChannel({.id{BuildSettings::ApplicationId},
                            .name{BuildSettings::ProductName},
                            .description = "Generic notifications",
                            .isImportant = true});
    Application::OnPause().Add(*this, OnPause);
    Application::OnQuit().Add(*this, ScheduleLocalPush);
    return {};
}

void MobileNotification::OnPause(bool pause)
{
    if (pause)
        return ScheduleLocalPush();
    // Clearing the flag along with the notifications lets the next departure schedule a fresh set.
    NativeServices::Get().CancelNotifications();
    localPushScheduled = false;
}

void MobileNotification::ScheduleLocalPush()
{
    // A pause followed by a quit raises the event once: the pause sets the flag, and the quit
    // finds it set. Only a return in between allows another round.
    if (!std::exchange(localPushScheduled, true))
        OnScheduleNotification();
}

} // namespace Halvik
