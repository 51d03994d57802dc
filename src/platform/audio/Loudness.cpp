/*
 * Measures a clip's peak and its gated loudness. Each channel runs through a shelf filter and then
 * a low cut, the squared outputs are added up per frame, and the means of overlapping blocks pass
 * two gates before they are averaged into one figure. Filter state lives in locals, so calls share
 * nothing.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vt {

namespace {

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry over from
// sample to sample, so an instance serves one channel, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K filter, for any sample rate.
Biquad headShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -1e9; }

}  // namespace

ClipLevels measureLevels(const AudioClip& clip) {
    ClipLevels out;
    const int channels = clip.channels();
    const std::size_t frames = clip.frames();
    const auto& pcm = clip.samples();
    if (frames == 0) return out;

    // K-weighted squares summed over the channels, per frame.
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = headShelf(clip.sampleRate()), cut = lowCut(clip.sampleRate());
        for (std::size_t i = 0; i < frames; ++i) {
            // Samples are interleaved. Dividing by 32768 makes -32768 a peak of exactly 1.
            const double x = pcm[i * std::size_t(channels) + std::size_t(c)] / 32768.0;
            out.peak = std::max(out.peak, std::abs(x));
            const double y = cut.run(shelf.run(x));
            power[i] += y * y;
        }
    }

    // At 48000 Hz a block is 19200 frames and a step 4800. The minimum of 1 keeps the block loop
    // advancing at tiny rates.
    const std::size_t block = std::size_t(0.4 * clip.sampleRate()), step = std::max<std::size_t>(block / 4, 1);
    std::vector<double> blocks;
    if (frames <= block) {
        double sum = 0;
        for (double p : power) sum += p;
        blocks.push_back(sum / double(frames));
    } else {
        // With running sums each block costs one subtraction. A tail shorter than a block is left
        // out.
        std::vector<double> prefix(frames + 1, 0.0);
        for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
        for (std::size_t at = 0; at + block <= frames; at += step)
            blocks.push_back((prefix[at + block] - prefix[at]) / double(block));
    }

    // Averages power, not decibels.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    // Zero means that no block passed the gate: loudness keeps its default, but the peak found
    // above is still returned.
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return out;
    const double level = lufs(gatedMean(lufs(ungated) - 10));
    out.loudness = std::max(level, -70.0);
    return out;
}

}  // namespace vt
