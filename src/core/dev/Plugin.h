#pragma once

#include "engine/base/Fields.h"

/// Describes one plug-in that a build can switch on or off.
class Plugin final : public Asset {
public:
    /// Where authoring tools offer to create one, and what they call the new file.
    static constexpr std::string_view MenuName = "Game/Plugin";
    static constexpr std::string_view FileName = "Plugin";

    bool activated = false;
    std::string folder;
    std::string symbols;
    std::string description;
    std::string productName;
    std::string packageName;
    std::vector<std::string> files;

    HALVIK_FIELDS(Plugin, Asset, activated, folder, symbols, description, productName, packageName, files)
};
