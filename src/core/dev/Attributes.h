// What authoring tools may know about a field, attached with HALVIK_ATTRIBUTES. None of it acts while the game runs.
#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace Halvik {

/// Shows a picture of the asset.
struct AssetPreviewAttribute {
    float height = 0;
};

/// Names the components of a vector.
struct VectorLabelsAttribute {
    std::string captionX = "X";
    std::string captionY = "Y";
    std::string captionZ = "Z";
    std::string captionW = "W";
};

/// Shows an enumeration as a set of flags.
struct EnumFlagAttribute {};

/// Shows an enumeration as a row of toggles.
struct EnumToggleAttribute {};

/// Offers the known tags for a text.
struct TagSelectorAttribute {
    bool useDefaultTagFieldDrawer = false;
};

struct InformationBoxAttribute {
    enum class Type { None, Info, Warning, Error };

    std::string message;
    Type messageType = Type::None;
};

/// Shows buttons that run the owner's operations; the two lists pair up by index.
struct InspectorButtonAttribute {
    std::vector<std::string> buttonNames;
    std::vector<std::string> methodNames;
    /// Negative fits the caption.
    float buttonWidth = -1;
    bool hideProperty = true;
};

/// Draws a rule above the field.
struct LineAttribute {
    Color color;
    int thickness = 0;
};

/// Shows a text as it reads once shaped.
struct PersianPreviewAttribute {
    int lines = 0;
    bool force = true;
};

/// Frames this field and the following ones, `count` in all.
struct TitledBoxAttribute {
    std::string title;
    int count = 1;
};

/// Shows the message while the field is empty.
struct RequiredAttribute {
    std::string message;
};

} // namespace Halvik

/// Offers a fixed choice for a text.
struct DropdownAttribute {
    std::vector<std::string> items;
};
