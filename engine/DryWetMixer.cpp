/*
 * Delays the dry signal to match the wet one, then sums both in the wet block under ramped gains
 * from a power law.
 */
#include "engine/DryWetMixer.h"

namespace
{
constexpr double rampSeconds = 0.05;

// Halfway between equal gain, which suits signals that are alike, and equal power, which suits unrelated ones.
constexpr double mixingExponent = 0.75;
} // namespace

void DryWetMixer::prepare (const juce::dsp::ProcessSpec& spec, int wetLatencySamples)
{
    dryDelay.prepare (spec, wetLatencySamples);
    dryGain.reset (spec.sampleRate, rampSeconds);
    wetGain.reset (spec.sampleRate, rampSeconds);
}

void DryWetMixer::reset() noexcept
{
    dryDelay.reset();
    finishRamp (dryGain);
    finishRamp (wetGain);
}

void DryWetMixer::setWetMixProportion (double proportion) noexcept
{
    const auto wet = std::clamp (proportion, 0.0, 1.0);
    // At 0.5 each gain is 0.5 to the power 0.75, about 0.595; at either end one gain is 1 and the
    // other 0.
    dryGain.setTargetValue (std::pow (1.0 - wet, mixingExponent));
    wetGain.setTargetValue (std::pow (wet, mixingExponent));
}

void DryWetMixer::mix (const juce::dsp::AudioBlock<float>& dry, const juce::dsp::AudioBlock<float>& wet) noexcept
{
    dryDelay.process (dry);
    wet.multiplyBy (wetGain).add (dry.multiplyBy (dryGain));
}
