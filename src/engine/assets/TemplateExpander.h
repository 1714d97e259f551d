#pragma once

#include "engine/base/DataNode.h"

#include <map>

inline namespace Engine {

/// Turns a template file into a plain tree of objects, by working out `params`, theme values, `use`, `with`,
/// `override`, `slot`, `when` and `unless` (see docs/content.md). Knows nothing of components. Throws DataError.
class TemplateExpander {
public:
    /// Nothing when there is no such file. A scene's list of objects becomes the children of one root.
    std::optional<DataNode> Expand(const std::string& path);

private:
    const DataNode* Parsed(const std::string& path);
    DataNode Instance(DataNode root, const DataNode& arguments, int depth);
    void Substitute(DataNode& node, const DataNode& parameters);
    const DataNode& Lookup(std::string_view name, const DataNode& parameters, const DataNode& place);
    void ExpandObject(DataNode& object, bool isRoot, int depth);
    DataNode ExpandChildren(DataNode& object, int depth);
    void ApplyOverrides(DataNode& result, DataNode& object, int depth);
    static void FillSlot(DataNode& result, DataNode& object, DataNode& content, bool isRoot);

    /// Kit files are used many times over, and parsing is the slow part.
    std::map<std::string, std::optional<DataNode>> parsed;
};

} // namespace Engine
