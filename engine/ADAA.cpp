/*
 * Applies a curve to audio by dividing the change in its antiderivative by the change in the
 * input. process() hands each channel to processChannel(), which works through whole arrays so
 * that the curves can be computed in bulk. The scratch arrays are shared by the channels, and only
 * the last input of each channel survives from block to block.
 */
#include "engine/ADAA.h"
#include "engine/BlockHelpers.h"
#include "engine/VectorMath.h"

void HardClipCurve::apply (std::span<float> samples) noexcept
{
    juce::FloatVectorOperations::clip (samples.data(), samples.data(), -1.0f, 1.0f, samples.size());
}

void HardClipCurve::applyAntiderivative (std::span<float> samples) noexcept
{
    // Both pieces give 0.5 at a magnitude of 1, so the antiderivative has no jump there.
    for (auto& x : samples)
        x = std::abs (x) <= 1.0f ? 0.5f * x * x : std::abs (x) - 0.5f;
}

void TanhCurve::apply (std::span<float> samples) noexcept
{
    VectorMath::tanh (samples);
}

void TanhCurve::applyAntiderivative (std::span<float> samples) noexcept
{
    VectorMath::logCosh (samples);
}

template <typename Curve>
void ADAA<Curve>::prepare (const juce::dsp::ProcessSpec& spec)
{
    previousInput.assign (spec.numChannels, 0.0f);
    // One longer than the block, to make room for the previous input. A block longer than prepared
    // would overrun it.
    inputs.resize (spec.maximumBlockSize + 1);
    antiderivatives.resize (spec.maximumBlockSize + 1);
    midpoints.resize (spec.maximumBlockSize);
}

template <typename Curve>
void ADAA<Curve>::reset() noexcept
{
    std::fill (previousInput.begin(), previousInput.end(), 0.0f);
}

template <typename Curve>
void ADAA<Curve>::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        if (channel < previousInput.size())
            processChannel (channel, channelOf (block, channel));
        else
            block.getSingleChannelBlock (channel).clear();
    }
}

template <typename Curve>
void ADAA<Curve>::processChannel (size_t channel, std::span<float> samples) noexcept
{
    const auto numSamples = samples.size();

    // With the previous input in front, sample i is the step from inputs[i] to inputs[i + 1].
    inputs[0] = previousInput[channel];
    std::copy (samples.begin(), samples.end(), inputs.begin() + 1);
    // Taken from the copy, so an empty block leaves the previous input as it was.
    previousInput[channel] = inputs[numSamples];

    std::copy_n (inputs.begin(), numSamples + 1, antiderivatives.begin());
    Curve::applyAntiderivative (std::span (antiderivatives).first (numSamples + 1));

    for (size_t i = 0; i < numSamples; ++i)
        midpoints[i] = 0.5f * (inputs[i] + inputs[i + 1]);

    Curve::apply (std::span (midpoints).first (numSamples));

    for (size_t i = 0; i < numSamples; ++i)
    {
        const auto step = inputs[i + 1] - inputs[i];
        const auto area = antiderivatives[i + 1] - antiderivatives[i];
        const auto atMidpoint = midpoints[i];
        // For the hard clip, a step from 0.5 to 2 gives (1.5 - 0.125) / 1.5, about 0.917. The
        // midpoint also covers a step of 0, where there is nothing to divide by.
        samples[i] = std::abs (step) > tolerance ? area / step : atMidpoint;
    }
}

// The templates are defined in this source file, so a new curve needs its own line here to link.
template class ADAA<HardClipCurve>;
template class ADAA<TanhCurve>;
