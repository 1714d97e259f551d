#include "server/game/api/Params.h"

#include "server/game/api/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace GameServer {
namespace {

using Json = nlohmann::json;

constexpr int MaxDepth = 4;
constexpr int MaxParseEvents = 8192;

std::shared_ptr<const Json> Parse(std::string_view text)
{
    // The parser takes a NUL byte for the end of the input and would ignore what follows it. JSON has no raw NUL, not
    // even within a string, so a body with one is refused whole.
    Require(text.find('\0') == std::string_view::npos);
    const auto bound = [events = 0](int depth, Json::parse_event_t, const Json&) mutable {
        Require(depth <= MaxDepth && ++events <= MaxParseEvents);
        return true;
    };
    return std::make_shared<const Json>(Json::parse(text, bound, false));
}

} // namespace

Params::Params(std::string_view text) : Params{Parse(text)} {}

Params::Params(std::shared_ptr<const Json> value) : object{std::move(value)}
{
    Require(object->is_object());
}

int Params::Int(const char* key, int min, int max) const
{
    const Json& value = Member(key);
    // A double holds every int exactly, and keeps the order of the numbers beyond them, signed or not.
    Require(value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max);
    return value.get<int>();
}

std::string Params::Text(const char* key, size_t maxBytes) const
{
    const Json& value = Member(key);
    if (value.is_null())
        return {};
    Require(value.is_string() && value.get_ref<const std::string&>().size() <= maxBytes);
    return value.get<std::string>();
}

std::string Params::Line(const char* key) const
{
    std::string line = Text(key, MaxLineBytes);
    Require(std::ranges::none_of(line, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; }));
    return line;
}

std::vector<Params> Params::List(const char* key, size_t maxCount) const
{
    const Json& value = Member(key);
    Require(value.is_array() && value.size() <= maxCount);
    std::vector<Params> items;
    for (const Json& item : value)
        items.push_back(Params{std::shared_ptr<const Json>{object, &item}});
    return items;
}

bool Params::Has(const char* key) const
{
    return object->contains(key);
}

const Json& Params::Member(const char* key) const
{
    Require(Has(key));
    return object->at(key);
}

} // namespace GameServer
