#pragma once

#include <string>
#include <string_view>

/// The game's one text table, and the language in which it answers. Main thread only.
///
/// The table is every JSON file below "LocalKit", each an object of `"key": ["English", "Persian"]`. A file with a
/// higher id replaces whole entries of a lower one.
namespace Halvik::Localization::LocalKit {

inline constexpr int English = 0;
inline constexpr int Persian = 1;

/// The text in the current language, neither formatted nor shaped; the key itself when there is none.
std::string Get(std::string_view key);
std::string Get(int key);
bool Exist(std::string_view key);

int LanguageIndex();
bool IsPersian();
/// Whether labels shape their text and align it to the right. It is set together with the language, not derived.
bool IsRtl();
/// Saves the choice and refreshes the labels.
void SetLanguageIndex(int languageIndex, bool rtl);

int SavedLanguageIndex();
bool SavedLanguageRtl();

/// Load-phase hook, before the first scene: restores the saved language and fills the table. A malformed file is
/// logged and ends the loading.
void OnRuntimeInitialize();
/// Merges one file into the table. Throws DataError, and then changes nothing.
void LoadFromJson(std::string_view json, std::string_view fileName = {});

// For the build's check of the content. Both throw DataError.

/// Every packaged entry must be there in both languages, with the same placeholders, in letters that the shaper joins.
void Validate();
/// For the Validate of anything that names a key.
void ValidateKey(std::string_view key);

} // namespace Halvik::Localization::LocalKit
