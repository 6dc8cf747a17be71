/*
 * Reads sound files in two ways. Peek takes the rate, channels and length of an Ogg Vorbis file
 * straight from its first and last pages without decoding, and gives nothing where they do not
 * fit, so that its caller can fall back on the full open. A SoundFile object opens the file
 * through libsndfile and hands out samples as left and right pairs.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <span>

namespace brisken {
namespace {

constexpr size_t PAGE_HEADER = 27;  // before the segment table
// 65307 bytes: the header, 255 table entries and 255 segments of 255 bytes.
constexpr size_t MAX_PAGE = PAGE_HEADER + 255 + 255 * 255;
constexpr size_t USUAL_PAGE = 8192;
constexpr uint8_t LAST_PAGE = 4;
constexpr int VORBIS_VERSION = 0;

// The lowest byte comes first, so the loop runs from the last one down: 44 AC 00 00 gives 0xAC44,
// which is 44100.
uint64_t ReadLittle(std::span<const uint8_t> bytes, size_t at, size_t size) {
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

bool IsPageAt(std::span<const uint8_t> bytes, size_t at) {
    return at + PAGE_HEADER <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// The length of the page at `at`, or 0 where its segment table or body runs past the bytes.
size_t PageLength(std::span<const uint8_t> bytes, size_t at) {
    const size_t segments = bytes[at + PAGE_HEADER - 1], body = at + PAGE_HEADER + segments;
    if (body > bytes.size()) return 0;
    // Table entries of 255, 255 and 10 give 27 + 3 + 520 = 550.
    size_t length = PAGE_HEADER + segments;
    for (size_t i = 0; i < segments; ++i) length += bytes[at + PAGE_HEADER + i];
    return at + length <= bytes.size() ? length : 0;
}

}  // namespace

std::optional<SoundFile::Facts> SoundFile::Peek(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    const auto size = static_cast<size_t>(file.tellg());
    const auto read = [&file, size](size_t length, bool fromEnd) {
        std::vector<uint8_t> bytes(std::min(size, length));
        file.seekg(static_cast<std::streamoff>(fromEnd ? size - bytes.size() : 0));
        // A failed read gives no bytes, which then fail the page checks.
        if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            bytes.clear();
        return bytes;
    };

    // The first page holds the identification header alone.
    const std::vector<uint8_t> head = read(USUAL_PAGE, false);
    if (!IsPageAt(head, 0) || PageLength(head, 0) == 0) return {};
    const size_t packet = PAGE_HEADER + head[PAGE_HEADER - 1];
    // The 16 bytes are the packet type, "vorbis", the version in 4, the channel count and the rate
    // in 4.
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0 ||
        ReadLittle(head, packet + 7, 4) != VORBIS_VERSION) {
        return {};
    }
    const uint64_t serial = ReadLittle(head, 14, 4);
    Facts facts{.sampleRate = static_cast<int>(ReadLittle(head, packet + 12, 4)), .channels = head[packet + 11]};
    if (facts.sampleRate <= 0) return {};

    // The last page ends the file, and its granule position counts every frame of the stream.
    for (const size_t length : {USUAL_PAGE, MAX_PAGE}) {
        // The larger read follows only when no page in the smaller one ends with the file.
        const std::vector<uint8_t> tail = read(length, true);
        // Searches backwards from the last place where a header fits. A chance "OggS" inside a
        // page's body is passed over unless its length ends exactly with the file.
        for (size_t at = tail.size() < PAGE_HEADER ? 0 : tail.size() - PAGE_HEADER + 1; at-- > 0;) {
            if (!IsPageAt(tail, at) || PageLength(tail, at) == 0 || at + PageLength(tail, at) != tail.size()) continue;
            // A different serial number means a second stream, whose count would not cover the
            // whole file.
            if (!(tail[at + 5] & LAST_PAGE) || ReadLittle(tail, at + 14, 4) != serial) return {};
            facts.frames = static_cast<int64_t>(ReadLittle(tail, at + 6, 8));
            return facts.frames > 0 ? std::optional(facts) : std::nullopt;
        }
        if (tail.size() == size) break;
    }
    return {};
}

SoundFile::SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info)) {
    // The length of a file that was cut short is unknown, and reads as the largest count.
    if (info.frames == SF_COUNT_MAX) info.frames = 0;
}

SoundFile::~SoundFile() {
    if (file) sf_close(file);
}

void SoundFile::Seek(float seconds) {
    if (IsUsable()) sf_seek(file, std::min(static_cast<sf_count_t>(seconds * info.samplerate), info.frames), SEEK_SET);
}

std::vector<float> SoundFile::ReadStereo(int64_t frames) {
    if (!IsUsable()) return {};
    std::vector<float> samples(frames * 2);
    samples.resize(sf_readf_float(file, samples.data(), frames) * 2);
    if (info.channels == 1) {
        // Spreads the samples in place from the back, since going forwards would overwrite those
        // still to be read: a, b becomes a, a, b, b.
        for (size_t i = samples.size(); i-- > 0;) samples[i] = samples[i / 2];
    }
    return samples;
}

}  // namespace brisken
