#pragma once

#include "services/native/NativeServices.h"

/// The only way to anything that costs real money.
namespace Halvik::Services::Store {

/// Asks the platform, which asks the player. onPaid runs once if they bought it, and never otherwise; it should not
/// depend on the screen that asked, which may be gone by then. A second request while one is open is ignored.
void Purchase(const Product& product, Action onPaid);

} // namespace Halvik::Services::Store
