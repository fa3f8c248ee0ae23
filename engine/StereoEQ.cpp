/*
 * Runs a stereo block through biquad bands in series, with each band's settings held in ramps.
 * While a ramp moves, process() goes sample by sample, because advanceRamps() gives that band new
 * coefficients each time; the rest of the block is filtered in one pass. prepare() has to supply
 * the sample rate first: until then it is -1 and the bands hold default coefficients.
 */
#include "engine/StereoEQ.h"
#include "engine/BlockHelpers.h"

namespace StereoEQ
{
namespace
{
constexpr float maximumGain = 10.0f;

float toOutputSample (double y) noexcept
{
    return std::abs (y) > Biquad::silence ? (float) y : 0.0f;
}
} // namespace

BiquadCoefficients FilterParameters::getCoefficients (double sampleRate, bool advance)
{
    // All three ramps are read whatever the type. A low pass makes no use of its gain, but if that
    // ramp stood still, isRamping() would stay true and process() would never leave its path of
    // single samples.
    const auto read = [advance] (auto& value) { return advance ? value.getNextValue() : value.getTargetValue(); };
    const auto frequencyNow = read (frequency), gainNow = read (gain), qNow = read (q);

    if (sampleRate < 1.0)
        return {};

    switch (type)
    {
        case lowPass: return BiquadCoefficients::makeLowPass (sampleRate, frequencyNow, qNow);
        case highPass: return BiquadCoefficients::makeHighPass (sampleRate, frequencyNow, qNow);
        case peak: return BiquadCoefficients::makePeak (sampleRate, frequencyNow, qNow, gainNow);
        case lowShelf: return BiquadCoefficients::makeLowShelf (sampleRate, frequencyNow, qNow, gainNow);
        case highShelf: return BiquadCoefficients::makeHighShelf (sampleRate, frequencyNow, qNow, gainNow);
    }

    return {};
}

void FilterParameters::resetRamps() noexcept
{
    for (auto* value : { &frequency, &gain, &q })
        value->reset (rampLength);
}

void Processor::Band::updateCoefficients (double rate, bool advance)
{
    filters[0].coefficients = filters[1].coefficients = parameters.getCoefficients (rate, advance);
}

void Processor::addBand (FilterParameters parameters)
{
    parameters.resetRamps();
    bands.push_back ({ .parameters = parameters, .filters = {} });
    bands.back().updateCoefficients (sampleRate, false);
}

void Processor::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    reset();
}

void Processor::reset() noexcept
{
    for (auto& band : bands)
    {
        band.parameters.resetRamps();
        band.filters = {};
        band.updateCoefficients (sampleRate, false);
    }
}

void Processor::setBandGain (size_t bandIndex, float gain) noexcept
{
    if (bandIndex < bands.size())
        bands[bandIndex].parameters.gain.setTargetValue (std::clamp (gain, 0.0f, maximumGain));
}

void Processor::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numSamples = block.getNumSamples();
    size_t position = 0;

    // The position is tested first, so no ramp steps without a sample to use it. With a ramp of
    // 100 steps just begun and a block of 512, 100 samples go singly and the other 412 together.
    while (position < numSamples && advanceRamps())
        filter (block.getSubBlock (position++, 1));

    if (position < numSamples)
        filter (block.getSubBlock (position));

    for (auto& band : bands)
        for (auto& biquad : band.filters)
            biquad.snapToZero();
}

bool Processor::advanceRamps() noexcept
{
    auto anyRamping = false;

    // There is no early exit, because every ramping band has to step for this sample.
    for (auto& band : bands)
    {
        if (band.parameters.isRamping())
        {
            band.updateCoefficients (sampleRate, true);
            anyRamping = true;
        }
    }

    return anyRamping;
}

void Processor::filter (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto left = channelOf (block, 0);
    const auto right = channelOf (block, block.getNumChannels() > 1 ? 1 : 0);

    for (size_t i = 0; i < left.size(); ++i)
    {
        double leftSample = left[i], rightSample = right[i];

        // Doubles are carried from band to band and rounded to float once, at the end.
        for (auto& band : bands)
        {
            leftSample = band.filters[0].processSample (leftSample);
            rightSample = band.filters[1].processSample (rightSample);
        }

        // Left comes last, because in a mono block the two are one channel.
        right[i] = toOutputSample (rightSample);
        left[i] = toOutputSample (leftSample);
    }
}
} // namespace StereoEQ
