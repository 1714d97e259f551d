#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// Makes the dormant objects of a template from its expanded tree. Throws DataError.
///
/// Every object and component exists before any field is read, so a reference may point forwards.
class TemplateBuilder {
public:
    /// root is set as soon as it exists, so that templates may refer to each other.
    void Build(const DataNode& node, std::string name, Ref<SceneObject>& root);

private:
    void BuildObject(SceneObject& object, const DataNode& node);
    void AddComponent(SceneObject& object, const DataNode& node);

    std::vector<std::pair<Component*, const DataNode*>> unread;
};

} // namespace Engine
