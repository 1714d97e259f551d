#pragma once

#include <glm/fwd.hpp>

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Halvik::Realtime {

/// Appends values, little-endian, to a byte array that never grows. A value that does not fit throws
/// `std::out_of_range` and leaves the writer as it was. Make one and `Reset` it for each message: nothing but the
/// constructor allocates.
class BufferWriter {
public:
    static constexpr int MaxStringBytes = 255;

    explicit BufferWriter(int size);

    /// The whole array, including whatever lies beyond `Length`.
    std::span<const uint8_t> Bytes() const { return buffer; }
    /// The first `Length` bytes.
    std::span<const uint8_t> Written() const { return Bytes().first(length); }
    int Length() const { return static_cast<int>(length); }
    void SetLength(int value);
    /// Starts again at the front; the old bytes stay until they are overwritten.
    BufferWriter& Reset();

    BufferWriter& AppendChar(char16_t value) { return AppendValue(value); }
    BufferWriter& AppendByte(uint8_t value) { return AppendValue(value); }
    BufferWriter& AppendSbyte(int8_t value) { return AppendValue(value); }
    BufferWriter& AppendBool(bool value) { return AppendByte(value ? 1 : 0); }
    BufferWriter& AppendShort(int16_t value) { return AppendValue(value); }
    BufferWriter& AppendUshort(uint16_t value) { return AppendValue(value); }
    BufferWriter& AppendInt(int32_t value) { return AppendValue(value); }
    BufferWriter& AppendUint(uint32_t value) { return AppendValue(value); }
    BufferWriter& AppendLong(int64_t value) { return AppendValue(value); }
    BufferWriter& AppendUlong(uint64_t value) { return AppendValue(value); }
    BufferWriter& AppendFloat(float value) { return AppendValue(value); }

    /// Raw bytes; their count is not written.
    BufferWriter& AppendBytes(std::span<const uint8_t> value) { return Append(value, static_cast<int>(value.size())); }
    BufferWriter& AppendBytes(std::span<const uint8_t> value, int count) { return Append(value, count); }

    /// The first `byteCount` bytes of an array of plain values.
    template <class Array>
    BufferWriter& Append(const Array& source, int byteCount)
    {
        const std::span values{source};
        static_assert(std::is_trivially_copyable_v<typename decltype(values)::value_type>);
        return AppendRaw(std::as_bytes(values), byteCount);
    }

    /// One length byte and that many UTF-8 bytes. A text longer than `maxBytes` is cut between two characters.
    BufferWriter& AppendString(std::string_view value, int maxBytes = MaxStringBytes);

    BufferWriter& AppendVector2(const glm::vec2& value);
    BufferWriter& AppendVector3(const glm::vec3& value);
    BufferWriter& AppendVector4(const glm::vec4& value);
    BufferWriter& AppendQuaternion(const glm::quat& value);

    /// Compressed: each component times `precision`, rounded half to even and held within the range of an int16.
    BufferWriter& AppendVector3(const glm::vec3& value, float precision);
    BufferWriter& AppendQuaternion(const glm::quat& value, float precision);

private:
    template <class Value>
    BufferWriter& AppendValue(const Value& value)
    {
        return AppendRaw(std::as_bytes(std::span{&value, 1}), sizeof value);
    }

    BufferWriter& AppendRaw(std::span<const std::byte> source, int count);
    void RequireRoom(size_t count) const;

    std::vector<uint8_t> buffer;
    size_t length = 0;
};

} // namespace Halvik::Realtime
