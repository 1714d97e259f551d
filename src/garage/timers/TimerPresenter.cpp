/*
 * Drives a timer widget with a loop that reads TimerManager every second and hands the result to
 * UpdateTimer. The loop does not stop at 0, so a widget keeps hearing 0 or less after the end.
 */
#include "garage/timers/TimerPresenter.h"

void TimerPresenter::ShowCountdown(Halvik::Localization::LocalText& label, int seconds)
{
    const TimerManager::TimeDetails left{seconds};
    // The hours come from the full number of seconds, because left.hours starts again with each
    // day: 90000 seconds show 25 hours, where left.hours is 1.
    label.SetFormatedText(seconds / TimerManager::SecondsPerHour, left.minutes, left.seconds);
}

void TimerPresenter::StartTimer(int time)
{
    // Stored first, so that the loop reads the new timer; the direct update then spares the widget
    // the wait for the next round.
    TimerManager::Set(TimerType(), time);
    UpdateTimer(time);
}

void TimerPresenter::OnEnable()
{
    // Without this, enabling the widget again could leave two loops running, each with its own
    // updates.
    Tasks::Stop(loop);
    loop = StartTask(CheckRemainTime());
}

Task TimerPresenter::CheckRemainTime()
{
    for (;;) {
        UpdateTimer(TimerManager::GetRemainSeconds(TimerType()));
        co_await RealSeconds(1);
    }
}
