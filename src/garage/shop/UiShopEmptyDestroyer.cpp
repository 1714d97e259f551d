#include "engine/base/Types.h"
#include "engine/scene/Component.h"

/// A section of the shop, which goes when nothing but its heading is left.
class UiShopEmptyDestroyer final : public Component {
    void OnChildrenChanged() override
    {
        if (Owner().ChildCount() <= 1)
            Destroy(Owner());
    }
};

HALVIK_REGISTER(UiShopEmptyDestroyer)
