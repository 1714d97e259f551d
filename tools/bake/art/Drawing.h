#pragma once

#include "bake/art/Element.h"
#include "engine/base/DataNode.h"

namespace Bake::Art {

/// The parts and default values of a recipe and of the files that it includes.
struct Kit {
    std::map<std::string, DataNode, std::less<>> parts;
    Values values;
};

/// Expands one picture, written as SVG that uses parts, into plain SVG. docs/art.md describes the notation.
/// Mistakes are thrown as a DataError that points at the innermost part concerned.
class Drawing {
public:
    /// The kit must outlive the drawing. The size is in drawing units.
    Drawing(const Kit& kit, float width, float height) : kit(kit), width(width), height(height) {}

    std::string Document(const DataNode& picture);

private:
    std::string Wrap(std::string_view svg) const;
    std::string Instantiate(const DataNode& part, Values values);
    std::string Expand(std::string_view text, const Values& values);
    std::string Draw(const Element& element, const Values& values);
    std::string Scatter(const Element& element, const Values& values);
    const DataNode& Part(std::string_view name) const;

    const Kit& kit;
    float width;
    float height;
    int instances = 0;
    int depth = 0;
};

} // namespace Bake::Art
