#include "menus/home/UiHomeMap.h"

HALVIK_REGISTER(UiHomeMap)

namespace {

/// Enough to glide from the middle to either end.
constexpr float PushSpeed = 2400;
/// The map's margin holds no place, so less than this beyond a side is not worth an arrow.
constexpr float EmptyMargin = 140;

} // namespace

Task UiHomeMap::Start()
{
    Fit();
    leftButton->onClick.Add(*this, [this] { scroller->velocity.x = PushSpeed; });
    rightButton->onClick.Add(*this, [this] { scroller->velocity.x = -PushSpeed; });
    return {};
}

void UiHomeMap::Update()
{
    const RectTransform& map = *scroller->content;
    const float reach = (map.Width() - map.Owner().Parent()->AsRect()->Width()) / 2;
    leftButton->SetActive(reach - map.AnchoredPosition().x > EmptyMargin);
    rightButton->SetActive(reach + map.AnchoredPosition().x > EmptyMargin);
}

void UiHomeMap::Fit()
{
    const Vec2 window = AsRect()->Size();
    const Vec2 ratios = window / scroller->content->Size();
    const float scale = std::max(ratios.x, ratios.y);
    if (scale <= 0)
        return;
    SceneObject& viewport = *scroller->content->Owner().Parent();
    viewport.SetLocalScale(Vec3{scale});
    viewport.AsRect()->SetSize(window / scale);
}
