#include "platform/audio/ClipLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace nk {

namespace {

using Bytes = std::vector<unsigned char>;

uint64_t littleEndian(const Bytes& b, size_t at, int count) {
    uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

bool startsWith(const Bytes& b, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// Ogg Vorbis: the sample rate is in the identification header (the first packet of the first page),
// and the last page's granule position is the number of samples up to the end.
std::optional<double> oggLength(const Bytes& b) {
    constexpr size_t kPageHeader = 27;
    if (b.size() < kPageHeader || !startsWith(b, 0, "OggS")) return std::nullopt;
    const uint64_t serial = littleEndian(b, 14, 4);
    const size_t packet = kPageHeader + b[26];
    if (packet + 16 > b.size() || b[packet] != 1 || !startsWith(b, packet + 1, "vorbis")) return std::nullopt;
    const uint64_t rate = littleEndian(b, packet + 12, 4);
    if (rate == 0) return std::nullopt;

    constexpr uint64_t kNoGranule = ~uint64_t(0);  // a page on which no packet ends
    for (size_t at = b.size() - kPageHeader + 1; at-- > 0;) {
        if (!startsWith(b, at, "OggS") || littleEndian(b, at + 14, 4) != serial) continue;
        const uint64_t granule = littleEndian(b, at + 6, 8);
        if (granule != kNoGranule) return double(granule) / double(rate);
    }
    return std::nullopt;
}

// WAV: the data chunk's size over the bytes per second of the format chunk.
std::optional<double> wavLength(const Bytes& b) {
    if (b.size() < 12 || !startsWith(b, 0, "RIFF") || !startsWith(b, 8, "WAVE")) return std::nullopt;
    uint64_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint64_t size = littleEndian(b, at + 4, 4);
        const size_t body = at + 8;
        if (startsWith(b, at, "fmt ") && body + 12 <= b.size()) bytesPerSecond = littleEndian(b, body + 8, 4);
        if (startsWith(b, at, "data")) {
            if (bytesPerSecond == 0) return std::nullopt;
            // A file cut short (or written while streaming) holds less than its header says.
            const uint64_t held = std::min<uint64_t>(size, b.size() - body);
            return double(held) / double(bytesPerSecond);
        }
        at = body + size_t(size) + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> readClipLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (startsWith(bytes, 0, "OggS")) return oggLength(bytes);
    return wavLength(bytes);
}

}  // namespace nk
