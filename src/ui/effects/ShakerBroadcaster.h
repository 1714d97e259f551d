#pragma once

#include "core/dev/Attributes.h"
#include "engine/scene/Component.h"

namespace Halvik::Widgets {

/// Lets a template choose which shakers an event shakes.
class ShakerBroadcaster final : public Component {
public:
    void ShakeAll(float seconds) const;

    /// Empty means all of them.
    std::string targetTag;
    HALVIK_FIELDS(ShakerBroadcaster, Component, targetTag)
    HALVIK_ATTRIBUTES({"targetTag", TagSelectorAttribute{}})
};

} // namespace Halvik::Widgets
