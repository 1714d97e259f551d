/*
 * Loads the bots' names and serves them from successive windows, whose start is kept in the
 * preferences.
 */
#include "data/config/PlayersName.h"

#include "data/config/Tables.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "ui/localization/LocalKit.h"

namespace {

constexpr std::string_view IndexKey = "PlayersName.Index";
constexpr int ShortestName = 3;
constexpr int Windows = 6;

bool ChangesCase()
{
    constexpr int Chance = 20;
    return Random::Shared().Int(0, 100) < Chance;
}

} // namespace

std::string LocalTextAsset::Text() const
{
    const Shared<TextAsset>& file = Halvik::Localization::LocalKit::IsPersian() ? file_fa : file_en;
    return file ? file->text : "";
}

int PlayersName::Index()
{
    return Preferences::GetInt(IndexKey);
}

void PlayersName::SetIndex(int value)
{
    Preferences::SetInt(IndexKey, value);
}

void PlayersName::Load()
{
    names = Text::Split(Text::Replace(Text(), "\r", ""), '\n');
    // This also drops blank lines. It must come before range is computed, so that windows are
    // sized by usable names: 60 names give windows of 10.
    std::erase_if(names, [](const std::string& name) { return Text::Length(name) < ShortestName; });
    Random::Shared().Shuffle(names);
    range = static_cast<int>(names.size()) / Windows;
    for (std::string& name : names) {
        // The second draw happens only when the first fails, so about 20 names in 100 become lower
        // case, 16 upper case, and 64 stay as written.
        if (ChangesCase())
            name = Text::ToLower(name);
        else if (ChangesCase())
            name = Text::ToUpper(name);
    }
}

std::string PlayersName::Next() const
{
    const int first = Index();
    // The start grows past the end of the list and At wraps it. Adding in double keeps the sum
    // itself from overflowing int.
    const int end = TruncateToInt(static_cast<double>(first) + range);
    SetIndex(end);
    return At(Random::Shared().Int(first, end));
}

const std::string& PlayersName::At(int index) const
{
    return WrappedAt(names, index);
}
