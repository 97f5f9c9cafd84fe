/*
 * Reads the baked sound files sample by sample and checks their length, loudness and ends.
 * samplesOf() loads one clip whole, and the test runs through every clip in the list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "baked/sounds.h"
#include "engine/core/log.h"
#include "engine/platform/folders.h"

namespace kitchen::test {
namespace {

// Skips a header of fixed size and reads 16-bit samples in the machine's own byte order. A file
// that cannot be opened gives an empty list.
std::vector<int> samplesOf(const SoundClip& clip) {
    constexpr int headerBytes = 44;
    std::ifstream file(assetPath(fmt::format("sound/{}.wav", clip.name)), std::ios::binary);
    file.ignore(headerBytes);
    std::vector<int> samples;
    for (int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    return samples;
}

TEST(BakedSounds, AreAudibleLeaveHeadroomAndNeverClick) {
    for (const SoundClip& clip : soundClips) {
        SCOPED_TRACE(clip.name);
        const std::vector<int> samples = samplesOf(clip);
        // Has to stop the test here: an empty list must not get as far as front() and back().
        ASSERT_NEAR(double(samples.size()) / SoundClip::sampleRate, clip.seconds, 0.001);
        int peak = 0, steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(peak, 3276) << "quieter than -20 dBFS";
        EXPECT_LT(peak, 23197) << "louder than -3 dBFS";
        // A loop jumps from its last sample to its first, so that jump is held below two thirds of
        // the steepest step within the clip: under 200 for a step of 300. Other clips start and
        // end near silence, under 200 for a peak of 10000.
        if (clip.loops)
            EXPECT_LT(std::abs(samples.front() - samples.back()), steepest * 2 / 3);
        else
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), peak / 50);
    }
}

} // namespace
} // namespace kitchen::test
