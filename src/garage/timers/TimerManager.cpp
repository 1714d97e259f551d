#include "garage/timers/TimerManager.h"

#include "core/storage/SavedObject.h"
#include "data/server/Network.h"
#include "engine/device/Application.h"

#include <algorithm>

namespace {

constexpr float RefreshInterval = 300;
/// A smaller difference between the device's clock and the running time is left to the next refresh.
constexpr double SmallestClockJump = 5;

Halvik::SavedObject<TimerManager::Data> data{"TimerManager.Data"};

TimerManager::Timer* Find(TimerManager::Type type)
{
    const auto found = std::ranges::find(data->timers, type, &TimerManager::Timer::type);
    return found == data->timers.end() ? nullptr : &*found;
}

int WholeUnits(std::int64_t seconds, int unit)
{
    return FloorToInt(static_cast<double>(seconds) / unit);
}

double LaunchTime()
{
    return static_cast<double>(Time::UtcMilliseconds()) / 1000 - Time::SinceStartup();
}

} // namespace

HALVIK_REGISTER(TimerManager)

TimerManager::TimeDetails::TimeDetails(std::int64_t time)
    : time{time},
      days{WholeUnits(time, SecondsPerDay)},
      hours{WholeUnits(time % SecondsPerDay, SecondsPerHour)},
      minutes{WholeUnits(time % SecondsPerHour, SecondsPerMinute)},
      seconds{static_cast<int>(time % SecondsPerMinute)}
{
}

std::int64_t TimerManager::LocalTimeSeconds()
{
    return Time::UtcMilliseconds() / 1000;
}

std::int64_t TimerManager::ServerSeconds()
{
    return LocalTimeSeconds() + data->deltaTime;
}

void TimerManager::Set(Type type, int duration, std::int64_t startTime)
{
    Timer* timer = Find(type);
    if (!timer)
        timer = &data->timers.emplace_back();
    *timer = {.type = type, .startTime = startTime == 0 ? ServerSeconds() : startTime, .duration = duration};
    Save();
}

int TimerManager::GetRemainSeconds(Type type, int duration)
{
    if (duration > 0 && !Exist(type))
        Set(type, duration);
    const Timer* timer = Find(type);
    if (!timer)
        return -1;

    std::int64_t elapsed = ServerSeconds() - timer->startTime;
    if (type == Type::LeagueTotal) {
        if (timer->duration <= 0)
            return -1;
        return static_cast<int>(timer->duration - elapsed % timer->duration);
    }
    // The remainder passes through single precision: exact up to 2^24 s (some 194 days), rounded beyond. Then it is
    // held within a range that callers can negate.
    const auto remainder = static_cast<double>(static_cast<float>(timer->duration - elapsed));
    constexpr double Limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(remainder, -Limit, Limit));
}

bool TimerManager::Exist(Type type)
{
    return Find(type) != nullptr;
}

void TimerManager::Remove(Type type)
{
    std::erase_if(data->timers, [type](const Timer& timer) { return timer.type == type; });
}

void TimerManager::UpdateTimeFromServer(std::function<void(bool success)> callback)
{
    Network::GetTime([callback = std::move(callback)](bool success, std::int64_t serverSeconds) {
        if (success)
            data->deltaTime = serverSeconds - LocalTimeSeconds();
        if (callback)
            RunLogged([&] { callback(success); });
    });
}

void TimerManager::Load()
{
    data.Load();
}

void TimerManager::Save()
{
    data.Save();
}

void TimerManager::OnCreate()
{
    Load();
    launchTime = LaunchTime();
    Application::OnPause().Add(*this, [this](bool pause) { OnPause(pause); });
    Application::OnQuit().Add(*this, Save);
}

Task TimerManager::Start()
{
    for (;;) {
        UpdateTimeFromServer(Guarded(*this, [this](bool) { canUpdateTimeFromPause = true; }));
        co_await RealSeconds(RefreshInterval);
    }
}

// Fuel is credited without asking the server, so a jump of the device's clock must be undone before any widget sees it.
// A device that slept looks the same, and gets its time back with the server's answer.
void TimerManager::Update()
{
    const double jump = LaunchTime() - launchTime;
    launchTime += jump;
    if (std::abs(jump) < SmallestClockJump)
        return;
    data->deltaTime -= std::llround(jump);
    UpdateTimeFromServer();
}

void TimerManager::OnPause(bool pause) const
{
    if (pause)
        Save();
    else if (canUpdateTimeFromPause)
        UpdateTimeFromServer();
}
