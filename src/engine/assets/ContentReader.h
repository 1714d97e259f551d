#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// Reads fields from content, resolving the assets, objects and templates that they name. Throws DataError.
class ContentReader final : public ReadContext {
public:
    /// origin is the object whose component is being read; a data asset has none and can name only templates.
    explicit ContentReader(SceneObject* origin = nullptr) : origin{origin} {}

    /// An unread asset of the node's `type`, or else of the given one.
    static Shared<Asset> CreateAsset(const DataNode& node, const std::type_info& fallback);
    void ReadAsset(Asset& asset, DataNode node);

    Object* FindObject(const DataNode& node, const std::type_info& type, bool (*fits)(Object&)) override;
    Shared<Asset> LoadAsset(const DataNode& node, const std::type_info& type) override;

    /// Runs a check, and points what it throws at the node.
    static void CheckAt(const DataNode& node, const std::function<void()>& check);

private:
    SceneObject* Resolve(const DataNode& node) const;

    SceneObject* origin;
};

} // namespace Engine
