#pragma once

#include "core/screens/Base.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"

namespace Halvik::Localization {

/// A label that speaks the current language: it fills placeholders, and shapes, aligns and wraps Persian.
///
/// A label with a key shows that key's text, and goes back to it at every redraw; fill it with SetFormatedText. A label
/// without one shows what SetText gives it. Whatever another player wrote is a text or an argument, never a format.
///
/// The component is enabled only while a change of size is pending: hide a label by its object, or with SetVisible.
class LocalText : public Base {
public:
    /// Redraws every label that has a key; one that is hidden now, when it next shows.
    static void LanguageChanged();

    virtual Engine::Color Color() const = 0;
    virtual void SetColor(Engine::Color value) = 0;
    virtual TextAnchor Alignment() const = 0;
    virtual void SetAlignment(TextAnchor value) = 0;

    /// Shows the text as it stands, and forgets the arguments.
    void SetText(std::string_view text);
    void SetText(std::string_view text, int fontSize);
    /// The first two characters, when they are a positive number, are the font size.
    void SetSizedText(std::string_view text);

    /// Fills the key's text or, without a key, the current one. The arguments are kept for later redraws. Throws
    /// FormatError, and the label stays as it was, when the text asks for more of them.
    void SetFormatedText(FormatArgs args);
    template <std::convertible_to<FormatArg>... Args>
    void SetFormatedText(const Args&... args)
    {
        SetFormatedText(FormatArgs{FormatArg{args}...});
    }

    void OnLanguageChanged();
    virtual void DisplayText() { SetEnabled(true); }
    virtual void UpdateRectSize() = 0;
    void Validate() const override;

    /// Whether left and right alignment follow the reading direction.
    bool autoAlign = false;
    /// Whether the rectangle takes the text's size.
    bool autoWidth = false;
    bool autoHeight = false;
    bool autoShape = true;
    std::string stringKey;

protected:
    virtual void SetFontSize(int size) = 0;
    std::string FormattedText() const;

private:
    void OnEnable() override { Reload(); }
    void OnRectChanged() override { DisplayText(); }
    void LateUpdate() override;
    void Reload();

    /// Neither formatted nor shaped.
    std::string currnetText;
    std::optional<FormatArgs> localargs;
    HALVIK_FIELDS(LocalText, Base, autoAlign, autoWidth, autoHeight, autoShape, stringKey, currnetText)
};

} // namespace Halvik::Localization
