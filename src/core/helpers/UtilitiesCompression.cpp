/*
 * Packs text into a Base64 string and unpacks it again with liblzma's raw LZMA1 coder. The bytes
 * under the Base64 are the 5 property bytes, the text's length in 4 bytes with the lowest first,
 * then the bare stream. Both directions build their coder options in OptionsFor and run in Code.
 * Failures travel as std::runtime_error up to Attempt, which logs them and answers the caller's
 * fallback.
 */
#include "core/helpers/Utilities.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"

#include <lzma.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Halvik::Utilities {
namespace {

/// lc 3, lp 0, pb 2, then a dictionary of 4 MiB.
constexpr std::string_view Properties{"\x5D\x00\x00\x40\x00", 5};
constexpr std::size_t LengthSize = 4;
constexpr std::size_t HeaderSize = Properties.size() + LengthSize;
constexpr std::size_t ShortestCompressedText = 10;
constexpr std::uint32_t FastBytes = 32;

// The message ends up in the log line that Attempt writes.
void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error{failure};
}

/// No match reaches further back than the text is long, so the length sizes the dictionary, whatever the header says.
lzma_options_lzma OptionsFor(std::string_view properties, std::size_t length)
{
    // Comes before Code allocates its output, so a header that claims a huge length fails here
    // first.
    Require(length <= MaxCompressibleSize, "the text is too long");
    const auto packed = static_cast<std::uint8_t>(properties[0]);

    // The preset fills the whole structure, so it must come before the single fields are set. The
    // first property byte holds three numbers as (pb * 5 + lp) * 9 + lc: 0x5D is 93, which gives
    // 93 % 9 = 3, 10 % 5 = 0 and 93 / 45 = 2.
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.lc = packed % 9;
    options.lp = packed / 9 % 5;
    options.pb = packed / 45;
    options.nice_len = FastBytes;
    options.dict_size = std::max<std::uint32_t>(length, LZMA_DICT_SIZE_MIN);
    lzma_set_ext_size(options, length);
    return options;
}

/// Runs a raw coder over the whole input, which must bring it to the end of its stream within the capacity.
std::string Code(decltype(&lzma_raw_encoder) start, lzma_options_lzma options, std::string_view input,
                 std::size_t capacity)
{
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    // Frees the coder's memory on every way out, also when a Require below throws.
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> release{&stream, lzma_end};
    Require(start(&stream, filters) == LZMA_OK, "the properties are not valid");

    std::string output(capacity, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(output.data());
    stream.avail_out = output.size();
    // One call is enough, since all the input and the whole output buffer are there from the
    // start. A full buffer or missing input gives another result than the end of the stream, and
    // so throws.
    Require(lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END, "the stream is damaged or ends early");
    output.resize(stream.total_out);
    return output;
}

std::string Compress(std::string_view text)
{
    // A text of 300 characters, 0x12C, gets the length bytes 2C 01 00 00.
    std::string bytes{Properties};
    for (std::size_t index = 0; index < LengthSize; ++index)
        bytes += static_cast<char>(text.size() >> 8 * index);

    // Bytes that cannot be packed grow by a few per cent.
    const std::size_t capacity = text.size() + text.size() / 3 + 128;
    return Digest::ToBase64(bytes + Code(lzma_raw_encoder, OptionsFor(Properties, text.size()), text, capacity));
}

std::string Decompress(std::string_view compressedText)
{
    const std::string bytes = Digest::FromBase64(compressedText).value_or("");
    Require(bytes.size() >= HeaderSize, "the text is not Base64, or has no header");

    std::size_t length = 0;
    // The cast to an unsigned byte comes before the widening; a negative char would otherwise set
    // all the higher bits.
    for (std::size_t index = 0; index < LengthSize; ++index)
        length |= std::size_t{static_cast<std::uint8_t>(bytes[Properties.size() + index])} << 8 * index;

    lzma_options_lzma options = OptionsFor(bytes, length);
    // Accepts a stream that carries an end marker as well as one that simply stops at the length.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    return Code(lzma_raw_decoder, options, std::string_view{bytes}.substr(HeaderSize), length);
}

std::string Attempt(std::string (*convert)(std::string_view), std::string_view name, std::string_view text,
                    std::string_view failedReturn)
{
    try {
        return convert(text);
    } catch (const std::runtime_error& error) {
        Log::Error("{} | {}", error.what(), name);
        return std::string{failedReturn};
    }
}

} // namespace

std::string CompressString(std::string_view text, std::string_view failedReturn)
{
    return Attempt(Compress, "Utilities::CompressString", text, failedReturn);
}

std::string DecompressString(std::string_view compressedText, std::string_view failedReturn)
{
    // The 9 header bytes alone take 12 Base64 characters, so a text this short cannot be valid. It
    // gives the fallback without a log entry.
    if (compressedText.size() < ShortestCompressedText)
        return std::string{failedReturn};
    return Attempt(Decompress, "Utilities::DecompressString", compressedText, failedReturn);
}

} // namespace Halvik::Utilities
