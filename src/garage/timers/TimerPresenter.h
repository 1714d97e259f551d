#pragma once

#include "core/screens/Base.h"
#include "garage/timers/TimerManager.h"
#include "ui/localization/LocalText.h"

/// The base of every widget that shows a timer. While it is active it hears what remains: at once, which is inside the
/// widget's instantiation, and then every second.
class TimerPresenter : public Base {
public:
    /// Formats the label with whole hours, minutes and seconds, as the key "countdown" takes them.
    static void ShowCountdown(Halvik::Localization::LocalText& label, int seconds);

    virtual TimerManager::Type TimerType() const = 0;
    /// 0 or less for a timer that has run out, or is missing.
    virtual void UpdateTimer(int remainTime) = 0;
    void StartTimer(int time);

protected:
    void OnEnable() override;

private:
    Task CheckRemainTime();

    TaskId loop{};
};
