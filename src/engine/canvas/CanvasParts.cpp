/*
 * Sorts an object's enabled components into the few kinds that drawing and touching care about. A
 * class is classified by casts once and then remembered by its type, so later asks cost a table or
 * map lookup. The constructor gathers the results for one object, and AsGraphic uses the same
 * classification for a single component.
 */
#include "engine/canvas/CanvasParts.h"

#include "engine/canvas/ScrollView.h"

#include <array>
#include <cstdint>
#include <unordered_map>

inline namespace Engine {
namespace {

// The order must match the class list given to FirstMatch, with Other last, since the position
// found there is cast straight to a Kind.
enum class Kind { Rect, Canvas, Group, Mask, Scroll, Control, Graphic, Other };

template <class... Classes>
Kind FirstMatch(const Component& component)
{
    int index = 0;
    // The fold stops at the first cast that succeeds, and each miss adds one: a PanelGroup misses
    // twice and gives 2, Group. When all miss, index equals the number of classes, which is Other.
    static_cast<void>(((dynamic_cast<const Classes*>(&component) || (++index, false)) || ...));
    return static_cast<Kind>(index);
}

Kind KindOf(const Component& component)
{
    // A handful of classes make up nearly every ask: a small table of the last class seen in each slot answers them
    // without the map's division of the hash.
    struct Seen {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };
    static std::array<Seen, 64> recent;
    static auto& kinds = *new std::unordered_map<const std::type_info*, Kind>;
    const std::type_info* type = &typeid(component);
    // Dividing by the alignment drops address bits that are always zero and would leave slots
    // unused. Two classes sharing a slot merely replace each other there; the map still knows
    // both.
    Seen& slot = recent[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % recent.size()];
    if (slot.type == type)
        return slot.kind;
    const auto [entry, isNew] = kinds.try_emplace(type);
    if (isNew)
        entry->second = FirstMatch<RectTransform, Canvas, PanelGroup, Mask, ScrollView, Control, Graphic>(component);
    slot = {type, entry->second};
    return entry->second;
}

} // namespace

CanvasParts::CanvasParts(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        // A disabled component counts as Other, so a group or mask that is switched off has no
        // effect.
        switch (component->IsEnabled() ? KindOf(*component) : Kind::Other) {
        case Kind::Rect:
            rect = static_cast<const RectTransform*>(component.get());
            break;
        case Kind::Canvas:
            canvas = static_cast<const Canvas*>(component.get());
            break;
        case Kind::Group:
            group = static_cast<const PanelGroup*>(component.get());
            break;
        case Kind::Mask:
            masks = true;
            break;
        case Kind::Control:
            control = static_cast<const Control*>(component.get());
            [[fallthrough]];
        case Kind::Scroll:
            catchesTouches = true;
            break;
        case Kind::Graphic:
            hasGraphic = true;
            catchesTouches |= static_cast<const Graphic&>(*component).blocksInput;
            break;
        case Kind::Other:
            break;
        }
    }
}

Graphic* CanvasParts::AsGraphic(Component& component)
{
    return component.IsEnabled() && KindOf(component) == Kind::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

} // namespace Engine
