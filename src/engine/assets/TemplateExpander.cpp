#include "engine/assets/TemplateExpander.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"

inline namespace Engine {
namespace {

constexpr const char* ThemePath = "Kit/Theme";
constexpr int DeepestUse = 16;

std::optional<DataNode> ParseFile(const std::string& path)
{
    const std::string file = path + ".yaml";
    const auto text = Resources::ReadFile(file);
    return text ? std::optional{DataNode::ParseYaml(*text, file)} : std::nullopt;
}

bool Holds(const DataNode& value)
{
    if (!value.IsScalar())
        return value.Size() > 0;
    return !value.AsString().empty() && value.AsString() != "0" && value.AsString() != "false";
}

bool IsWanted(DataNode& object)
{
    const auto when = object.Take("when");
    const auto unless = object.Take("unless");
    return (!when || Holds(*when)) && (!unless || !Holds(*unless));
}

std::span<DataNode> ChildrenOf(DataNode& object)
{
    DataNode* children = object.Find("children");
    return children ? children->Items() : std::span<DataNode>{};
}

/// Breadth first, so the nearest match wins.
template <class Test>
DataNode* FindDescendant(DataNode& object, Test test)
{
    std::vector queue{&object};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        for (DataNode& child : ChildrenOf(*queue[index])) {
            if (test(child))
                return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

DataNode* FindSlot(DataNode& object)
{
    return FindDescendant(object, [](const DataNode& child) { return Holds(child["slot"]); });
}

DataNode& FindOverridden(DataNode& object, const DataNode& patch)
{
    DataNode* found = &object;
    for (const std::string& name : Text::Split(patch.Key(), '/')) {
        found = FindDescendant(*found, [&](const DataNode& child) { return child["name"].AsString() == name; });
        if (!found)
            patch.Fail("the used template has no such object");
    }
    return *found;
}

/// Children are appended, a component is merged field by field, and anything else is replaced.
void Merge(DataNode& object, const DataNode& patch)
{
    for (const DataNode& entry : patch.Items()) {
        DataNode* existing = object.Find(entry.Key());
        if (existing && entry.Key() == "children") {
            for (const DataNode& child : entry.Items())
                existing->Add(child);
        } else if (existing && existing->IsMap() && !entry.IsScalar()) {
            for (const DataNode& field : entry.Items())
                existing->Set(field.Key(), field);
        } else {
            object.Set(entry.Key(), entry);
        }
    }
}

} // namespace

std::optional<DataNode> TemplateExpander::Expand(const std::string& path)
{
    std::optional<DataNode> root = ParseFile(path);
    if (!root)
        return std::nullopt;
    if (root->IsList()) {
        DataNode scene;
        scene.SetSource(path + ".yaml", 0);
        scene.Set("children", std::move(*root));
        root = std::move(scene);
    }
    return Instance(std::move(*root), {}, 0);
}

const DataNode* TemplateExpander::Parsed(const std::string& path)
{
    auto entry = parsed.find(path);
    if (entry == parsed.end())
        entry = parsed.emplace(path, ParseFile(path)).first;
    return entry->second ? &*entry->second : nullptr;
}

DataNode TemplateExpander::Instance(DataNode root, const DataNode& arguments, int depth)
{
    const DataNode defaults = root.Take("params").value_or(DataNode{});
    for (const DataNode& argument : arguments.Items())
        if (!defaults.Find(argument.Key()))
            argument.Fail("the used template has no such parameter");

    // A default may build on the parameters before it.
    DataNode parameters;
    for (DataNode parameter : defaults.Items()) {
        if (const DataNode* argument = arguments.Find(parameter.Key()))
            parameter = *argument;
        else
            Substitute(parameter, parameters);
        parameters.Append(parameter.Key(), parameter);
    }
    Substitute(root, parameters);
    ExpandObject(root, true, depth);
    return root;
}

void TemplateExpander::Substitute(DataNode& node, const DataNode& parameters)
{
    for (DataNode& item : node.Items())
        Substitute(item, parameters);
    if (node.GetKind() != DataNode::Kind::Text || !Text::Contains(node.AsString(), "$"))
        return;

    std::string text = node.AsString();
    const bool isWholeValue = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
    for (std::size_t open = 0, close = 0;
         (open = text.find("${", open)) != std::string::npos && (close = text.find('}', open)) != std::string::npos;) {
        const std::string& value = Lookup(text.substr(open + 2, close - open - 2), parameters, node).AsString();
        text.replace(open, close + 1 - open, value);
        open += value.size();
    }
    node.Assign(isWholeValue ? Lookup(text.substr(1), parameters, node) : DataNode::String(text));
}

/// A name may go on into a map, as in "buttons.primary.fill".
const DataNode& TemplateExpander::Lookup(std::string_view name, const DataNode& parameters, const DataNode& place)
{
    const std::vector<std::string> steps = Text::Split(name, '.');
    const DataNode* value = parameters.Find(steps.front()) ? &parameters : Parsed(ThemePath);
    for (const std::string& step : steps)
        value = value ? value->Find(step) : nullptr;
    if (!value)
        place.Fail(fmt::format("'{}' is neither a parameter nor a value of the theme", name));
    return *value;
}

/// The object's children, each expanded, under a key of their own; those that `when` or `unless` leave out are gone.
DataNode TemplateExpander::ExpandChildren(DataNode& object, int depth)
{
    DataNode content;
    if (auto children = object.Take("children")) {
        DataNode& kept = content.Set("children", DataNode{DataNode::Kind::List});
        for (DataNode& child : children->Items())
            if (IsWanted(child))
                ExpandObject(kept.Add(std::move(child)), false, depth);
    }
    return content;
}

void TemplateExpander::ApplyOverrides(DataNode& result, DataNode& object, int depth)
{
    if (auto overrides = object.Take("override")) {
        for (DataNode& patch : overrides->Items()) {
            ExpandObject(patch, false, depth);
            Merge(FindOverridden(result, patch), patch);
        }
    }
}

/// Puts the object's children into the used template's slot, or at its root when it has none. That slot stays a slot
/// for whoever uses the template being expanded only where the object stands for that template's own slot: at its root,
/// when the children bring no slot of their own, or on a child marked `slot`, whose mark then moves onto the used slot.
void TemplateExpander::FillSlot(DataNode& result, DataNode& object, DataNode& content, bool isRoot)
{
    DataNode* slot = FindSlot(result);
    if (!slot)
        return Merge(result, content);
    const bool markedAsSlot = !isRoot && object.Take("slot").has_value();
    const bool standsForOwnSlot = isRoot ? !FindSlot(content) : markedAsSlot;
    if (!standsForOwnSlot)
        slot->Take("slot");
    Merge(*slot, content);
}

/// In this order: the children are expanded; the used template is instanced with the `with` values; the `override`
/// patches go into its descendants; the children go into its slot; the object's other keys are merged over the whole.
void TemplateExpander::ExpandObject(DataNode& object, bool isRoot, int depth)
{
    if (!object.IsMap())
        object.Fail("expected an object");
    DataNode content = ExpandChildren(object, depth);

    const auto use = object.Take("use");
    if (!use)
        return Merge(object, content);
    const DataNode* used = Parsed(use->AsString());
    if (!used || depth == DeepestUse)
        use->Fail(used ? "the template uses itself" : "there is no such template");

    DataNode result = Instance(*used, object.Take("with").value_or(DataNode{}), depth + 1);
    ApplyOverrides(result, object, depth);
    FillSlot(result, object, content, isRoot);
    Merge(result, object);
    if (!result.Find("name"))
        result.Set("name", DataNode::String(use->AsString().substr(use->AsString().rfind('/') + 1)));
    object.Assign(std::move(result));
}

} // namespace Engine
