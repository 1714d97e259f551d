/*
 * Turns a signal into the bytes of an audio file. EncodeWav lays out the header by hand and
 * appends the samples. EncodeOgg hands the frames in chunks to an OggWriter, where Encode makes
 * packets of them and Drain collects the finished pages in one string. Finish comes once, after
 * the last Write, as it ends the stream and moves the string out.
 */
#include "bake/sound/Encoding.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace Bake::Sound {
namespace {

// The type of the value sets the width of the field, hence the explicit types in EncodeWav: 258 in
// 16 bits gives the bytes 2 and 1.
template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

// The library states point to one another, analysis to info and block to analysis, so a writer
// cannot be copied and is torn down in reverse order.
class OggWriter {
public:
    explicit OggWriter(int channels)
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, SampleRate, Quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }

    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    ~OggWriter()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    // `frames` must not be empty, since a count of 0 tells Vorbis that the stream ends. A mono
    // writer reads channel 0 alone.
    void Write(std::span<const Frame> frames)
    {
        float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(frames.size()));
        for (int channel = 0; channel < info.channels; ++channel)
            std::ranges::transform(frames, buffers[channel], [&](Frame frame) { return frame[channel]; });
        Encode(static_cast<int>(frames.size()));
    }

    std::string Finish()
    {
        Encode(0);
        Drain(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    static constexpr float Quality = 0.4F;

    void WriteHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants audio to begin on a fresh page, so the headers are flushed.
        Drain(ogg_stream_flush);
    }

    void Encode(int frames)
    {
        vorbis_analysis_wrote(&analysis, frames);
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            // The packet can be taken straight from the block because plain VBR has no bitrate
            // management.
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        Drain(ogg_stream_pageout);
    }

    void Drain(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            // The page points into the stream's own memory, which the next call may change, so it
            // is copied at once.
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace

std::string EncodeWav(const Signal& signal)
{
    constexpr std::uint16_t SampleBytes = 2;
    constexpr std::uint32_t HeaderBytes = 36;
    constexpr std::uint32_t FormatBytes = 16;
    constexpr std::uint16_t Pcm = 1;
    const auto dataBytes = static_cast<std::uint32_t>(signal.frames.size() * SampleBytes);

    std::string bytes = "RIFF";
    // Counts all but the first 8 bytes: 1000 frames give 2000 data bytes, 2036 here and a file of
    // 2044.
    AppendLittleEndian(bytes, HeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatBytes);
    AppendLittleEndian(bytes, Pcm);
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(Channels::Mono));
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate * SampleBytes);
    AppendLittleEndian(bytes, SampleBytes);
    AppendLittleEndian<std::uint16_t>(bytes, SampleBytes * 8);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes);
    // Samples must lie in -1 to 1, which becomes -32767 to 32767; larger ones would not fit 16
    // bits.
    for (const Frame& frame : signal.frames)
        AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(frame.x * INT16_MAX)));
    return bytes;
}

std::string EncodeOgg(const Signal& signal, Channels channels)
{
    constexpr std::size_t Chunk = 4096;
    OggWriter writer(static_cast<int>(channels));
    const std::span frames(signal.frames);
    for (std::size_t start = 0; start < frames.size(); start += Chunk)
        writer.Write(frames.subspan(start, std::min(Chunk, frames.size() - start)));
    return writer.Finish();
}

} // namespace Bake::Sound
