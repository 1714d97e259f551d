#pragma once

#include "services/native/NativeServices.h"

/// Hands texts, pictures and links to the device's other programs. Nothing is reported back.
namespace Halvik::SocialAndSharing {

/// One request, filled by chained calls.
class IntentClass {
public:
    IntentClass& SetText(const std::string& message, const std::string& title);
    IntentClass& SetImageFile(const std::string& imagePath) { return SetImageUrl("file://" + imagePath); }
    IntentClass& SetImageUrl(const std::string& imageUrl);
    IntentClass& SetEdit(const std::string& marketPackage, const std::string& uri);
    IntentClass& SetView(const std::string& packName, const std::string& uri);
    void Start() const;

private:
    Services::Intent intent;
};

/// Also puts the message on the clipboard.
void ShareText(const std::string& message, const std::string& title);
/// For a message with a credential in it, which stays off the clipboard that every program can read.
void ShareSecretText(const std::string& message, const std::string& title);
void ShareTextAndImageFile(const std::string& message, const std::string& title, const std::string& filename);
void ShareTextAndImageUrl(const std::string& message, const std::string& title, const std::string& imageUrl);

/// The platform's own prompt needs no address.
void RateUs(const std::string& storeUrl);
void OpenTelegram(const std::string& username);
void SendEmail(const std::string& emailAddress, const std::string& subject, const std::string& body);

} // namespace Halvik::SocialAndSharing
