/*
 * Builds a template's objects in two passes. BuildObject walks the expanded tree, creating objects
 * with their transforms and attaching components, and AddComponent queues each component with its
 * node. Build then reads the queued fields, when every object a path could name exists, and last
 * runs validation if it is on. The queue points into the tree, which must stay unchanged until
 * Build returns.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/ContentReader.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

// One of these keys is enough to make an object a rectangle. Any key in neither list is taken as
// the name of a component type.
constexpr std::string_view RectKeys[] = {"anchor", "pivot", "at", "size", "margin"};
constexpr std::string_view OtherKeys[] = {"name",     "active", "tag",      "layer", "position",
                                          "rotation", "scale",  "children", "slot"};

// The corners are the low x and y, then the high x and y, as fractions of the parent with y
// upwards: "top" is {0.5, 1, 0.5, 1}.
struct NamedAnchor {
    std::string_view name;
    Vec4 corners;
};

constexpr NamedAnchor NamedAnchors[] = {
    {"top-left", {0, 1, 0, 1}},     {"top", {0.5, 1, 0.5, 1}},        {"top-right", {1, 1, 1, 1}},
    {"left", {0, 0.5, 0, 0.5}},     {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
    {"bottom-left", {0, 0, 0, 0}},  {"bottom", {0.5, 0, 0.5, 0}},     {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},      {"stretch-x", {0, 0.5, 1, 0.5}},  {"stretch-y", {0.5, 0, 0.5, 1}},
    {"stretch-top", {0, 1, 1, 1}},  {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}}};

/// Without an anchor, a rectangle that has a size is centred and any other fills its parent.
Rect ReadAnchors(const DataNode& object)
{
    const DataNode& anchor = object["anchor"];
    if (anchor.IsList())
        return FromData<Rect>(anchor);
    const std::string name = FromData<std::string>(anchor, object.Find("size") ? "center" : "stretch");
    const auto* found = std::ranges::find(NamedAnchors, name, &NamedAnchor::name);
    if (found == std::end(NamedAnchors))
        anchor.Fail("there is no such anchor");
    return {{found->corners.x, found->corners.y}, {found->corners.z, found->corners.w}};
}

void ReadRect(RectTransform& rect, const DataNode& object)
{
    const Rect anchors = ReadAnchors(object);
    // A named anchor also sets the pivot, so "top-left" hangs the rectangle by its own top left
    // corner. Anchors given as a list leave the pivot in the middle.
    const Vec2 pivot = FromData(object["pivot"], object["anchor"].IsList() ? Vec2{0.5f} : anchors.Center());
    const auto margin = FromData<Vec4>(object["margin"]);
    // Margins are written left, top, right, bottom, so the low corner takes the first and last,
    // and the high corner the third and second.
    const Vec2 lowMargin{margin.x, margin.w};
    const Vec2 highMargin{margin.z, margin.y};

    Vec2 position = FromData<Vec2>(object["at"]);
    Vec2 sizeDelta = FromData(object["size"], Vec2{100});
    for (int axis = 0; axis < 2; ++axis) {
        // On an axis where the anchors lie apart, the margins replace `size`. With 10 left, 30
        // right and a pivot of 0.5, the size delta is -40 and the position moves by 10 - 20 = -10.
        if (anchors.Size()[axis] != 0) {
            sizeDelta[axis] = -(lowMargin[axis] + highMargin[axis]);
            position[axis] += lowMargin[axis] + sizeDelta[axis] * pivot[axis];
        }
    }
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

bool IsRect(const SceneObject& object, const DataNode& node)
{
    // A child of a rectangle is one too, even without any of the keys.
    return (object.Parent() && object.Parent()->AsRect()) ||
           std::ranges::any_of(RectKeys, [&](std::string_view key) { return node.Find(key) != nullptr; });
}

} // namespace

void TemplateBuilder::Build(const DataNode& node, std::string name, Ref<SceneObject>& built)
{
    // The queue of unread components is not emptied here, so each Build needs a new builder.
    root = &node;
    built = World::Get().CreateDormant(std::move(name));
    BuildObject(*built, node, &node);

    for (const Unread& entry : unread) {
        ReportAtUseSite(entry, [&] {
            // Works on a copy, because `enabled` belongs to the component in general and is taken
            // out before its own fields are read.
            DataNode fields = *entry.source;
            if (const auto enabled = fields.Take("enabled"))
                entry.component->SetEnabled(enabled->AsBool());
            // Paths in the fields are resolved from the object that owns the component.
            ContentReader reader{&entry.component->Owner()};
            ReadFields(FieldsOf(*entry.component), fields, reader);
        });
    }
    // A loop of its own, so that Validate may look at other components whose fields are already
    // read.
    if (Resources::IsValidating())
        for (const Unread& entry : unread)
            ReportAtUseSite(entry,
                            [&] { ContentReader::CheckAt(*entry.source, [&] { entry.component->Validate(); }); });
}

/// A mistake in a component that a used template brings is most often in what the user gave it, such as a text key
/// passed through `with`: it is reported at the object of the file being built that used the template, followed by the
/// place in the template.
void TemplateBuilder::ReportAtUseSite(const Unread& entry, const std::function<void()>& check)
{
    try {
        check();
    } catch (const DataError& error) {
        // When both places are in the same file the error already points there and passes
        // unchanged.
        if (entry.useSite->IsFromFileOf(*entry.source))
            throw;
        entry.useSite->Fail(fmt::format("through {}", error.what()));
    }
}

void TemplateBuilder::BuildObject(SceneObject& object, const DataNode& node, const DataNode* useSite)
{
    // A node from the file being built is its own use site; one brought by a used template keeps
    // the site handed down from above.
    if (node.IsFromFileOf(*root))
        useSite = &node;
    object.SetActive(FromData(node["active"], true));
    object.tag = node["tag"].AsString();
    // The layer is inherited from the parent unless given, and a root without one gets 0.
    object.layer = FromData(node["layer"], object.Parent() ? object.Parent()->layer : 0);
    if (object.layer < 0 || object.layer > 31)
        node["layer"].Fail("layers run from 0 to 31");
    object.SetLocalPosition(FromData<Vec3>(node["position"]));
    object.SetLocalRotation(FromData<Quat>(node["rotation"]));
    object.SetLocalScale(FromData(node["scale"], Vec3{1}));
    // Must precede the children, which become rectangles because their parent already is one.
    if (IsRect(object, node))
        ReadRect(object.AddComponent<RectTransform>(), node);

    for (const DataNode& entry : node.Items())
        if (std::ranges::count(RectKeys, entry.Key()) + std::ranges::count(OtherKeys, entry.Key()) == 0)
            AddComponent(object, entry, useSite);

    for (const DataNode& childNode : node["children"].Items()) {
        SceneObject& child = World::Get().CreateDormant(childNode["name"].AsString());
        // Linked before it is built, since BuildObject asks the parent for its layer and
        // rectangle.
        World::Get().Link(child, &object);
        BuildObject(child, childNode, useSite);
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const DataNode& node, const DataNode* useSite)
{
    const TypeInfo* type = TypeInfo::Find(node.Key());
    if (!type || *type->id == typeid(RectTransform))
        node.Fail("this is neither a key of an object nor a type of component");
    // A component set to false is left out, which lets a user of a template drop one that it
    // brings. The type is checked first, so a misspelt name still fails.
    if (const bool isRemoved = node.IsScalar() && !node.AsBool(); isRemoved)
        return;
    ContentReader::CheckAt(node,
                           [&] { unread.push_back({&World::Get().AttachComponent(object, *type), &node, useSite}); });
}

} // namespace Engine
