/*
 * Turns a configured package into the product that the store is asked for, and gives selling tiles
 * a common button pause and sound.
 */
#include "garage/shop/Checkout.h"

#include "core/audio/AudioManager.h"
#include "core/screens/Base.h"
#include "data/config/GlobalFactory.h"
#include "ui/localization/LocalKit.h"

namespace Checkout {
namespace {

constexpr float RestSeconds = 1;
constexpr float PurchaseVolume = 0.5f;

} // namespace

std::string TitleOf(const Config::Models::PricedPackage& package)
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    // A sku of "gems_1" looks up "package_gems_1"; if that key does not exist, the configured
    // title is used.
    const std::string key = "package_" + package.sku;
    return LocalKit::Exist(key) ? LocalKit::Get(key) : package.title;
}

Halvik::Services::Product ProductOf(const Config::Models::PricedPackage& package)
{
    // The price is passed on unconverted, so package.price must already be in hundredths: 499 for
    // 4.99.
    return {.sku = package.sku,
            .title = TitleOf(package),
            .priceLabel = package.storePriceLabel,
            .priceInHundredths = package.price};
}

void RestButton(Base& tile, Ref<Button> button)
{
    button->interactable = false;
    tile.DelayCall(RestSeconds, [button] { button->interactable = true; });
}

void PlayPurchaseSound()
{
    AudioManager::PlaySound(GlobalFactory::Sounds().purchased, 1, PurchaseVolume);
}

} // namespace Checkout
