/*
 * Turns an avatar's pixels into a JSON text and back without building a tree. Write measures the
 * text first and then fills one string, while ReadDirectly walks through the same literals in the
 * same order with Reader. Read tries that walk first and leaves any text it refuses to the general
 * parser. Both directions depend on one spelling, so a change to a literal or to the field order
 * must be made in both.
 */
#include "data/account/AvatarFile.h"

#include "core/helpers/CoreEx.h"
#include "core/storage/PrefsEx.h"
#include "engine/render/Pixels.h"

#include <charconv>

namespace AvatarFile {
namespace {

constexpr std::string_view Start = R"({"obj":{"width":)";
constexpr std::string_view End = "]}}";

void AppendByte(std::string& json, std::uint8_t byte)
{
    if (byte >= 100)
        json += static_cast<char>('0' + byte / 100);
    // Tests the whole byte and not the digit, so an inner zero is kept: 205 gives 205 / 10 % 10 =
    // 0 between the 2 and the 5.
    if (byte >= 10)
        json += static_cast<char>('0' + byte / 10 % 10);
    json += static_cast<char>('0' + byte % 10);
}

// Must agree with AppendByte. Write only reserves memory by it, so a wrong length would cost a
// reallocation or spare room, not a wrong text.
std::size_t LengthOf(std::uint8_t byte)
{
    return byte >= 100 ? 3 : byte >= 10 ? 2 : 1;
}

/// Follows the text exactly as Write spells it, and fails on anything else.
class Reader {
public:
    explicit Reader(std::string_view text) : rest{text} {}

    // Consumes nothing on a mismatch, so the caller can go on to try something else at the same
    // place.
    bool Take(std::string_view literal)
    {
        if (!rest.starts_with(literal))
            return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    /// Digits with no leading zero, after a minus for a signed type. Nothing when T cannot hold the number.
    template <class T>
    std::optional<T> TakeNumber()
    {
        const std::size_t sign = rest.starts_with('-') ? 1 : 0;
        // When the digits run to the end of the text the search finds nothing, and min turns that
        // into the end. For "-12," sign is 1, the search stops at 3, and digits is 2.
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789", sign), rest.size()) - sign;
        if (digits == 0 || (digits > 1 && rest[sign] == '0'))
            return std::nullopt;
        const char* const last = rest.data() + sign + digits;
        T value{};
        const auto [stop, error] = std::from_chars(rest.data(), last, value);
        // For a byte, 256 fails as out of range and -1 fails because from_chars takes no minus for
        // an unsigned type.
        if (error != std::errc{} || stop != last)
            return std::nullopt;
        rest.remove_prefix(sign + digits);
        return value;
    }

    bool IsDone() const { return rest.empty(); }

private:
    std::string_view rest;
};

} // namespace

bool IsAcceptable(Vec2i size)
{
    return CoreEx::Between(size.x, 1, LongestSide) && CoreEx::Between(size.y, 1, LongestSide);
}

bool ImageInfo::IsSound() const
{
    // The sides are checked before they are multiplied, so the product stays small enough for an
    // int: at most 1024 * 1024 pixels of four bytes, which is 4194304.
    return format == Rgba && IsAcceptable({width, height}) &&
           std::cmp_equal(bytes.size(), width * height * Pixels::Channels);
}

std::string Write(const ImageInfo& image)
{
    std::string head =
        fmt::format(R"({}{},"height":{},"format":{},"bytes":[)", Start, image.width, image.height, image.format);
    // Counts the commas, one fewer than the bytes. With no bytes the unsigned subtraction would
    // wrap round, hence the test. The bytes 7 and 205 take 1 + 3 digits and 1 comma.
    std::size_t length = head.size() + End.size() + (image.bytes.empty() ? 0 : image.bytes.size() - 1);
    for (const std::uint8_t byte : image.bytes)
        length += LengthOf(byte);

    std::string json = std::move(head);
    json.reserve(length);
    for (std::size_t index = 0; index < image.bytes.size(); ++index) {
        if (index > 0)
            json += ',';
        AppendByte(json, image.bytes[index]);
    }
    json += End;
    return json;
}

std::optional<ImageInfo> ReadDirectly(std::string_view json)
{
    Reader text{json};
    std::optional<int> width, height, format;
    // Each optional is tested for holding a number, not for its value, so a width of 0 passes here
    // and is left to IsSound.
    if (!(text.Take(Start) && (width = text.TakeNumber<int>()) && text.Take(R"(,"height":)") &&
          (height = text.TakeNumber<int>()) && text.Take(R"(,"format":)") && (format = text.TakeNumber<int>()) &&
          text.Take(R"(,"bytes":[)")))
        return std::nullopt;

    ImageInfo image{.width = *width, .height = *height, .format = *format};
    // Only for sizes that are accepted, whatever the file claims.
    if (IsAcceptable({image.width, image.height}))
        image.bytes.reserve(static_cast<std::size_t>(image.width) * image.height * Pixels::Channels);
    // An empty list closes at once. Otherwise a number must follow the bracket and each comma, so
    // "1,]" is refused.
    if (!text.Take("]")) {
        do {
            const auto byte = text.TakeNumber<std::uint8_t>();
            if (!byte)
                return std::nullopt;
            image.bytes.push_back(*byte);
        } while (text.Take(","));
        if (!text.Take("]"))
            return std::nullopt;
    }
    return text.Take("}}") && text.IsDone() ? std::optional{std::move(image)} : std::nullopt;
}

std::optional<ImageInfo> Read(std::string_view json)
{
    if (auto image = ReadDirectly(json))
        return image;
    return Halvik::PrefsEx::ObjectFromJson<ImageInfo>(json);
}

} // namespace AvatarFile
