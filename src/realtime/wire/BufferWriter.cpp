/*
 * Packs values into a fixed array from front to back. Every append ends in `AppendRaw`, which
 * checks the count against the source and the room left before it copies, and moves `length` last,
 * so a throw changes nothing. `SetLength` and `Reset` move that same `length`, which decides where
 * the next write lands.
 */
#include "realtime/wire/BufferWriter.h"

#include "engine/base/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Halvik::Realtime {
namespace {

static_assert(std::endian::native == std::endian::little, "the buffers copy values as they lie in memory");

int16_t Compress(float component, float precision)
{
    // A component of 0.125 at precision 100 gives 12.5 and is rounded to 12.
    const double rounded = std::nearbyint(static_cast<double>(component * precision));
    // NaN would pass through the clamp, and casting it is undefined, so it becomes 0. The clamp
    // comes before the cast: 400 at precision 100 gives 40000 and is held at 32767.
    return std::isnan(rounded) ? int16_t{0} : static_cast<int16_t>(std::clamp<double>(rounded, INT16_MIN, INT16_MAX));
}

} // namespace

BufferWriter::BufferWriter(int size) : buffer(static_cast<size_t>(size)) {}

void BufferWriter::SetLength(int value)
{
    // A negative value turns into a huge one in the cast, so this test refuses it too.
    if (static_cast<size_t>(value) > buffer.size())
        throw std::out_of_range("BufferWriter: length outside the buffer");
    length = static_cast<size_t>(value);
}

BufferWriter& BufferWriter::Reset()
{
    length = 0;
    return *this;
}

BufferWriter& BufferWriter::AppendString(std::string_view value, int maxBytes)
{
    // The upper bound keeps the size within the single length byte.
    value = Text::CutToBytes(value, static_cast<size_t>(std::clamp(maxBytes, 0, MaxStringBytes)));
    // Checked for both parts at once, or the length byte could be written before the text throws.
    // With 5 bytes left, a text of 5 needs 6 and is refused whole.
    RequireRoom(1 + value.size());
    return AppendByte(static_cast<uint8_t>(value.size())).Append(value, static_cast<int>(value.size()));
}

BufferWriter& BufferWriter::AppendVector2(const glm::vec2& value)
{
    return AppendValue(std::array{value.x, value.y});
}

BufferWriter& BufferWriter::AppendVector3(const glm::vec3& value)
{
    return AppendValue(std::array{value.x, value.y, value.z});
}

BufferWriter& BufferWriter::AppendVector4(const glm::vec4& value)
{
    return AppendValue(std::array{value.x, value.y, value.z, value.w});
}

BufferWriter& BufferWriter::AppendQuaternion(const glm::quat& value)
{
    // Named one by one, so the order on the wire does not depend on how glm lays out a quaternion.
    return AppendValue(std::array{value.x, value.y, value.z, value.w});
}

BufferWriter& BufferWriter::AppendVector3(const glm::vec3& value, float precision)
{
    return AppendValue(
        std::array{Compress(value.x, precision), Compress(value.y, precision), Compress(value.z, precision)});
}

BufferWriter& BufferWriter::AppendQuaternion(const glm::quat& value, float precision)
{
    return AppendValue(std::array{Compress(value.x, precision), Compress(value.y, precision),
                                  Compress(value.z, precision), Compress(value.w, precision)});
}

BufferWriter& BufferWriter::AppendRaw(std::span<const std::byte> source, int count)
{
    const auto size = static_cast<size_t>(count);
    if (size > source.size())
        throw std::out_of_range("BufferWriter: count outside the source");
    RequireRoom(size);
    std::ranges::copy(source.first(size), std::as_writable_bytes(std::span{buffer}).subspan(length).begin());
    length += size;
    return *this;
}

void BufferWriter::RequireRoom(size_t count) const
{
    // `length` never exceeds the size, so the subtraction cannot wrap, whereas `length + count`
    // could for a huge count.
    if (count > buffer.size() - length)
        throw std::out_of_range("BufferWriter: write past the end");
}

} // namespace Halvik::Realtime
