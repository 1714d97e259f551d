#include "engine/canvas/CanvasParts.h"

#include "engine/canvas/ScrollView.h"

#include <unordered_map>

inline namespace Engine {
namespace {

enum class Kind { Rect, Canvas, Group, Mask, Scroll, Control, Graphic, Other };

template <class... Classes>
Kind FirstMatch(const Component& component)
{
    int index = 0;
    static_cast<void>(((dynamic_cast<const Classes*>(&component) || (++index, false)) || ...));
    return static_cast<Kind>(index);
}

Kind KindOf(const Component& component)
{
    static auto& kinds = *new std::unordered_map<const std::type_info*, Kind>;
    const auto [entry, isNew] = kinds.try_emplace(&typeid(component));
    if (isNew)
        entry->second = FirstMatch<RectTransform, Canvas, PanelGroup, Mask, ScrollView, Control, Graphic>(component);
    return entry->second;
}

} // namespace

CanvasParts::CanvasParts(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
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
