/*
 * Splits each stereo frame at a crossover, scales mid and side in each band by gains that follow
 * the band's width, and adds the bands up again. Each Band owns its ramp and the two gains derived
 * from it.
 */
#include "engine/MidSideBalance.h"
#include "engine/BlockHelpers.h"

namespace
{
constexpr double rampSeconds = 0.1;

// Widening takes some mid away, so that it does not simply make the band louder.
constexpr float midLossAtFullWidth = 0.33f;
} // namespace

void MidSideBalance::Band::prepare (double sampleRate) noexcept
{
    smoothedWidth.reset (sampleRate, rampSeconds);
    reset();
}

void MidSideBalance::Band::reset() noexcept
{
    finishRamp (smoothedWidth);
    // process() recomputes the gains only while the ramp moves, so a ramp that was ended by force
    // needs them brought up to date here.
    updateGains ((float) smoothedWidth.getTargetValue());
}

void MidSideBalance::Band::setWidth (float width) noexcept
{
    smoothedWidth.setTargetValue (std::clamp (width, -1.0f, 1.0f));
}

void MidSideBalance::Band::updateGains (float width) noexcept
{
    sideGain = 1.0f + width;
    // A width of 0.5 gives a side gain of 1.5 and a mid gain of 1 - 0.33 * 0.25, about 0.92.
    // Narrowing leaves the mid at 1.
    midGain = width >= 0.0f ? 1.0f - midLossAtFullWidth * width * width : 1.0f;
}

void MidSideBalance::Band::process (float& left, float& right) noexcept
{
    if (smoothedWidth.isSmoothing())
        updateGains ((float) smoothedWidth.getNextValue());

    const auto mid = (left + right) * 0.5f * midGain;
    const auto side = (left - right) * 0.5f * sideGain;
    left = mid + side;
    right = mid - side;
}

void MidSideBalance::prepare (const juce::dsp::ProcessSpec& spec)
{
    crossover.prepare (spec);
    crossover.setCutoffFrequency (crossoverFrequency);
    low.prepare (spec.sampleRate);
    high.prepare (spec.sampleRate);
}

void MidSideBalance::reset() noexcept
{
    crossover.reset();
    low.reset();
    high.reset();
}

void MidSideBalance::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    if (block.getNumChannels() < 2)
        return;

    for (auto [left, right] : StereoFrames (block))
    {
        float lowLeft, lowRight, highLeft, highRight;
        crossover.processSample (0, left, lowLeft, highLeft);
        crossover.processSample (1, right, lowRight, highRight);

        low.process (lowLeft, lowRight);
        high.process (highLeft, highRight);

        left = highLeft + lowLeft;
        right = highRight + lowRight;
    }

    // processSample() leaves this to its caller. Without it, a decaying tail could linger in the
    // filters as denormal numbers, which are slow to compute with.
    crossover.snapToZero();
}
