#pragma once

#include <nlohmann/json_fwd.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace GameServer {

/// The JSON object that a request carries. Every member that is read is checked for its presence, type and size; a
/// check that fails throws `InvalidParams`.
class Params {
public:
    static constexpr size_t MaxLineBytes = 256;

    explicit Params(std::string_view text);

    int Int(const char* key, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;

    /// Any text; null reads as the empty one.
    std::string Text(const char* key, size_t maxBytes) const;

    /// A short text without control characters.
    std::string Line(const char* key) const;

    std::vector<Params> List(const char* key, size_t maxCount) const;

    bool Has(const char* key) const;

private:
    explicit Params(std::shared_ptr<const nlohmann::json> value);

    const nlohmann::json& Member(const char* key) const;

    std::shared_ptr<const nlohmann::json> object;
};

} // namespace GameServer
