/*
 * Keeps the text table, the language index and the direction flag in memory, and saves the last
 * two as preferences. OnRuntimeInitialize restores them and merges the JSON files into the table,
 * from which Get answers. Validate parses the files afresh and leaves the table alone, while
 * ValidateKey looks in the table itself.
 */
#include "ui/localization/LocalKit.h"

#include "core/resources/ResourceFiles.h"
#include "engine/device/Preferences.h"
#include "ui/localization/LocalText.h"

#include <set>

namespace Halvik::Localization::LocalKit {
namespace {

constexpr std::string_view IndexPreference = "LocalKit.Index";
constexpr std::string_view RtlPreference = "LocalKit.Rtl";

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

Table strings;
int currentIndex = English;
bool isRtl = false;

template <class Visitor>
void ForEachFile(Visitor visit)
{
    for (const ResourceFiles::File& file : ResourceFiles::FindAll("LocalKit", true))
        if (const auto resource = Resources::Load<TextAsset>(file.path))
            visit(resource->text, file.path + ".json");
}

// Collects the character after each single opening brace. The text "{0} {{x}} {1}" gives 0 and 1,
// because the inner step passes over a doubled brace. A set ignores order and repeats, so a
// translation may rearrange its placeholders.
std::set<char> Placeholders(std::string_view text)
{
    std::set<char> indexes;
    for (std::size_t at = 0; at + 1 < text.size(); ++at)
        if (text[at] == '{' && text[++at] != '{')
            indexes.insert(text[at]);
    return indexes;
}

void ValidateEntry(const DataNode& entry)
{
    const auto texts = FromData<std::vector<std::string>>(entry);
    // The size is tested first because the indexing here and below needs both texts. Two empty
    // texts pass; one empty and one filled do not.
    if (texts.size() <= Persian || texts[English].empty() != texts[Persian].empty())
        entry.Fail(fmt::format("'{}' needs an English and a Persian text", entry.Key()));
    if (Placeholders(texts[English]) != Placeholders(texts[Persian]))
        entry.Fail(fmt::format("the two texts of '{}' have different placeholders", entry.Key()));
    for (const std::string_view letter : {"أ", "إ", "ؤ", "ة", "ۀ", "\u0643", "\u0649"})
        if (Text::Contains(texts[Persian], letter))
            entry.Fail(fmt::format("'{}' has the letter {}, which the shaper does not join", entry.Key(), letter));
}

} // namespace

std::string Get(std::string_view key)
{
    const auto entry = strings.find(key);
    // An index outside the entry, such as 1 for a key with a single text, counts as no text, and
    // the caller gets the key back.
    const bool hasText = entry != strings.end() && currentIndex >= 0 && currentIndex < std::ssize(entry->second);
    return hasText ? entry->second[currentIndex] : std::string{key};
}

std::string Get(int key)
{
    return Get(std::to_string(key));
}

bool Exist(std::string_view key)
{
    return strings.contains(key);
}

int LanguageIndex()
{
    return currentIndex;
}

bool IsPersian()
{
    return currentIndex == Persian;
}

bool IsRtl()
{
    return isRtl;
}

void SetLanguageIndex(int languageIndex, bool rtl)
{
    isRtl = rtl;
    Preferences::SetInt(RtlPreference, rtl ? 1 : 0);
    currentIndex = languageIndex;
    Preferences::SetInt(IndexPreference, languageIndex);
    // This comes last because active labels redraw within the call and read the language and
    // direction set above.
    LocalText::LanguageChanged();
}

int SavedLanguageIndex()
{
    return Preferences::GetInt(IndexPreference, Persian);
}

// With nothing saved, the direction defaults to right to left, which matches the default index of
// Persian.
bool SavedLanguageRtl()
{
    return Preferences::GetInt(RtlPreference, 1) > 0;
}

void OnRuntimeInitialize()
{
    strings.clear();
    isRtl = SavedLanguageRtl();
    currentIndex = SavedLanguageIndex();
    // Entries from files merged before a failure stay in the table.
    RunLogged([] { ForEachFile(LoadFromJson); });
}

void LoadFromJson(std::string_view json, std::string_view fileName)
{
    const DataNode root = DataNode::ParseJson(json, fileName);
    if (!root.IsMap())
        root.Fail("a text file is an object of keys");
    // The whole file is converted before the first insertion, so a malformed entry throws while
    // the table is still untouched.
    for (auto& [key, texts] : FromData<Table>(root))
        strings.insert_or_assign(key, std::move(texts));
}

void Validate()
{
    ForEachFile([](std::string_view json, std::string_view fileName) {
        const DataNode root = DataNode::ParseJson(json, fileName);
        for (const DataNode& entry : root.Items())
            ValidateEntry(entry);
    });
}

void ValidateKey(std::string_view key)
{
    // Fills an empty table first, so a key can be checked without OnRuntimeInitialize having run.
    if (strings.empty())
        ForEachFile(LoadFromJson);
    const auto entry = strings.find(key);
    // Only the presence of both texts is tested here; their content is left to Validate.
    if (entry == strings.end() || entry->second.size() <= Persian)
        throw DataError{fmt::format("the text '{}' is not in LocalKit in both languages", key)};
}

} // namespace Halvik::Localization::LocalKit
