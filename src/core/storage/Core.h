#pragma once

#include "core/resources/StaticConfig.h"

namespace Halvik {

/// The framework's own configuration: who this device is, and how stored data is scrambled. The keys are build
/// settings.
class Core final : public StaticConfig<Core> {
public:
    /// Load-phase hook, before anything else.
    static void InitializeOnLoad();

    // Both ids are credentials, and are masked in the log.
    static const std::string& BaseDeviceId();
    /// 32 upper-case hexadecimal digits: what the servers know the device by.
    static const std::string& DeviceId();
    /// Signs the texts of JsonEx.
    static std::string Salt();

    static std::string ComputeMD5(std::string_view text, std::string_view salt);
    static std::string Encrypt(std::string_view bytes);
    static std::string Decrypt(std::string_view bytes);

    /// The last part of a dotted identifier; failing that, the product's name in lower case without blanks.
    static std::string GetGameName(std::string_view identifier, std::string_view productName);

private:
    void OnInitialize() override;

    std::string baseDeviceId;
    std::string deviceId;
};

} // namespace Halvik
