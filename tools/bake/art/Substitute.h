#pragma once

#include "bake/art/Element.h"

namespace Bake::Art {

/// Replaces `$name` and `${name}` by their values. `${name+20}` is a colour 20% of the way to warm light, and
/// `${name-20}` to cool shadow, so that all the art is shaded alike. Throws on an unknown name.
std::string Substitute(std::string_view text, const Values& values);

} // namespace Bake::Art
