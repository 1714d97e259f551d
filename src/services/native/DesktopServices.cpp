/*
 * Answers the game's service requests on the machine itself, with popups, files and the device's
 * own calls. Analytics lines gather in memory through AddLine and reach the file in SaveEvents, on
 * a pause change or a quit. Scheduled notifications wait in a list that is searched on paused
 * ticks. Rewarded adverts are refused until InitializeAds has run, and remote values are absent
 * until InitializeGameAnalytics has.
 */
#include "services/native/DesktopServices.h"

#include "BuildSettings.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "services/native/Popup_Advert.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"

#include <fmt/chrono.h>

namespace Halvik::Services {
namespace {

namespace LocalKit = Localization::LocalKit;

constexpr std::string_view FileScheme = "file://";

std::string HomeFile(std::string_view name)
{
    return fmt::format("{}/{}", Folders::Current().home, name);
}

/// Drops whole lines from the start.
void KeepNewest(std::string& lines)
{
    // The search starts one character before the earliest allowed cut, so a line that begins
    // exactly there is kept. With a limit of 10 and 13 characters it starts at index 2: a line
    // break there removes 3 characters and leaves 10, a later one leaves fewer. A last line longer
    // than the limit is dropped as well.
    if (lines.size() > DesktopServices::LargestEventsFile)
        lines.erase(0, lines.find('\n', lines.size() - DesktopServices::LargestEventsFile - 1) + 1);
}

void Tell(const std::string& message)
{
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(message, true, false, {});
}

/// A name for shared files that none has yet, without its extension.
std::string FreshShareName()
{
    const std::string stem = fmt::format("{}/{} {:%Y-%m-%d %H.%M.%S}", Folders::Current().pictures,
                                         BuildSettings::ProductName, fmt::localtime(Time::UtcMilliseconds() / 1000));
    std::string name = stem;
    // Both extensions must be free, because a shared text and its picture use the same name. The
    // first clash gives "(2)", the next "(3)".
    for (int copy = 2; Files::Exists(name + ".txt") || Files::Exists(name + ".png"); ++copy)
        name = fmt::format("{} ({})", stem, copy);
    return name;
}

bool SaveShared(const Intent& intent)
{
    const std::string name = FreshShareName();
    std::string text = intent.title.empty() ? intent.text : intent.title + "\n\n" + intent.text;
    // A local picture is copied to a file of its own, before the text, so a failed copy leaves no
    // text behind. Another URI becomes the last line of the text.
    if (intent.stream.starts_with(FileScheme)) {
        const auto picture = Files::Read(intent.stream.substr(FileScheme.size()));
        if (!picture || !Files::Write(name + ".png", *picture))
            return false;
    } else if (!intent.stream.empty()) {
        text += '\n' + intent.stream;
    }
    // With no text to write, as for a picture sent alone, the sharing counts as done.
    return text.empty() || Files::Write(name + ".txt", text + '\n');
}

} // namespace

DesktopServices::DesktopServices()
{
    Application::OnPause().Add(*this, [this](bool) { SaveEvents(); });
    Application::OnQuit().Add(*this, [this] { SaveEvents(); });
    Application::OnPausedTick().Add(*this, [this] { ShowDueNotifications(); });
}

const std::string& DesktopServices::Name() const
{
    static const std::string name = "DesktopServices";
    return name;
}

void DesktopServices::InitializeAds(const AdSettings&, Action done)
{
    areAdsReady = true;
    done();
}

void DesktopServices::ShowRewarded(std::string_view placement, std::function<void(bool, bool)> answer)
{
    // Adverts that are not ready and a card that did not open get the same answer: not displayed,
    // not earned.
    const Ref<Popup_Advert> card = areAdsReady ? Base::gameManager()->OpenPopup<Popup_Advert>() : nullptr;
    if (!card)
        return answer(false, false);
    // Comes after the check above, so a refused advert leaves no line.
    if (recordsImpressions)
        Send({.id = fmt::format("ad:{}", placement)});
    card->Setup([answer](bool earned) { answer(true, earned); });
}

void DesktopServices::ShowAdDebugger()
{
    Log::Info("[Services] adverts are the game's own card; ready: {}", areAdsReady);
}

void DesktopServices::InitializeGameAnalytics(const AnalyticsSettings& settings, Action done)
{
    SetAnalyticsProperty("user", settings.userId);
    SetAnalyticsProperty("build", settings.build);
    // An empty node goes in before the file is read. If the file is absent or cannot be parsed,
    // the values still count as ready, lookups find nothing, and done() is still called.
    remote.emplace();
    try {
        if (const auto text = Files::Read(HomeFile(RemoteValuesFile)))
            remote = DataNode::ParseJson(*text, RemoteValuesFile);
    } catch (const DataError& error) {
        Log::Warning(error.what());
    }
    done();
}

void DesktopServices::SetAnalyticsProperty(std::string_view name, std::string_view value)
{
    DataNode line;
    line.Set(name, DataNode::String(std::string{value}));
    AddLine(std::move(line));
}

void DesktopServices::Send(const AnalyticsEvent& event)
{
    AddLine(ToData(event, WriteStyle::Readable));
}

std::optional<std::string> DesktopServices::RemoteValue(std::string_view key)
{
    // Gives nothing before the initialisation or for an unknown key. A scalar comes back as its
    // plain text, an object or array as JSON.
    const DataNode* value = remote ? (*remote)["values"].Find(key) : nullptr;
    if (!value)
        return std::nullopt;
    return value->IsScalar() ? value->AsString() : value->ToJson();
}

std::string DesktopServices::VariantId()
{
    return remote ? TryFromData<std::string>((*remote)["variant"]).value_or("") : "";
}

void DesktopServices::Start(const Intent& intent)
{
    // Edit and View both just open the link. Send writes files to the pictures folder and tells
    // the player whether that worked.
    if (intent.action != Intent::Verb::Send)
        Device::OpenLink(intent.data);
    else
        Tell(Format(LocalKit::Get(SaveShared(intent) ? "share_saved" : "share_failed"), Folders::Current().pictures));
}

void DesktopServices::Purchase(const Product& product, std::function<void(bool)> answer)
{
    // A closed store answers at once, without waiting for its message to be dismissed. An open one
    // hands the answer over to the confirmation popup.
    if (!isStoreOpen) {
        Tell(LocalKit::Get("store_closed"));
        return answer(false);
    }
    const std::string question = Format(LocalKit::Get("store_confirm"), product.title, product.priceLabel);
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(question, true, true, std::move(answer));
}

void DesktopServices::AddLine(DataNode line)
{
    // Stamped when the event happens, as the line may reach the file much later. Trimming here
    // also bounds the memory used between two saves.
    line.Set("time", DataNode::Whole(Time::UtcMilliseconds()));
    unsavedEvents += line.ToJson() + '\n';
    KeepNewest(unsavedEvents);
}

void DesktopServices::SaveEvents()
{
    if (unsavedEvents.empty())
        return;
    // The exchange empties the buffer, so a quit straight after a pause adds nothing twice.
    std::string lines = Files::Read(HomeFile(EventsFile)).value_or("") + std::exchange(unsavedEvents, {});
    // File and buffer may each be near the limit, so their sum is trimmed again: 200 KiB on disk
    // and 100 KiB new come down to at most 256 KiB.
    KeepNewest(lines);
    Files::Write(HomeFile(EventsFile), lines);
}

void DesktopServices::ShowDueNotifications()
{
    // The predicate also shows the notification. It runs once for each entry and removes what it
    // has shown, so none appears twice; an overdue one appears at the next paused tick.
    std::erase_if(scheduled, [](const Notification& notification) {
        const bool isDue = notification.fireTimeMilliseconds <= Time::UtcMilliseconds();
        if (isDue)
            Device::ShowNotification(notification.title, notification.text);
        return isDue;
    });
}

} // namespace Halvik::Services
