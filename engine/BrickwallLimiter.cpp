/*
 * Turns audio down ahead of its peaks, so that it stays within the ceiling. One control buffer
 * passes through every stage of process(): it holds the overshoot, then its logarithm, then the
 * shaped reduction, and at last the gain for the delayed audio. The holds, release, smoothers and
 * delay line carry their state from one block to the next, while prepare() fixes their lengths to
 * match each other.
 */
#include "engine/BrickwallLimiter.h"
#include "engine/BlockHelpers.h"
#include "engine/VectorMath.h"

namespace
{
constexpr float attackMs = 15.0f;
constexpr float holdMs = 15.0f;
constexpr double releaseMs = 200.0;
constexpr size_t smoothingLayers = 3;

// 100 dB.
constexpr float largestOvershoot = 1.0e5f;

int toSamples (float milliseconds, double sampleRate)
{
    // 15 ms at 48 kHz gives 720 samples.
    return juce::roundToInt ((float) sampleRate * milliseconds * 0.001f);
}
} // namespace

void BrickwallLimiter::prepare (const juce::dsp::ProcessSpec& spec)
{
    lookaheadSamples = toSamples (attackMs, spec.sampleRate);
    delayLine.prepare (spec, lookaheadSamples);

    // With no attack time the release stage follows a rise at once. A slower rise would leave the
    // smoother short of the full reduction when the peak comes out of the delay.
    release.setAttackTime (0.0);
    release.setReleaseTime (releaseMs);
    release.prepare (spec);

    holds.resize (spec.numChannels);
    smoothers.resize (spec.numChannels);
    minimumGains.assign (spec.numChannels, 1.0f);
    controlBuffer.setSize ((int) spec.numChannels, (int) spec.maximumBlockSize);

    // At 48 kHz this is 720 + 720 samples. It has to cover at least the look-ahead, so that the
    // smoother is filled with the peak's value by the time the peak is played.
    for (auto& hold : holds)
        hold.resize (lookaheadSamples + toSamples (holdMs, spec.sampleRate));

    for (auto& smoother : smoothers)
        smoother.resize (lookaheadSamples, BoxStackSmoother::ratiosFor (smoothingLayers));
}

void BrickwallLimiter::reset() noexcept
{
    delayLine.reset();
    release.reset();

    for (auto& hold : holds)
        hold.reset();

    for (auto& smoother : smoothers)
        smoother.reset();
}

void BrickwallLimiter::process (const Block& block) noexcept
{
    // A view with the block's own size, which must not exceed what was prepared.
    const auto control =
        firstSamplesOf (controlBuffer, block.getNumSamples()).getSubsetChannelBlock (0, block.getNumChannels());

    // The reduction is shaped as a logarithm, so that it moves evenly in decibels.
    measureOvershoot (block, control);
    forEachChannel (control, VectorMath::log);
    shapeReduction (control);
    // Negating the logarithm turns the overshoot into its reciprocal: 2 becomes 0.693, then
    // -0.693, then a gain of 0.5.
    forEachChannel (control.negate(), VectorMath::exp);
    applyToDelayedAudio (block, control);
}

void BrickwallLimiter::measureOvershoot (const Block& block, const Block& overshoot) const noexcept
{
    // The last channel is written last, so until then it can hold the peak of all of them.
    const auto peaks = channelOf (overshoot, block.getNumChannels() - 1);
    std::fill (peaks.begin(), peaks.end(), 0.0f);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = channelOf (block, channel);

        for (size_t i = 0; i < samples.size(); ++i)
            peaks[i] = std::max (peaks[i], std::abs (samples[i]));
    }

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = channelOf (block, channel), ratios = channelOf (overshoot, channel);

        for (size_t i = 0; i < samples.size(); ++i)
        {
            // With magnitudes of 0.45 and 1.8 and a link of 0.5, the quieter channel counts as
            // 1.125. For the last channel, peaks and ratios are the same memory, so the peak must
            // be read before the ratio is written.
            const auto level = std::abs (samples[i]) + (peaks[i] - std::abs (samples[i])) * stereoLink;
            // The lower bound of 1 has a logarithm of 0, so levels under the ceiling ask for no
            // reduction.
            ratios[i] = std::clamp (level / ceiling, 1.0f, largestOvershoot);
        }
    }
}

void BrickwallLimiter::shapeReduction (const Block& reduction) noexcept
{
    for (size_t channel = 0; channel < reduction.getNumChannels(); ++channel)
    {
        for (auto& value : channelOf (reduction, channel))
        {
            // The smoother comes last, because it has to round off the jumps that the hold and the
            // instant attack let through.
            const auto held = holds[channel].process (value);
            const auto released = release.processSample ((int) channel, held);
            value = (float) smoothers[channel].process (released);
        }
    }

    release.snapToZero();
}

void BrickwallLimiter::applyToDelayedAudio (const Block& block, const Block& gains) noexcept
{
    // The delay comes before the gains, so that each gain meets the sample it was prepared for.
    delayLine.process (block);
    block.multiplyBy (gains);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = channelOf (block, channel);
        // Catches what rounding leaves above the ceiling, and peaks beyond the largest overshoot.
        juce::FloatVectorOperations::clip (samples.data(), samples.data(), -ceiling, ceiling, samples.size());
        minimumGains[channel] = smallestGain (channelOf (gains, channel));
    }
}
