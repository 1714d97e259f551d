/*
 * Derives the device ids in OnInitialize, and ties the scrambler and the salt to the build
 * settings, so that PrefsEx and JsonEx need no keys of their own.
 */
#include "core/storage/Core.h"

#include "BuildSettings.h"
#include "core/helpers/CoreEx.h"
#include "core/storage/CryptoService.h"
#include "engine/device/Device.h"

namespace Halvik {

HALVIK_REGISTER(Core)

void Core::InitializeOnLoad()
{
    Log::Info("[Core] initialized version:{}", Instance().version);
}

const std::string& Core::BaseDeviceId()
{
    return Instance().baseDeviceId;
}

const std::string& Core::DeviceId()
{
    return Instance().deviceId;
}

std::string Core::Salt()
{
    // Texts signed under other build salts do not pass the check in JsonEx::Unwrap.
    return ComputeMD5(BuildSettings::FirstSalt, BuildSettings::SecondSalt);
}

std::string Core::ComputeMD5(std::string_view text, std::string_view salt)
{
    return CoreEx::ComputeMD5(text, salt);
}

std::string Core::Encrypt(std::string_view bytes)
{
    return CryptoService::EncryptBytes(bytes, BuildSettings::ScramblingKey);
}

std::string Core::Decrypt(std::string_view bytes)
{
    return CryptoService::DecryptBytes(bytes, BuildSettings::ScramblingKey);
}

std::string Core::GetGameName(std::string_view identifier, std::string_view productName)
{
    // Empty parts are dropped, so "com.studio.game." still gives "game"; an empty identifier with
    // the product "My Game" gives "mygame".
    const std::vector<std::string> parts = Text::Split(identifier, '.', Text::Empty::Drop);
    return parts.empty() ? Text::Replace(Text::ToLower(productName), " ", "") : parts.back();
}

void Core::OnInitialize()
{
    // The base id comes first, as the device id is its salted digest.
    baseDeviceId = Device::Identifier();
    deviceId = ComputeMD5(baseDeviceId, BuildSettings::DeviceIdKey);
    Log::Mask(baseDeviceId);
    Log::Mask(deviceId);
}

} // namespace Halvik
