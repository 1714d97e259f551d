/*
 * Draws on an interface label in two stages. DisplayText fills, aligns, shapes and wraps the text,
 * then enables the component through the base; LateUpdate later calls UpdateRectSize to fit the
 * rectangle.
 */
#include "ui/localization/LocalTextUi.h"

#include "core/text/PersianTextUI.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

namespace Halvik::Localization {

HALVIK_REGISTER(LocalTextUi)

void LocalTextUi::DisplayText()
{
    if (!target)
        return;
    SetTextAndWrap(FormattedText());
    LocalText::DisplayText();
}

void LocalTextUi::UpdateRectSize()
{
    if (!target || !(autoWidth || autoHeight))
        return;
    RectTransform& own = *AsRect();
    const RectTransform& inner = *target->AsRect();
    // On a stretched axis the anchors differ by 1, so an outer width of 200 around 180 gives a
    // margin of 20, and a preferred width of 150 sets 170. Where the anchors coincide the margin
    // is 0.
    const Vec2 margin = (own.Size() - inner.Size()) * (inner.AnchorMax() - inner.AnchorMin());
    if (autoWidth)
        own.SetWidth(target->PreferredWidth() + margin.x);
    if (autoHeight)
        own.SetHeight(target->PreferredHeight() + margin.y);
}

void LocalTextUi::SetTextAndWrap(std::string text)
{
    if (autoAlign && !text.empty())
        TextEx::FitAlignment(*target, LocalKit::IsRtl());
    if (autoShape && LocalKit::IsRtl()) {
        const auto shape = target->richText ? PersianTextUI::ShapeRichedText : PersianTextUI::ShapeText;
        text = TextEx::WrapToFit(*target, shape(text));
    }
    target->text = std::move(text);
}

} // namespace Halvik::Localization
