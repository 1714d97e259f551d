/*
 * Has a click open the address, and hides the button when there is none.
 */
#include "menus/settings/Links.h"

#include "engine/device/Device.h"

void Links::Bind(Button& button, const std::string& url)
{
    if (url.empty())
        button.SetActive(false);
    button.onClick.Add([url] { Device::OpenLink(url); });
}
