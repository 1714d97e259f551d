#include "menus/settings/Links.h"

#include "core/helpers/ButtonEx.h"
#include "engine/device/Device.h"

void Links::Bind(Button& button, const std::string& url)
{
    ButtonEx::SetInteractable(&button, !url.empty());
    button.onClick.Add([url] { Device::OpenLink(url); });
}
