/*
 * Builds an instrument from a data tree, and offers small checked readers to other code.
 * ReadInstrument reads each item of the list as a layer, and ReadField sends each key of a layer
 * to the reader for that field's shape. Fields that are not written keep the defaults of Layer,
 * and a name that no table holds ends in Fail on its node.
 */
#include "bake/sound/synth/InstrumentReader.h"

#include <fmt/format.h>

#include <map>

namespace Bake::Sound {
namespace {

template <class Value>
using Names = std::map<std::string_view, Value>;

const Names<Wave> Waves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                        {"square", Wave::Square}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
                        {"engine", Wave::Engine}};

const Names<Filter::Type> FilterTypes{{"lowPass", Filter::Type::LowPass},
                                      {"highPass", Filter::Type::HighPass},
                                      {"bandPass", Filter::Type::BandPass},
                                      {"boost", Filter::Type::Boost}};

// Pointers to members let one lookup choose the field that ReadField assigns. A new float field of
// Layer can be read as soon as it is listed here.
const Names<float Layer::*> Numbers{
    {"width", &Layer::width},     {"fmRatio", &Layer::fmRatio}, {"detune", &Layer::detune},
    {"drift", &Layer::drift},     {"grit", &Layer::grit},       {"roughness", &Layer::roughness},
    {"follow", &Layer::follow},   {"drive", &Layer::drive},     {"at", &Layer::at},
    {"attack", &Layer::attack},   {"hold", &Layer::hold},       {"decay", &Layer::decay},
    {"sustain", &Layer::sustain}, {"release", &Layer::release}};

template <class Value>
Value Named(const Names<Value>& names, const std::string& name, const DataNode& where)
{
    const auto found = names.find(name);
    if (found == names.end())
        where.Fail(fmt::format("unknown name '{}'", name));
    return found->second;
}

// The decltype only asks for the result type of `read` and calls nothing. An empty list is
// refused, which matters for `cylinders`: Oscillator::Engine takes a modulo by their count.
template <class Read>
auto ReadList(const DataNode& list, Read read)
{
    if (!list.IsList() || list.Size() == 0)
        list.Fail("expected a list of one or more");
    std::vector<decltype(read(list))> values;
    for (const DataNode& item : list.Items())
        values.push_back(read(item));
    return values;
}

// Accepts a bare number or a list of pairs of time and value. Values must be above 0, while a time
// may be 0.
Sweep ReadSweep(const DataNode& node)
{
    if (!node.IsList())
        return Sweep(ReadPositive(node));
    // The 1 is only a starting value, since the points are replaced at once.
    Sweep sweep(1);
    sweep.points =
        ReadList(node, [](const DataNode& at) { return Sweep::Point{at[0].AsFloat(), ReadPositive(at[1])}; });
    if (!std::ranges::is_sorted(sweep.points, {}, &Sweep::Point::time))
        node.Fail("the times of a sweep must rise");
    return sweep;
}

Layer::Wobble ReadWobble(const DataNode& node)
{
    return {ReadPositive(node[0]), ReadPositive(node[1])};
}

Layer::Partial ReadPartial(const DataNode& node)
{
    // Without a third number the decay is 0, but a written 0 is refused by ReadPositive.
    return {ReadPositive(node[0]), ReadPositive(node[1]), node.Size() > 2 ? ReadPositive(node[2]) : 0};
}

// The type of the filter is the key and its frequency the value, as in lowPass: 800 beside q: 2.
// With q alone the stage stays a low-pass at 1000; of two types, the one read last wins.
Layer::Stage ReadStage(const DataNode& node)
{
    Layer::Stage stage;
    for (const DataNode& field : node.Items()) {
        if (field.Key() == "q") {
            stage.q = ReadPositive(field);
        } else {
            stage.type = Named(FilterTypes, field.Key(), field);
            stage.frequency = ReadSweep(field);
        }
    }
    return stage;
}

// Keys with a shape of their own are tested first. The rest must be in Numbers, and this is where
// an unknown key fails. Those numbers must be above 0, so a field such as `drive` gets its default
// of 0 only by being left out.
void ReadField(Layer& layer, const DataNode& field)
{
    const std::string& key = field.Key();
    if (key == "wave")
        layer.wave = Named(Waves, field.AsString(), field);
    else if (key == "frequency")
        layer.frequency = ReadSweep(field);
    else if (key == "fmIndex")
        layer.fmIndex = ReadSweep(field);
    else if (key == "gain")
        layer.gain = ReadSweep(field);
    else if (key == "vibrato")
        layer.vibrato = ReadWobble(field);
    else if (key == "tremolo")
        layer.tremolo = ReadWobble(field);
    else if (key == "partials")
        layer.partials = ReadList(field, ReadPartial);
    else if (key == "cylinders")
        layer.cylinders = ReadList(field, ReadPositive);
    else if (key == "filters")
        layer.filters = ReadList(field, ReadStage);
    else if (key == "unison")
        layer.unison = field.AsInt();
    else
        layer.*Named(Numbers, key, field) = ReadPositive(field);
}

Layer ReadLayer(const DataNode& node)
{
    Layer layer;
    for (const DataNode& field : node.Items())
        ReadField(layer, field);
    return layer;
}

} // namespace

Instrument ReadInstrument(const DataNode& layers)
{
    return ReadList(layers, ReadLayer);
}

void AllowKeys(const DataNode& map, std::initializer_list<std::string_view> keys)
{
    for (const DataNode& field : map.Items()) {
        if (std::ranges::find(keys, field.Key()) == keys.end())
            field.Fail(fmt::format("unknown name '{}'", field.Key()));
    }
}

float ReadPositive(const DataNode& node)
{
    const float value = node.AsFloat();
    if (value <= 0)
        node.Fail("expected a number above 0");
    return value;
}

// Only null takes the fallback; a written number is returned as it is, even at 0 or below.
float ReadOptional(const DataNode& node, float fallback)
{
    return node.IsNull() ? fallback : node.AsFloat();
}

} // namespace Bake::Sound
