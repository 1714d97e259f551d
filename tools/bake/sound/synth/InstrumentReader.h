#pragma once

#include "bake/sound/synth/Layer.h"
#include "engine/base/DataNode.h"

#include <initializer_list>

namespace Bake::Sound {

/// Reads a list of layers. Like everything here, it throws a DataError that names the line at fault.
Instrument ReadInstrument(const DataNode& layers);

/// Fails on any other key of the map, which would most likely be a misspelling.
void AllowKeys(const DataNode& map, std::initializer_list<std::string_view> keys);

float ReadPositive(const DataNode& node);
float ReadOptional(const DataNode& node, float fallback);

} // namespace Bake::Sound
