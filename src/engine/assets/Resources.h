#pragma once

#include "engine/scene/Component.h"

/// Says how resources of a type with a file format of its own are read: `Shared<Type> load(const std::string& path)`,
/// which answers null when there is no such file and throws when it is malformed.
#define HALVIK_RESOURCE_LOADER(Type, load)                                                                             \
    [[maybe_unused]] static const bool HALVIK_JOIN(hasLoader, __LINE__) = ::Engine::Resources::AddLoader(              \
        typeid(Type), [](const std::string& path) -> Shared<Asset> { return load(path); });

inline namespace Engine {

/// The packaged content, loaded by path (see docs/content.md) and cached. Main thread only.
///
/// A missing resource is answered with null and no word; a malformed one also logs an error with its file and line.
namespace Resources {

/// The baked content, unless a test chose another folder.
const std::string& Folder();
void SetFolder(std::string folder);

/// The bytes of a file below the folder, by its path with extension. A path that leaves the folder has none.
std::optional<std::string> ReadFile(std::string_view file);
/// How many files have been read, for checks that none is read during a race.
int FilesRead();
/// A digest of the path, size and modification time of every file below the folder: it changes whenever the content
/// does. It lists the whole folder, so it is for keying what lasts across launches, not for every frame.
std::string ContentStamp();

Shared<Asset> Load(std::string_view path, const std::type_info& type);

/// Null also when the resource is of another type.
template <std::derived_from<Asset> T>
Shared<T> Load(std::string_view path)
{
    return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
}

/// The root of a template, to be copied with Instantiate. It lives for the process and must not be changed.
SceneObject* LoadTemplate(std::string_view path);

/// The component on the root of a template.
template <class T>
T* LoadTemplate(std::string_view path)
{
    const SceneObject* root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

/// Destroys a template that will not be wanted for a while; asking for it again builds it again.
void ForgetTemplate(std::string_view path);
/// Forgets the pictures, meshes and clips that only the cache holds. Data assets and templates stay.
void ReleaseUnused();
/// Drops everything, before the devices that hold it shut down.
void Clear();

/// From now on Validate runs on everything that is loaded.
void EnableValidation();
bool IsValidating();

bool AddLoader(const std::type_info& type, Shared<Asset> (*load)(const std::string& path));

} // namespace Resources

/// A ".txt" or ".json" resource.
struct TextAsset final : Asset {
    std::string text;
};

} // namespace Engine
