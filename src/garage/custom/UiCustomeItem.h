#pragma once

#include "data/racers/RacerCustomPresenter.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "ui/localization/LocalText.h"

/// One choice of the customisation screen: a part, whose object carries a Toggle, or a colour, which carries a Button.
class UiCustomeItem final : public Base {
public:
    using OnPartSelect = std::function<void(const RacerCustomPresenter& part)>;
    /// The position is the swatch's own, in its list.
    using OnColorSelect = std::function<void(int colorId, Vec2 position)>;

    /// Brings the swatch of that colour into view, and has it report itself.
    static void SetDefaultColorSelected(SceneObject& list, int colorId);

    /// The part must outlive the item. A selected item reports itself in the next frame, once it has been laid out.
    UiCustomeItem& Setup(const RacerCustomPresenter& part, std::string_view text, bool isSelected,
                         OnPartSelect onSelect);
    UiCustomeItem& Setup(int colorId, Color color, OnColorSelect onSelect);
    /// Only its look: a locked part can still be tried on.
    UiCustomeItem& SetIntractable(bool value);

    int Id() const { return id; }

private:
    void ReportColor() const { onColorSelect(id, Owner().LocalPosition()); }
    Task GlideToCentre();

    Ref<ScrollView> scroller;
    Ref<Image> background;
    Ref<Image> image;
    Ref<Halvik::Localization::LocalText> caption;
    Ref<SceneObject> locked;
    int id = -1;
    OnColorSelect onColorSelect;
    HALVIK_FIELDS(UiCustomeItem, Base, scroller, background, image, caption, locked)
};
