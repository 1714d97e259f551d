#include "realtime/wire/BufferReader.h"

#include "engine/base/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Halvik::Realtime {

BufferReader& BufferReader::Reset(std::span<const uint8_t> bytes)
{
    buffer = bytes;
    position = 0;
    return *this;
}

std::span<const uint8_t> BufferReader::ReadSpan(int count)
{
    if (count < 0 || count > Remaining())
        throw std::out_of_range("BufferReader: read past the end");
    const auto bytes = buffer.subspan(position, static_cast<size_t>(count));
    position += bytes.size();
    return bytes;
}

std::string BufferReader::ReadString()
{
    const auto bytes = ReadSpan(ReadByte());
    std::string text;
    for (std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size()); !rest.empty();)
        Text::AppendCharacter(text, Text::TakeCharacter(rest));
    return text;
}

glm::vec2 BufferReader::ReadVector2()
{
    const auto [x, y] = ReadValue<std::array<float, 2>>();
    return {x, y};
}

glm::vec3 BufferReader::ReadVector3()
{
    const auto [x, y, z] = ReadValue<std::array<float, 3>>();
    return {x, y, z};
}

glm::vec4 BufferReader::ReadVector4()
{
    const auto [x, y, z, w] = ReadValue<std::array<float, 4>>();
    return {x, y, z, w};
}

glm::quat BufferReader::ReadQuaternion()
{
    const glm::vec4 value = ReadVector4();
    return {value.w, value.x, value.y, value.z};
}

glm::vec3 BufferReader::ReadVector3(float precision)
{
    const auto [x, y, z] = ReadValue<std::array<int16_t, 3>>();
    return glm::vec3(x, y, z) / precision;
}

glm::quat BufferReader::ReadQuaternion(float precision)
{
    const auto [x, y, z, w] = ReadValue<std::array<int16_t, 4>>();
    return glm::quat(w, x, y, z) / precision;
}

BufferReader& BufferReader::ReadRaw(std::span<std::byte> destination, int count)
{
    if (static_cast<size_t>(count) > destination.size())
        throw std::out_of_range("BufferReader: count outside the destination");
    std::ranges::copy(std::as_bytes(ReadSpan(count)), destination.begin());
    return *this;
}

} // namespace Halvik::Realtime
