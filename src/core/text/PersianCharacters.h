#pragma once

#include <string_view>

namespace Halvik::Localization {

/// The four shapes of a character and how it links to its neighbours.
struct CharacterInfo {
    /// Unicode lays a letter's presentation forms out in a row: isolated, final, initial, medial.
    static constexpr CharacterInfo DualJoining(char16_t first)
    {
        return {first, static_cast<char16_t>(first + 2), static_cast<char16_t>(first + 3),
                static_cast<char16_t>(first + 1)};
    }

    /// A letter that never links to the next one has only the first two of those.
    static constexpr CharacterInfo RightJoining(char16_t first)
    {
        const auto second = static_cast<char16_t>(first + 1);
        return {first, first, second, second, false};
    }

    static constexpr CharacterInfo Single(char16_t form, bool isRightToLeft = true)
    {
        return {form, form, form, form, false, false, isRightToLeft};
    }

    constexpr char16_t Form(bool afterJoin, bool beforeJoin) const
    {
        if (afterJoin)
            return beforeJoin ? medial : final;
        return beforeJoin ? initial : isolated;
    }

    char16_t isolated;
    char16_t initial;
    char16_t medial;
    char16_t final;
    bool joinsNext = true;
    bool joinsPrevious = true;
    bool rightToLeftOrdering = true;
};

/// What the shapers know about single characters. Usable from any thread.
namespace PersianCharacters {

inline constexpr std::u16string_view Alphabet = u"آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
inline constexpr char16_t Alef = u'\u0627';
inline constexpr char16_t Lam = u'\u0644';
inline constexpr char16_t LamAlef = u'\uFEFB';
inline constexpr char16_t ArabicYeh = u'\u064A';
inline constexpr char16_t FarsiYeh = u'\u06CC';
inline constexpr char16_t YehWithHamza = u'\u0626';
inline constexpr char16_t NonJoiner = u'\u200C';
inline constexpr char16_t ArabicZero = u'\u0660';
inline constexpr char16_t PersianZero = u'\u06F0';

/// Null for a character that keeps its shape and never joins.
const CharacterInfo* Find(char16_t character);
/// The other half of a pair of brackets; any other character is its own mirror image.
char16_t Mirror(char16_t character);

} // namespace PersianCharacters
} // namespace Halvik::Localization
