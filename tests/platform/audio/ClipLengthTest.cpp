/*
 * Checks that readClipLength gives the seconds of Ogg Vorbis and WAV files and no value for what
 * it cannot read. The WAV files are built byte by byte and the broken Ogg is the start of a real
 * one; both are written to a temporary directory and read back from there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/audio/ClipLength.h"
#include "support/HeadlessWorld.h"

namespace {

const std::string kSounds = std::string(NOODLE_ASSETS_DIR) + "/sounds/";

// Lowest byte first, as RIFF files want it: 8000 is 0x1F40, so four bytes come out as 40 1F 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// 16-bit mono WAV at 8000 Hz whose data chunk claims `claimedBytes` and holds `heldBytes`, with an
// odd-sized chunk before it (chunks are padded to an even size).
std::string wav(uint32_t claimedBytes, uint32_t heldBytes) {
    std::string fmt = "fmt ";
    putLittleEndian(fmt, 16, 4);
    putLittleEndian(fmt, 1, 2);      // PCM
    putLittleEndian(fmt, 1, 2);      // channels
    putLittleEndian(fmt, 8000, 4);   // samples per second
    putLittleEndian(fmt, 16000, 4);  // bytes per second
    putLittleEndian(fmt, 2, 2);      // bytes per frame
    putLittleEndian(fmt, 16, 2);     // bits per sample
    std::string body = "WAVE" + fmt + "LIST";
    // The size field says 3 although 4 bytes follow. A reader that forgets the padding byte would
    // look for the next chunk one byte early and miss the data.
    putLittleEndian(body, 3, 4);
    body += std::string("abc") + '\0' + "data";
    // At 16000 bytes per second, 8000 bytes are 0.5 s. The file cut short claims 16000 bytes, a
    // full second, but must be measured by the 8000 it holds.
    putLittleEndian(body, claimedBytes, 4);
    body += std::string(heldBytes, '\0');
    std::string file = "RIFF";
    putLittleEndian(file, uint32_t(body.size()), 4);
    return file + body;
}

std::string head(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.substr(0, bytes);
}

}  // namespace

TEST(AudioClipLength, ReadsOggAndWavFilesAndRefusesAnythingElse) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        std::string contents;  // written to `path` when not empty
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"ogg vorbis", kSounds + "btn2.ogg", "", 3088.0 / 22050.0},
        {"longer ogg", kSounds + "bgmusic.ogg", "", 882000.0 / 22050.0},
        {"wav", dir.path() + "/half.wav", wav(8000, 8000), 0.5},
        {"wav cut short", dir.path() + "/cut.wav", wav(16000, 8000), 0.5},
        {"ogg without its identification header", dir.path() + "/cut.ogg", head(kSounds + "btn2.ogg", 30), std::nullopt},
        {"not a sound", dir.path() + "/note.wav", "hello, this is text", std::nullopt},
        {"no such file", dir.path() + "/missing.ogg", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty contents leave the path alone, which serves both the shipped sounds and the file
        // that must not exist. The temporary stream closes here, before the read.
        if (!c.contents.empty()) std::ofstream(c.path, std::ios::binary) << c.contents;
        const std::optional<double> seconds = nk::readClipLength(c.path);
        // Stops the test on a mismatch, so the expected value is never dereferenced when it is
        // empty.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9);
        }
    }
}
