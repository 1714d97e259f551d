// Components that do nothing: authoring tools recognise objects by them.
#pragma once

#include "engine/scene/Component.h"

class RemoveMissingScripts final : public Component {};
class VertHandler final : public Component {};

namespace Halvik {
class BrushTemplate final : public Component {};
} // namespace Halvik
