/*
 * Reads the leading number from a path's last part: "Cars/70_Tern" gives 70.
 */
#include "data/config/NamedId.h"

#include "core/helpers/CoreEx.h"

std::string_view ShortNameOf(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    return path.substr(path.rfind('/') + 1);
}

int IdOfName(std::string_view path)
{
    const std::string_view name = ShortNameOf(path);
    return CoreEx::ToInt(name.substr(0, name.find('_')), -1);
}
