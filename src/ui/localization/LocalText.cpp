/*
 * Keeps the raw text and its arguments, and leaves the drawing to the derived class through
 * DisplayText. Reload fetches a key's text again before drawing. The base DisplayText enables the
 * component, so that LateUpdate fits the rectangle once and disables it again.
 */
#include "ui/localization/LocalText.h"

#include "core/helpers/CoreEx.h"
#include "engine/scene/Scene.h"
#include "ui/localization/LocalKit.h"

namespace Halvik::Localization {

void LocalText::LanguageChanged()
{
    for (SceneObject* root : Scene::Roots()) {
        for (LocalText* label : root->GetComponentsInChildren<LocalText>(Search::IncludeInactive)) {
            // Each label runs in its own logged call, so one with a failing format does not stop
            // the rest. A hidden label is only enabled, and reloads through OnEnable when its
            // object shows.
            if (label->Owner().IsActive())
                RunLogged([&] { label->OnLanguageChanged(); });
            else
                label->SetEnabled(true);
        }
    }
}

void LocalText::SetText(std::string_view text)
{
    localargs.reset();
    if (text == currnetText)
        return;
    currnetText = text;
    DisplayText();
}

void LocalText::SetText(std::string_view text, int fontSize)
{
    // The size is set first, since drawing the text may wrap it to the label.
    SetFontSize(fontSize);
    SetText(text);
}

void LocalText::SetSizedText(std::string_view text)
{
    constexpr std::size_t Digits = 2;
    // "24Hello" shows "Hello" at size 24, while "00Hello" gives 0 and is shown whole at the
    // present size.
    const int size = text.size() < Digits ? 0 : CoreEx::ToInt(text.substr(0, Digits));
    if (size > 0)
        SetText(text.substr(Digits), size);
    else
        SetText(text);
}

void LocalText::SetFormatedText(FormatArgs args)
{
    localargs = std::move(args);
    Reload();
}

void LocalText::OnLanguageChanged()
{
    if (!stringKey.empty())
        Reload();
}

void LocalText::Validate() const
{
    if (!stringKey.empty())
        LocalKit::ValidateKey(stringKey);
}

std::string LocalText::FormattedText() const
{
    return localargs ? FormatList(currnetText, *localargs) : currnetText;
}

void LocalText::LateUpdate()
{
    UpdateRectSize();
    SetEnabled(false);
}

void LocalText::Reload()
{
    // This overwrites whatever SetText stored in a label that has a key.
    if (!stringKey.empty())
        currnetText = LocalKit::Get(stringKey);
    DisplayText();
}

} // namespace Halvik::Localization
