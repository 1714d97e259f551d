/*
 * Fills one news row and decides what its button does. An item with a reward pays it through Claim
 * and then opens its link, if it has one; an item without a reward has the link bound directly to
 * the button.
 */
#include "menus/popups/UiNewsItem.h"

#include "core/helpers/ButtonEx.h"
#include "core/helpers/CoreEx.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "garage/rewards/Popup_Rewards.h"
#include "menus/settings/Links.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiNewsItem)

namespace {

constexpr int ShortestTitle = 2;
constexpr int ShortestLink = 5;

/// The link "update" stands for the game's page in its store.
std::string LinkOf(const News::Item& item)
{
    const bool isUpdate = Text::ToLower(item.ActionUrl()) == "update";
    return isUpdate ? GlobalConfig::RemoteConfig().socials.StoreUrl() : item.ActionUrl();
}

} // namespace

UiNewsItem& UiNewsItem::Setup(const Shared<News::Item>& item)
{
    // Popup_News switches the template off before copying it, so each row has to switch itself on.
    SetActive(true);
    isNewOne->SetActive(!item->IsRead());
    button->SetActive(CoreEx::HasContent(item->actionTitle, ShortestTitle));
    TextEx::SetText(buttonLabel, item->actionTitle);
    // Persian is broken into lines here, for which the label needs its final width.
    Canvas::UpdateLayouts();
    TextEx::SetTextAndWrap(descLabel, item->message, true, false);

    if (item->reward > 0) {
        // A reward already taken leaves the button visible but dead, and its link cannot be opened
        // from here either.
        ButtonEx::SetInteractable(button, !item->GetRewarded());
        // Capturing the shared pointer keeps the item alive for as long as the button may call
        // Claim.
        button->onClick.Add(*this, [this, item] { Claim(*item); });
    } else {
        Links::Bind(*button, LinkOf(*item));
    }
    return *this;
}

void UiNewsItem::Claim(const News::Item& item)
{
    // The item is marked and the button disabled before anything is granted, so a second press
    // cannot pay again.
    item.SetRewrded();
    ButtonEx::SetInteractable(button, false);
    Profile::Grant("news", "reward", 0, item.reward);
    Popup_Rewards::AddResource(0, item.reward);
    Popup_Rewards::Display();
    if (const std::string link = LinkOf(item); CoreEx::HasContent(link, ShortestLink))
        Device::OpenLink(link);
}
