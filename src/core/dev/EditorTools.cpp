/*
 * Builds the named entries that tools list: the constructors store whichever asset they get in the
 * one `obj` pointer, and ToString prints the entry on a single line.
 */
#include "core/dev/EditorTools.h"

#include "core/helpers/CoreEx.h"
#include "engine/base/Format.h"

namespace EditorTools {

ObjectInfo::ObjectInfo(std::string name, const Shared<Sprite>& picture)
    : name{std::move(name)}, obj{picture ? picture->texture : nullptr}
{
}

ObjectInfo::ObjectInfo(std::string name, Shared<Material> material) : name{std::move(name)}, obj{std::move(material)} {}

ObjectInfo::ObjectInfo(std::string name, Shared<Texture> texture) : name{std::move(name)}, obj{std::move(texture)} {}

std::string ObjectInfo::ToString() const
{
    // An entry without an object leaves the middle part blank, because Describe needs a real
    // object to refer to.
    return Format("{0} | {1} | anywhere:{2}", name, obj ? CoreEx::Describe(*obj) : "", anywhere);
}

} // namespace EditorTools
