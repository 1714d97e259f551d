#pragma once

#include "core/helpers/CoreEx.h"

/// The number that begins the name of a car, part, chapter or character, such as "70_Tern"; −1 when there is none.
inline int IdOfName(std::string_view name)
{
    return CoreEx::ToInt(name.substr(0, name.find('_')), -1);
}
