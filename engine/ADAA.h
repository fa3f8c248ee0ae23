#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>
#include <vector>

/** A waveshaper with first-order antiderivative anti-aliasing: each output is the curve's mean over the step from the
    previous input to this one, so it lags the input by half a sample.

    prepare() comes before processing; everything else belongs to the audio thread.
*/
template <typename Curve>
class ADAA
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** Channels beyond the prepared ones are silenced. */
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

private:
    /** Below this step the quotient is mostly rounding error, and the curve at the midpoint stands in for it. */
    static constexpr float tolerance = 0.009f;

    void processChannel (size_t channel, std::span<float> samples) noexcept;

    std::vector<float> previousInput;
    std::vector<float> inputs, antiderivatives, midpoints;
};

struct HardClipCurve
{
    static void apply (std::span<float> samples) noexcept;
    static void applyAntiderivative (std::span<float> samples) noexcept;
};

struct TanhCurve
{
    static void apply (std::span<float> samples) noexcept;
    static void applyAntiderivative (std::span<float> samples) noexcept;
};

using ADAAclipper = ADAA<HardClipCurve>;
using ADAAtanh = ADAA<TanhCurve>;
