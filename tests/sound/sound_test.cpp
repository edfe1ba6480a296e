#include "sound/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "base/encoding.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::TempDir;
using test::WriteBytes;

// SDL's "disk" audio output: no sound card, the mixed samples (16-bit stereo at 44.1 kHz) go to a
// file at the pace of real playback, so a test can see what was heard and when.
class DiskOutput {
public:
    static constexpr size_t kBytesPerSecond = 44100 * 2 * 2;

    // Must be called before the first sound of the process, as SDL reads its settings then.
    static DiskOutput& Get()
    {
        static DiskOutput output;
        return output;
    }

    size_t Size() const
    {
        std::error_code missing;
        const auto size = std::filesystem::file_size(file_, missing);
        return missing ? 0 : static_cast<size_t>(size);
    }

    // The loudest sample heard from seconds from to seconds to after the mark, waiting (at most
    // a few seconds) until that much has been played.
    int Peak(size_t mark, double from, double to) const
    {
        const size_t begin = mark + Bytes(from);
        const size_t end = mark + Bytes(to);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Size() < end && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Size() < end)
            return -1;  // the output stalled: nothing was played
        const std::string bytes = test::ReadBytes(file_).substr(begin, end - begin);
        int peak = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
            peak = std::max(peak, std::abs(int{sample}));
        }
        return peak;
    }

private:
    DiskOutput() : file_(dir_.File("output.raw"))
    {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }

    static size_t Bytes(double seconds)
    {
        return static_cast<size_t>(seconds * kBytesPerSecond) / 4 * 4;
    }

    TempDir dir_;
    std::string file_;
};

// A WAV file of a square wave: 8 kHz, 16-bit mono.
std::string SquareWave(double seconds, int16_t amplitude)
{
    const auto samples = static_cast<uint32_t>(seconds * 8000);
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(static_cast<uint16_t>((i / 20) % 2 ? amplitude : -amplitude), 2);
    return bytes;
}

// One middle C of half a second on the default instrument.
const std::string kMidiNote = {'M',
                               'T',
                               'h',
                               'd',
                               0,
                               0,
                               0,
                               6,
                               0,
                               0,
                               0,
                               1,
                               0x01,
                               static_cast<char>(0xE0),
                               'M',
                               'T',
                               'r',
                               'k',
                               0,
                               0,
                               0,
                               13,
                               0x00,
                               static_cast<char>(0x90),
                               60,
                               100,
                               static_cast<char>(0x83),
                               0x60,
                               static_cast<char>(0x80),
                               60,
                               0,
                               0x00,
                               static_cast<char>(0xFF),
                               0x2F,
                               0x00};

class Sound : public ::testing::Test {
protected:
    Text Write(const std::string& name, const std::string& bytes)
    {
        WriteBytes(dir.File(name), bytes);
        return dir.Path(name);
    }

    DiskOutput& output = DiskOutput::Get();
    TempDir dir;
};

TEST_F(Sound, MediaFileStartsAndStopsForItsOwnPathOnly)
{
    const Text tune = Write("tune.wav", SquareWave(20, 8000));
    const Text other = Write("other.wav", SquareWave(1, 8000));

    MciPlayFile(tune);
    size_t mark = output.Size();
    EXPECT_GT(output.Peak(mark, 0.1, 0.4), 4000);

    MciStopFile(other);
    MciStopFile(dir.Path("missing.wav"));
    mark = output.Size();
    EXPECT_GT(output.Peak(mark, 0.1, 0.4), 4000);

    MciStopFile(tune);
    mark = output.Size();
    EXPECT_EQ(output.Peak(mark, 0.2, 0.5), 0);
}

TEST_F(Sound, MediaIsDecodedByItsKind)
{
    const Text midi = Write("note.mid", kMidiNote);
    MciPlayFile(midi);
    const size_t mark = output.Size();
    EXPECT_GT(output.Peak(mark, 0.0, 0.3), 500);
    MciStopFile(midi);
}

TEST_F(Sound, WaveReturnsWhileItPlaysAndANewOneReplacesIt)
{
    PlayWave(Write("loud.wav", SquareWave(20, 12000)));
    size_t mark = output.Size();
    const int loud = output.Peak(mark, 0.1, 0.4);
    EXPECT_GT(loud, 8000);

    PlayWave(Write("soft.wav", SquareWave(20, 3000)));
    mark = output.Size();
    const int soft = output.Peak(mark, 0.2, 0.5);
    EXPECT_GT(soft, 1000);
    EXPECT_LT(soft, loud / 2);  // heard alone, not mixed with the loud one
}

TEST_F(Sound, WhatCannotBePlayedGivesSilence)
{
    const Text tune = Write("tune.wav", SquareWave(20, 8000));
    MciPlayFile(tune);
    MciStopFile(tune);                                   // the output runs from here on
    PlayWave(Write("silent.wav", SquareWave(0.05, 0)));  // in place of any wave still playing
    std::filesystem::create_directory(dir.File("folder.wav"));
    const Text unplayable[] = {
        dir.Path("missing.wav"),
        Write("junk.wav", std::string(5000, '\x7F')),
        Write("empty.wav", ""),
        dir.Path("folder.wav"),
        Text(),
    };
    for (const Text& path : unplayable) {
        PlayWave(path);
        MciPlayFile(path);
        const size_t mark = output.Size();
        EXPECT_EQ(output.Peak(mark, 0.1, 0.3), 0) << TextToUtf8(path);
    }
}

}  // namespace
}  // namespace velkor
