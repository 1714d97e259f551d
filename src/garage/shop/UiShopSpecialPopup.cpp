/*
 * Shows the offer's banner while SpecialOffer has a current package, and removes it otherwise.
 * OnCreate hides the holder, Start fills the label and wires the button and the timer before
 * showing it, and both a purchase and the timeout end in RemoveHolder.
 */
#include "garage/shop/UiShopSpecialPopup.h"

#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "garage/shop/Popup_ShopSpecialPackage.h"
#include "garage/shop/SpecialOffer.h"
#include "garage/shop/UiShopSpecialPackageTimer.h"

HALVIK_REGISTER(UiShopSpecialPopup)

void UiShopSpecialPopup::OnCreate()
{
    holder->SetActive(false);
}

Task UiShopSpecialPopup::Start()
{
    ShopLogic::SpecialOffer::Refresh();
    const auto pack = ShopLogic::SpecialOffer::CurrentPackage();
    if (!pack) {
        RemoveHolder(0);
        return {};
    }

    infoLabel->SetFormatedText(pack->discount);
    button->onClick.Add(*this, [this, pack] { OpenOffer(pack); });
    timer->onTimeout.Add(*this, [this] { RemoveHolder(0); });
    holder->SetActive(true);
    holder->Show();
    // lastPack is static and so outlives the banner: a pack equal to the one shown before does not
    // open by itself again. The queued call goes through onClick, and thus through the same check
    // in OpenOffer as a tap.
    if (std::exchange(lastPack, pack) != pack)
        Halvik::PopupQueue::Add(0.1f, Guarded(*button, [this] { button->onClick(); }));
    return {};
}

void UiShopSpecialPopup::OpenOffer(const Shared<Config::Models::SpecialPackage>& pack)
{
    // The banner outlasts a purchase by a moment, in which the offer must not be sold again.
    if (ShopLogic::SpecialOffer::CurrentPackage())
        Base::gameManager()->OpenPopup<Popup_ShopSpecialPackage>()->Setup(
            pack, Guarded(*this, [this](const Popup_ShopSpecialPackage::Package&) { RemoveHolder(0.5f); }));
}

void UiShopSpecialPopup::RemoveHolder(float delay)
{
    // onTimeout repeats and may also follow a purchase, so the holder can be gone already.
    if (holder)
        Destroy(holder->Owner(), delay);
}
