#include "services/Store.h"

#include "services/analytics/Analytics.h"

namespace Halvik::Services::Store {
namespace {

/// Lives for as long as the platform holds an unanswered request, also one that it drops with a popup.
std::weak_ptr<Action> pending;

} // namespace

void Purchase(const Product& product, Action onPaid)
{
    if (!pending.expired())
        return;
    const auto request = std::make_shared<Action>(std::move(onPaid));
    pending = request;
    NativeServices::Get().Purchase(product, [product, request](bool paid) {
        const Action grant = std::exchange(*request, {});
        if (!grant)
            return;
        pending.reset();
        if (paid) {
            Analytics::Purchased("USD", product.priceInHundredths, "package", product.sku, "shop");
            grant();
        }
    });
}

} // namespace Halvik::Services::Store
