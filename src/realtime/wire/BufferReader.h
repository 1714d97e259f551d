#pragma once

#include <glm/fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Halvik::Realtime {

/// Takes values from bytes in the forms that `BufferWriter` gives them. It never looks beyond the bytes it is bound
/// to: such a read throws `std::out_of_range` and leaves the position where it was (a string's length byte is spent).
/// Code that decodes outside input asks `Remaining` first.
class BufferReader {
public:
    BufferReader() = default;
    /// Borrows `bytes`, which must outlive the reads.
    explicit BufferReader(std::span<const uint8_t> bytes) : buffer(bytes) {}
    /// Owns a zeroed array to receive into: fill `Storage()`, then `Reset` to the part that was filled.
    explicit BufferReader(int size) : storage(static_cast<size_t>(size)), buffer(storage) {}
    BufferReader(const BufferReader&) = delete;
    BufferReader& operator=(const BufferReader&) = delete;

    BufferReader& Reset(std::span<const uint8_t> bytes);
    BufferReader& Reset() { return Reset(buffer); }

    std::span<uint8_t> Storage() { return storage; }
    std::span<const uint8_t> Bytes() const { return buffer; }
    int Posision() const { return static_cast<int>(position); }
    int Remaining() const { return static_cast<int>(buffer.size() - position); }

    char16_t ReadChar() { return ReadValue<char16_t>(); }
    uint8_t ReadByte() { return ReadValue<uint8_t>(); }
    int8_t ReadSbyte() { return ReadValue<int8_t>(); }
    bool ReadBool() { return ReadByte() != 0; }
    int16_t ReadShort() { return ReadValue<int16_t>(); }
    uint16_t ReadUshort() { return ReadValue<uint16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }
    uint32_t ReadUint() { return ReadValue<uint32_t>(); }
    int64_t ReadLong() { return ReadValue<int64_t>(); }
    uint64_t ReadUlong() { return ReadValue<uint64_t>(); }
    float ReadFloat() { return ReadValue<float>(); }

    BufferReader& ReadBytes(std::span<uint8_t> value) { return Read(value, static_cast<int>(value.size())); }
    BufferReader& ReadBytes(std::span<uint8_t> value, int count) { return Read(value, count); }
    /// The next `count` bytes, without copying them.
    std::span<const uint8_t> ReadSpan(int count);

    /// Copies `byteCount` bytes into the start of an array of plain values.
    template <class Array>
    BufferReader& Read(Array& destination, int byteCount)
    {
        const std::span values{destination};
        static_assert(std::is_trivially_copyable_v<typename decltype(values)::value_type>);
        return ReadRaw(std::as_writable_bytes(values), byteCount);
    }

    /// Always valid UTF-8: each broken sequence becomes U+FFFD.
    std::string ReadString();

    glm::vec2 ReadVector2();
    glm::vec3 ReadVector3();
    glm::vec4 ReadVector4();
    glm::quat ReadQuaternion();
    glm::vec3 ReadVector3(float precision);
    glm::quat ReadQuaternion(float precision);

private:
    template <class Value>
    Value ReadValue()
    {
        Value value{};
        ReadRaw(std::as_writable_bytes(std::span{&value, 1}), sizeof value);
        return value;
    }

    BufferReader& ReadRaw(std::span<std::byte> destination, int count);

    std::vector<uint8_t> storage;
    std::span<const uint8_t> buffer;
    size_t position = 0;
};

} // namespace Halvik::Realtime
