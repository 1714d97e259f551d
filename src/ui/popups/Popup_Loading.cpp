#include "ui/popups/Popup_Loading.h"

#include "core/screens/UiShowHide.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "ui/console/Logger.h"

#include <thread>

HALVIK_REGISTER(Popup_Loading)

namespace {

constexpr float UpdateCheckInterval = 0.1f;

Popup_Loading::RemoteValues Remote()
{
    return Popup_Loading::remoteValues ? Popup_Loading::remoteValues() : Popup_Loading::RemoteValues{};
}

void LeaveFor(const std::string& link)
{
    Device::OpenLink(link);
    Application::Quit();
}

} // namespace

void Popup_Loading::Display(float delay)
{
    if (!instance) {
        instance = gameManager()->OpenPopup<Popup_Loading>();
        instance->waitTime = delay;
        Scene::KeepAcrossLoads(instance->Owner());
    }
    ++instance->count;
}

void Popup_Loading::Hide()
{
    if (instance && !Remote().forceUpdate && --instance->count <= 0)
        gameManager()->Back(instance);
}

void Popup_Loading::DisplayRetryButton(Action function)
{
    if (!instance)
        return;
    instance->waitingPanel.accountNotFounded->SetActive(true);
    instance->onRetry = std::move(function);
}

void Popup_Loading::DisplaySuspendedAccount()
{
    if (!instance)
        return;
    instance->waitingPanel.accountNotFounded->SetActive(false);
    instance->waitingPanel.suspendedAccount->SetActive(true);
}

float Popup_Loading::PreClose()
{
    if (instance == this)
        instance = nullptr;
    // The delayed panel must not come in while the overlay is on its way out.
    StopAllTasks();
    SetEnabled(false);
    return GameState::PreClose();
}

/// Not left to Start, which would undo a message that was asked for in the overlay's first frame.
void Popup_Loading::OnCreate()
{
    updatePanel.mainPanel->SetActive(false);
    waitingPanel.accountNotFounded->SetActive(false);
    waitingPanel.suspendedAccount->SetActive(false);
    logLabel->richText = false;

    updatePanel.forceButton->onClick.Add(*this, [] { LeaveFor(Remote().storeUrl); });
    waitingPanel.termsButton->onClick.Add(*this, [] { LeaveFor(Remote().termsUrl); });
    waitingPanel.retryButton->onClick.Add(*this, [this] { Retry(); });
}

void Popup_Loading::OnEnable()
{
    // The log is for whoever debugs the game: a player would read the start-up's dumps along the bottom edge.
    logLabel->Owner().SetActive(Halvik::Console::Logger::Enabled());
    logHook.emplace([this, mainThread = std::this_thread::get_id()](const Log::Entry& entry) {
        if (std::this_thread::get_id() == mainThread && logLabel && !Text::Contains(entry.message, "http"))
            logLabel->text = entry.message;
    });
}

Task Popup_Loading::Start()
{
    // As the game starts, whatever the first frames would show behind the panel fading in is not yet ready to be seen.
    if (waitTime <= 0 && blocker)
        blocker->color = Color::Black;
    UiShowHide::ShowAll(this);
    UiShowHide::HideAll(waitingPanel.mainPanel);
    co_await RealSeconds(waitTime);
    UiShowHide::ShowAll(waitingPanel.mainPanel);

    for (;;) {
        const bool mustUpdate = ForceUpdate || Remote().forceUpdate;
        waitingPanel.mainPanel->SetActive(!mustUpdate);
        updatePanel.mainPanel->SetActive(mustUpdate);
        co_await RealSeconds(UpdateCheckInterval);
    }
}

void Popup_Loading::Retry()
{
    if (const Action function = std::exchange(onRetry, nullptr)) {
        waitingPanel.accountNotFounded->SetActive(false);
        waitingPanel.mainPanel->SetActive(false);
        function();
    }
}
