/*
 * Keeps both buttons hidden until the awaited tuner task ends, then wires them. Next leads to
 * Back(), which closes the popup, runs the caller's follow-up and records the step.
 */
#include "menus/hints/Popup_Welcome.h"

#include "core/screens/UiShowHide.h"
#include "data/config/GlobalConfig.h"
#include "menus/settings/Links.h"
#include "menus/settings/Popup_AutoConfig.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(Popup_Welcome)

Popup_Welcome& Popup_Welcome::SetCallback(Action onNextTask)
{
    onNextTaskFunc = std::move(onNextTask);
    return *this;
}

void Popup_Welcome::Back()
{
    GameState::Back();
    // The action leaves the field before it runs, so a second Back() finds null and cannot run it
    // twice.
    if (const Action next = std::exchange(onNextTaskFunc, nullptr))
        next();
    GlobalAnalytics::FTUE("welcome:close");
}

Task Popup_Welcome::Start()
{
    GlobalAnalytics::FTUE("welcome:open");
    ShowButtons(false);
    UiShowHide::ShowAll(this);
    co_await Popup_AutoConfig::FollowTuner(infoLabel);

    ShowButtons(true);
    Links::Bind(*termsButton, GlobalConfig::RemoteConfig().socials.termsUrl);
    nextButton->onClick.Add(*this, [this] { Back(); });
}

void Popup_Welcome::ShowButtons(bool areShown)
{
    termsButton->SetActive(areShown);
    nextButton->SetActive(areShown);
}
