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
    struct Unread {
        Component* component;
        const DataNode* source;
        /// The object of the template's own file that brought the component, perhaps through templates it used.
        const DataNode* useSite;
    };

    void BuildObject(SceneObject& object, const DataNode& node, const DataNode* useSite);
    void AddComponent(SceneObject& object, const DataNode& node, const DataNode* useSite);
    static void ReportAtUseSite(const Unread& entry, const std::function<void()>& check);

    const DataNode* root = nullptr;
    std::vector<Unread> unread;
};

} // namespace Engine
