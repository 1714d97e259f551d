#include "BuildSettings.h"
#include "data/config/GlobalConfig.h"
#include "engine/canvas/Button.h"
#include "engine/device/Device.h"

/// A button that opens the web shop in the browser. Where there is no web shop it removes itself.
class UiWebShop final : public Component {
    Task Start() override
    {
        if (GlobalConfig::RemoteConfig().socials.webShop && !std::string_view{BuildSettings::WebShopUrl}.empty()) {
            GetComponent<Button>()->onClick.Add(*this, OpenLandingPage);
        } else {
            Destroy(*leftLabel);
            Destroy(Owner());
        }
        return {};
    }

    static void OpenLandingPage()
    {
        Device::OpenLink(
            fmt::format("{}/landings?utm_source=App&utm_medium=banner&utm_content=109271", BuildSettings::WebShopUrl));
    }

    Ref<SceneObject> leftLabel;
    HALVIK_FIELDS(UiWebShop, Component, leftLabel)
};

HALVIK_REGISTER(UiWebShop)
