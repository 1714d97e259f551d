/*
 * Turns text and maps in content into live references while fields are being read. ReadFields
 * calls back into FindObject and LoadAsset for each reference it meets; an inline asset map leads
 * through CreateAsset and ReadAsset into ReadFields again. An empty string means no reference,
 * while a name that leads nowhere fails at its node.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/Resources.h"
#include "engine/base/TypeName.h"

inline namespace Engine {
namespace {

/// The shallowest match for the path below the scope.
SceneObject* FindBelow(SceneObject& scope, std::string_view path, const DataNode& place)
{
    // Goes down one level at a time, so a match from a shallower object hides deeper ones; two
    // matches from the same level are ambiguous and fail.
    for (std::vector level{&scope}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> nextLevel;
        for (SceneObject* object : level) {
            if (SceneObject* match = object->Find(path)) {
                if (found)
                    place.Fail(fmt::format("this could be {} or {}", found->Path(), match->Path()));
                found = match;
            }
            nextLevel.insert(nextLevel.end(), object->Children().begin(), object->Children().end());
        }
        if (found)
            return found;
        level = std::move(nextLevel);
    }
    return nullptr;
}

/// A path that matches nowhere as it stands may skip levels before its last name, as "Buy/Price" skips a button's row.
SceneObject* FindNearest(SceneObject* origin, std::string_view path, const DataNode& place)
{
    // The scope widens from the origin to its ancestors, so a match below the origin beats one
    // elsewhere in the tree. Without an origin the loop does not run and the answer ends as null.
    for (SceneObject* scope = origin; scope; scope = scope->Parent())
        if (SceneObject* found = FindBelow(*scope, path, place))
            return found;
    // If "Buy/Price" matches nowhere, "Buy" is looked up in the same way and "Price" is then
    // sought at any depth below it.
    const std::size_t slash = path.rfind('/');
    SceneObject* holder = slash == std::string_view::npos ? nullptr : FindNearest(origin, path.substr(0, slash), place);
    return holder ? FindBelow(*holder, path.substr(slash + 1), place) : nullptr;
}

} // namespace

Shared<Asset> ContentReader::CreateAsset(const DataNode& node, const std::type_info& fallback)
{
    const std::string name = node.Find("type") ? node.At("type").AsString() : TypeName(fallback);
    const TypeInfo* type = TypeInfo::Find(name);
    // The shared pointer owns the new object before the cast, so an object that is not an Asset is
    // freed when the cast gives null.
    Shared<Asset> asset = type ? std::dynamic_pointer_cast<Asset>(Shared<Object>{type->create()}) : nullptr;
    if (!asset)
        node.Fail(fmt::format("'{}' is not a type of data asset", name));
    return asset;
}

void ContentReader::ReadAsset(Asset& asset, DataNode node)
{
    // `type` chose the class and is no field of the asset, so it goes before the fields are read.
    node.Take("type");
    ReadFields(FieldsOf(asset), node, *this);
    CheckAt(node, [&] {
        asset.OnLoaded();
        if (Resources::IsValidating())
            asset.Validate();
    });
}

Object* ContentReader::FindObject(const DataNode& node, const std::type_info& type, bool (*fits)(Object&))
{
    if (node.AsString().empty())
        return nullptr;
    SceneObject* object = Resolve(node);
    if (!object)
        node.Fail(fmt::format("there is no '{}'", node.AsString()));
    // The object itself is tried before its components, of which the first that fits is taken.
    if (fits(*object))
        return object;
    for (const auto& component : object->Components())
        if (fits(*component))
            return component.get();
    node.Fail(fmt::format("{} has no {}", object->Path(), TypeName(type)));
}

SceneObject* ContentReader::Resolve(const DataNode& node) const
{
    const std::string& path = node.AsString();
    if (path.starts_with('/'))
        return Resources::LoadTemplate(path.substr(1));
    // A leading dot is followed exactly from the origin, without the search that a bare name gets.
    if (path.starts_with('.'))
        return origin ? origin->Find(path) : nullptr;
    return FindNearest(origin, path, node);
}

Shared<Asset> ContentReader::LoadAsset(const DataNode& node, const std::type_info& type)
{
    // A map describes an asset in place: it gets a new instance for each reading and never enters
    // the cache of Resources.
    if (node.IsMap()) {
        Shared<Asset> asset = CreateAsset(node, type);
        ReadAsset(*asset, node);
        return asset;
    }
    if (node.AsString().empty())
        return nullptr;
    Shared<Asset> asset = Resources::Load(node.AsString(), type);
    if (!asset)
        node.Fail(fmt::format("there is no {} '{}'", TypeName(type), node.AsString()));
    return asset;
}

void ContentReader::CheckAt(const DataNode& node, const std::function<void()>& check)
{
    try {
        check();
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

} // namespace Engine
