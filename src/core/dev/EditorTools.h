#pragma once

#include "engine/render/Material.h"

namespace EditorTools {

/// An object that an asset refers to, under the name by which tools list it.
struct ObjectInfo {
    ObjectInfo() = default;
    /// Stands for the picture's texture.
    ObjectInfo(std::string name, const Shared<Sprite>& picture);
    ObjectInfo(std::string name, Shared<Material> material);
    ObjectInfo(std::string name, Shared<Texture> texture);

    std::string ToString() const;

    std::string name;
    Shared<Asset> obj;
    bool anywhere = false;
};

/// The pictures, without names.
inline std::vector<ObjectInfo> ListPictures(const std::vector<Shared<Sprite>>& pictures)
{
    std::vector<ObjectInfo> infos;
    infos.reserve(pictures.size());
    for (const Shared<Sprite>& picture : pictures)
        infos.emplace_back("", picture);
    return infos;
}

/// For assets that can list the objects they refer to.
class IInfo {
public:
    virtual std::vector<ObjectInfo> GetInfo() const = 0;

protected:
    ~IInfo() = default;
};

} // namespace EditorTools
