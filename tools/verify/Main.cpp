// Loads every baked template, scene and data asset with the game's own types and runs their checks, so that a mistake
// in the content fails the build and not a player's game.

#include "engine/assets/Resources.h"
#include "ui/localization/LocalKit.h"

#include <filesystem>

namespace {

/// The kit is made of fragments, which are checked where screens use them.
constexpr std::string_view KitFolder = "Kit/";

void Verify(const std::string& file)
{
    constexpr std::string_view AssetEnding = ".asset.yaml";
    constexpr std::string_view TemplateEnding = ".yaml";
    if (file.ends_with(AssetEnding))
        Resources::Load<Asset>(file.substr(0, file.size() - AssetEnding.size()));
    else if (file.ends_with(TemplateEnding) && !file.starts_with(KitFolder))
        Resources::LoadTemplate(file.substr(0, file.size() - TemplateEnding.size()));
}

} // namespace

int main()
{
    int errors = 0;
    const Log::Hook hook{[&](const Log::Entry& entry) { errors += entry.level == Log::Level::Error; }};
    Log::SetPrintLevel(Log::Level::Warning);
    Resources::EnableValidation();
    RunLogged(Halvik::Localization::LocalKit::Validate);

    for (const auto& entry : std::filesystem::recursive_directory_iterator{Resources::Folder()})
        Verify(entry.path().lexically_relative(Resources::Folder()));
    return errors == 0 ? 0 : 1;
}
