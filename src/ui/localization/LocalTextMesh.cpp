/*
 * Draws the label on a text mesh, aligning it to the reading direction if asked and shaping it
 * when the language runs right to left.
 */
#include "ui/localization/LocalTextMesh.h"

#include "core/text/PersianTextUI.h"
#include "ui/localization/LocalKit.h"
#include "ui/localization/TextEx.h"

namespace Halvik::Localization {

HALVIK_REGISTER(LocalTextMesh)

constexpr const char* NoAlignment = "the alignment of a text mesh is not implemented";

TextAnchor LocalTextMesh::Alignment() const
{
    throw std::logic_error{NoAlignment};
}

void LocalTextMesh::SetAlignment(TextAnchor)
{
    throw std::logic_error{NoAlignment};
}

// The base version is not called, so no size pass is requested.
void LocalTextMesh::DisplayText()
{
    if (!displayText)
        return;
    if (autoAlign)
        TextEx::FitAlignment(*displayText, LocalKit::IsRtl());
    // Placeholders are filled before shaping, so the arguments are shaped along with the text
    // around them.
    displayText->text = LocalKit::IsRtl() ? PersianTextUI::ShapeText(FormattedText()) : FormattedText();
}

} // namespace Halvik::Localization
