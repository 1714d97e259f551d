/*
 * Builds an Intent through chained setters and hands it to NativeServices, while plain links go
 * straight to the device. The setters share one Intent and overwrite each other's fields, so their
 * order matters. The free functions put the chains together for the usual cases.
 */
#include "services/sharing/SocialAndSharing.h"

#include "BuildSettings.h"
#include "core/helpers/CoreEx.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"

namespace Halvik::SocialAndSharing {

using Verb = Services::Intent::Verb;

IntentClass& IntentClass::SetText(const std::string& message, const std::string& title)
{
    intent.action = Verb::Send;
    intent.title = title;
    intent.text = message;
    intent.type = "text/plain";
    return *this;
}

IntentClass& IntentClass::SetImageUrl(const std::string& imageUrl)
{
    // Leaves title and text alone, so a picture can carry a message. The type is overwritten, so
    // this must follow SetText for the request to count as a picture.
    intent.action = Verb::Send;
    intent.stream = imageUrl;
    intent.type = "image/*";
    return *this;
}

IntentClass& IntentClass::SetEdit(const std::string& marketPackage, const std::string& uri)
{
    Log::Info("RateUs: {} {}", marketPackage, uri);
    SetView(marketPackage, uri);
    // Must follow SetView, which fills in the URI and package but sets the action to View.
    intent.action = Verb::Edit;
    return *this;
}

IntentClass& IntentClass::SetView(const std::string& packName, const std::string& uri)
{
    intent.action = Verb::View;
    intent.data = uri;
    // Only a name with a dot is taken as a package; otherwise the field keeps what it had, and at
    // first that is empty.
    if (Text::Contains(packName, "."))
        intent.package = packName;
    return *this;
}

void IntentClass::Start() const
{
    Services::NativeServices::Get().Start(intent);
}

void ShareText(const std::string& message, const std::string& title)
{
    Device::SetClipboard(message);
    ShareSecretText(message, title);
}

void ShareSecretText(const std::string& message, const std::string& title)
{
    // Shared by both text functions, so a clipboard copy must stay in ShareText and out of here.
    IntentClass{}.SetText(message, title).Start();
}

void ShareTextAndImageFile(const std::string& message, const std::string& title, const std::string& filename)
{
    IntentClass{}.SetText(message, title).SetImageFile(filename).Start();
}

void ShareTextAndImageUrl(const std::string& message, const std::string& title, const std::string& imageUrl)
{
    IntentClass{}.SetText(message, title).SetImageUrl(imageUrl).Start();
}

void RateUs(const std::string&)
{
    // The URL is ignored, and the answer only reaches the log, so callers cannot learn whether the
    // prompt appeared.
    Services::NativeServices::Get().ShowRatingPrompt(
        [](bool result) { Log::Info("Show rate us result: {0}", result ? "True" : "False"); });
}

void OpenTelegram(const std::string& username)
{
    // Escaped so that characters with a meaning in links cannot change the address.
    Device::OpenLink(std::string{BuildSettings::MessengerLinkPrefix} + Text::EscapeUrl(username));
}

void SendEmail(const std::string& emailAddress, const std::string& subject, const std::string& body)
{
    constexpr int ShortestAddress = 5;
    if (!CoreEx::HasContent(emailAddress, ShortestAddress))
        return;
    // Escaping turns the @ into %40. It is put back as the plain separator of a mailto address,
    // while the other characters stay escaped.
    const std::string address = Text::Replace(Text::EscapeUrl(emailAddress), "%40", "@");
    // Subject and body are escaped because a bare & in either would start a new field of the link.
    Device::OpenLink(
        fmt::format("mailto:{}?subject={}&body={}", address, CoreEx::EscapeURL(subject), CoreEx::EscapeURL(body)));
}

} // namespace Halvik::SocialAndSharing
