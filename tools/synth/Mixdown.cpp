#include "Mixdown.h"

#include "Loudness.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <stdexcept>

namespace qb::synth {
namespace {

// Leaves room for a few sounds at once over the music.
constexpr double highestPeak = 0.5;
constexpr size_t reverberationTail = 2 * sampleRate;

// An echo that comes back duller each time, as from a soft wall.
void AddEchoes(const std::vector<float>& dry, std::vector<float>& wet, size_t delay)
{
    constexpr float feedback = 0.76f;
    constexpr float brightness = 0.6f;
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at];
        dulled += (line[at] - dulled) * brightness;
        line[at] = dry[i] + dulled * feedback;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(std::vector<float>& samples, size_t delay)
{
    constexpr float feedback = 0.5f;
    std::vector<float> line(delay);
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float fed = samples[i] + line[at] * feedback;
        samples[i] = line[at] - fed * feedback;
        line[at] = fed;
    }
}

float Peak(const std::array<std::vector<float>, 2>& channels)
{
    float peak = 0;
    for (const auto& channel : channels)
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char(value >> 8 * i);
}

} // namespace

Mixdown::Mixdown(const Score& score) : loops(score.Loops())
{
    unsigned seed = 0;
    for (const Score::Note& note : score.notes)
        Add(note, ++seed);
    Reverberate(score.room);
    if (loops) {
        WrapAround(size_t(std::lround(score.loopSeconds * sampleRate)));
        Level(musicLoudness, true);
    } else {
        TrimSilence();
        Level(effectLoudness, false);
    }
}

void Mixdown::Resize(size_t length)
{
    for (auto& channel : channels)
        channel.resize(length);
}

void Mixdown::Add(const Score::Note& note, unsigned seed)
{
    const std::vector<float> samples = note.instrument->Play(note.tone, seed);
    const size_t start = size_t(std::lround(note.start * sampleRate));
    Resize(std::max(Length(), start + samples.size()));
    const double angle = (note.pan + 1) * std::numbers::pi / 4;
    const float left = float(note.volume * std::cos(angle));
    const float right = float(note.volume * std::sin(angle));
    for (size_t i = 0; i < samples.size(); ++i) {
        channels[0][start + i] += samples[i] * left;
        channels[1][start + i] += samples[i] * right;
    }
}

void Mixdown::Reverberate(double amount)
{
    // Primes, so that no two echoes fall together; each ear has its own.
    constexpr size_t echoDelays[2][6] = {{1123, 1289, 1427, 1559, 1693, 1831}, {1171, 1307, 1459, 1601, 1721, 1867}};
    constexpr size_t diffusionDelays[] = {211, 347, 563};
    Resize(Length() + reverberationTail);
    for (size_t side = 0; side < channels.size(); ++side) {
        std::vector<float> wet(Length());
        for (size_t delay : echoDelays[side])
            AddEchoes(channels[side], wet, delay);
        for (size_t delay : diffusionDelays)
            Diffuse(wet, delay);
        for (size_t i = 0; i < wet.size(); ++i)
            channels[side][i] += wet[i] * float(amount / std::size(echoDelays[side]));
    }
}

void Mixdown::WrapAround(size_t length)
{
    for (auto& channel : channels)
        for (size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
    Resize(length);
}

// A sound holds one of few voices for as long as it lasts, so a tail too faint to hear is faded and cut off.
void Mixdown::TrimSilence()
{
    constexpr size_t longestFade = sampleRate / 50;
    const float faint = Peak(channels) / 100;
    size_t length = Length();
    while (length > 0 && std::abs(channels[0][length - 1]) < faint && std::abs(channels[1][length - 1]) < faint)
        --length;
    Resize(length);
    const size_t fade = std::min(longestFade, length / 2);
    for (auto& channel : channels)
        for (size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= float(i) / fade;
}

// Brings the whole to the given loudness, as far as the highest peak allows.
void Mixdown::Level(double lufs, bool loops)
{
    const double wanted = std::pow(10, (lufs - Loudness(channels[0], channels[1], loops)) / 20);
    const float gain = float(std::min(wanted, highestPeak / Peak(channels)));
    for (auto& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

void Mixdown::WriteWave(std::ostream& file) const
{
    constexpr uint32_t uncompressed = 1;
    constexpr uint32_t sampleBytes = 2;
    constexpr uint32_t frameBytes = 2 * sampleBytes;
    constexpr uint32_t formatBytes = 16;
    constexpr uint32_t headerBytes = 36;
    const auto dataBytes = uint32_t(Length() * frameBytes);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, headerBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatBytes, 4);
    AppendLittleEndian(bytes, uncompressed, 2);
    AppendLittleEndian(bytes, uint32_t(channels.size()), 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * sampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (size_t i = 0; i < Length(); ++i)
        for (const auto& channel : channels)
            AppendLittleEndian(bytes, uint32_t(std::lround(channel[i] * INT16_MAX)), sampleBytes);
    file << bytes;
}

void Mixdown::WriteVorbis(std::ostream& file, float quality) const
{
    // The encoder's state, released in the reverse order of its making.
    struct Encoder {
        vorbis_info info;
        vorbis_comment comment;
        vorbis_dsp_state state;
        vorbis_block block;
        ogg_stream_state stream;

        Encoder(long channels, float quality)
        {
            vorbis_info_init(&info);
            if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
                vorbis_info_clear(&info);
                throw std::runtime_error("the encoder does not take this quality");
            }
            vorbis_comment_init(&comment);
            vorbis_analysis_init(&state, &info);
            vorbis_block_init(&state, &block);
            ogg_stream_init(&stream, 1); // a fixed serial number, so that the same score makes the same file
        }
        ~Encoder()
        {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&state);
            vorbis_comment_clear(&comment);
            vorbis_info_clear(&info);
        }
    } encoder(long(channels.size()), quality);

    std::string bytes;
    ogg_page page;
    const auto writePage = [&] {
        bytes.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
    };

    // The headers stand on pages of their own, so that the sound begins on a page of its own.
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.state, &encoder.comment, &identification, &comments, &codebooks);
    for (ogg_packet* packet : {&identification, &comments, &codebooks})
        ogg_stream_packetin(&encoder.stream, packet);
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        writePage();

    // A loop's last block is encoded with what follows it as it goes round, its beginning, so that it ends as the
    // music goes on and not as the encoder would guess. The packet that reaches the loop's end is the last, and says
    // where that is; the decoder cuts what it holds beyond.
    const size_t length = Length();
    const size_t runOn = loops ? std::min(length, size_t(8192)) : 0;
    bool ended = false;
    const auto encode = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&encoder.state, &encoder.block) == 1) {
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            while (vorbis_bitrate_flushpacket(&encoder.state, &packet) == 1) {
                if (ended)
                    continue;
                if (packet.granulepos >= ogg_int64_t(length)) {
                    packet.granulepos = ogg_int64_t(length);
                    packet.e_o_s = 1;
                    ended = true;
                }
                ogg_stream_packetin(&encoder.stream, &packet);
                while (ogg_stream_pageout(&encoder.stream, &page) != 0)
                    writePage();
            }
        }
    };
    constexpr size_t piece = 4096;
    for (size_t from = 0; from < length + runOn; from += piece) {
        const size_t count = std::min(piece, length + runOn - from);
        float** buffer = vorbis_analysis_buffer(&encoder.state, int(count));
        for (size_t side = 0; side < channels.size(); ++side)
            for (size_t i = 0; i < count; ++i)
                buffer[side][i] = channels[side][(from + i) % length];
        vorbis_analysis_wrote(&encoder.state, int(count));
        encode();
    }
    vorbis_analysis_wrote(&encoder.state, 0);
    encode();
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        writePage();
    file << bytes;
}

} // namespace qb::synth
