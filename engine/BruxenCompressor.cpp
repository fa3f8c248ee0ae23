/*
 * Compresses audio with gains derived from a filtered copy of it, the key. Within one control
 * buffer, process() turns the key into peak levels, smooths them with an envelope and maps them to
 * gains, which are then blended with make-up and amount and applied. The type selects the curve,
 * the emphasis, the share of the phase-shifted copies, and whether the envelope follows levels or
 * their logarithms. Threshold, slope, make-up and amount are ramps that advance one step per
 * sample, so each may be read in only one loop per block.
 */
#include "engine/BruxenCompressor.h"
#include "engine/BlockHelpers.h"
#include "engine/VectorMath.h"

namespace
{
constexpr double rampSeconds = 0.1;
constexpr float silenceDecibels = -96.0f;
constexpr float defaultHighPassHz = 20.0f;
constexpr float defaultLowPassHz = 20000.0f;

constexpr std::array allpassFrequenciesHz { 42.0, 280.0 };
constexpr double emphasisFrequencyHz = 6000.0;
constexpr double emphasisDepth = 2.5;

// As a multiple of the threshold: where the soft knee ends, and where the hard knee is.
constexpr float knee = 1.5f;

// Keeps the logarithm of silence finite.
constexpr float levelFloor = 1.0e-6f;

// The amount scales the shifted copies before they compete with the direct signal: at 0.7 they
// count for 70 % of their level, and at 0 they are skipped.
constexpr float allpassAmountFor (BruxenCompressor::Type type)
{
    switch (type)
    {
        case BruxenCompressor::softKnee: return 0.0f;
        case BruxenCompressor::hardKnee: return 0.7f;
        case BruxenCompressor::logDomain: return 1.0f;
    }

    return 0.0f;
}

/** A cubic fit to a one-pole low-pass's coefficient, for a frequency given as a share of the rate. */
double onePoleCoefficient (double x)
{
    constexpr double fullyOpenFrom = 0.548;
    // Near 0 this is about 2 pi x. At x = 0.1 it gives 0.466, close to the exact 1 - exp (-0.2
    // pi). At 0.548 it reaches 0.9999, so switching to 1 there makes no audible jump.
    return x > fullyOpenFrom ? 1.0 : x * ((x * x - x) * 18.0 + juce::MathConstants<double>::twoPi);
}

/** A parabola that meets the ratio curve at the end of the knee. */
float softKneeGain (float overshoot, float slope) noexcept
{
    // For a slope of 0.75 both branches give 2 / 2.75, about 0.727, at the knee of 1.5. The
    // parabola already acts below the threshold: at half of it the gain is 0.97.
    return overshoot < knee ? 1.0f - overshoot * overshoot * (slope / (knee * knee) / (slope + 2.0f))
                            : 1.0f / ((overshoot - 1.0f) * slope + 1.0f);
}

float hardKneeGain (float overshoot, float slope) noexcept
{
    // The divisor is 1 at the knee, so the gain starts to fall without a jump. At an overshoot of
    // 3.5 and a slope of 0.75 it is 1 / 2.5 = 0.4.
    return overshoot < knee ? 1.0f : 1.0f / ((overshoot - knee) * slope + 1.0f);
}
} // namespace

BruxenCompressor::BruxenCompressor()
{
    sidechainHighPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    sidechainLowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);
    setSidechainHighPass (defaultHighPassHz);
    setSidechainLowPass (defaultLowPassHz);
}

void BruxenCompressor::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    // With a single channel, filterKey() feeds the left input to both sides of the key.
    stereo = spec.numChannels >= 2;

    // The key has two channels even for mono audio, so the later stages can work on pairs
    // throughout.
    const juce::dsp::ProcessSpec keySpec { spec.sampleRate, spec.maximumBlockSize, 2 };
    sidechainHighPass.prepare (keySpec);
    sidechainLowPass.prepare (keySpec);
    controlBuffer.setSize ((int) keySpec.numChannels, (int) keySpec.maximumBlockSize);

    // At 48 kHz these come to about 0.9945 and 0.9633; the lower the frequency, the closer to 1.
    for (size_t i = 0; i < allpassCoefficients.size(); ++i)
        allpassCoefficients[i] =
            (float) (1.0 - juce::MathConstants<double>::twoPi * allpassFrequenciesHz[i] / sampleRate);

    // Dividing by the rate twice leaves a low-pass that follows only the key's slow mean, so the emphasis is close to
    // a plain gain. The hard knee is voiced around that.
    emphasisCoefficient = onePoleCoefficient (emphasisFrequencyHz / sampleRate / sampleRate);

    // Has to come after the sample rate is stored, since the ramp lengths are worked out from it.
    reset();
}

void BruxenCompressor::reset() noexcept
{
    sidechainHighPass.reset();
    sidechainLowPass.reset();
    allpassStates = {};
    emphasisState = {};
    envelope = {};

    // Resetting a ramp also moves it straight to its target, so processing starts at the current
    // settings instead of gliding towards them.
    for (auto* value : { &threshold, &slope, &amount, &makeupGain })
        value->reset (sampleRate, rampSeconds);
}

// The envelope changes its meaning with the type: a plain level for the two knees, the logarithm
// of level over threshold for the log domain.
void BruxenCompressor::setType (Type newType) noexcept
{
    type = newType;
    allpassAmount = allpassAmountFor (type);

    // The log-domain envelope is negative below the threshold. Read as a level, that would be a burst of gain.
    if (type != logDomain)
        for (auto& value : envelope)
            value = std::max (value, 0.0);
}

void BruxenCompressor::setThreshold (float decibels) noexcept
{
    threshold.setTargetValue (juce::Decibels::decibelsToGain (decibels, silenceDecibels));
}

void BruxenCompressor::setRatio (float ratio) noexcept
{
    // A ratio of 1 gives 0, which means no compression; 4 gives 0.75, and very high ratios
    // approach 1.
    slope.setTargetValue (1.0f - 1.0f / ratio);
}

void BruxenCompressor::setMakeupGain (float decibels) noexcept
{
    // At -96 dB or less the gain is exactly 0, so the compressed share is muted.
    makeupGain.setTargetValue (juce::Decibels::decibelsToGain (decibels, silenceDecibels));
}

void BruxenCompressor::process (const Block& block) noexcept
{
    // One buffer holds the key, then its level, then the gain.
    const auto control = firstSamplesOf (controlBuffer, block.getNumSamples());

    // The key is written to the control buffer, and the audio itself stays untouched until
    // applyGains().
    filterKey (block, control);

    if (type == hardKnee)
        emphasiseKey (control);

    detectPeaks (control);

    if (type == logDomain)
        computeLogDomainGains (control);
    else
        computeKneeGains (control);

    // Read before applyGains() works make-up and amount into the same buffer, so it shows the
    // compression alone.
    minimumGain = { smallestGain (channelOf (control, 0)), smallestGain (channelOf (control, 1)) };
    applyGains (block, control);
}

void BruxenCompressor::filterKey (const Block& block, const Block& key) noexcept
{
    const auto left = channelOf (block, 0);
    const auto right = channelOf (block, stereo && block.getNumChannels() > 1 ? 1 : 0);
    const auto leftKey = channelOf (key, 0), rightKey = channelOf (key, 1);

    for (size_t i = 0; i < left.size(); ++i)
    {
        // The first argument picks the filter state, so each side keeps its own history.
        leftKey[i] = sidechainLowPass.processSample (0, sidechainHighPass.processSample (0, left[i]));
        rightKey[i] = sidechainLowPass.processSample (1, sidechainHighPass.processSample (1, right[i]));
    }

    sidechainHighPass.snapToZero();
    sidechainLowPass.snapToZero();
}

void BruxenCompressor::emphasiseKey (const Block& key) noexcept
{
    const auto emphasise = [this] (float& sample, double& mean)
    {
        mean += (sample - mean) * emphasisCoefficient;
        // When the mean stays near 0 this is close to multiplying the key by 3.5.
        sample = (float) (sample + emphasisDepth * (sample - mean));
    };

    for (auto [left, right] : StereoFrames (key))
    {
        emphasise (left, emphasisState[0]);
        emphasise (right, emphasisState[1]);
    }

    // A mean that fades out would otherwise end in slow denormal numbers.
    for (auto& mean : emphasisState)
        juce::dsp::util::snapToZero (mean);
}

void BruxenCompressor::detectPeaks (const Block& key) noexcept
{
    // Phase-shifted copies fill in the key's zero crossings, so that the level ripples less on low notes.
    const auto peakWithShiftedCopies = [this] (float sample, std::array<float, 2>& states)
    {
        auto peak = std::abs (sample);

        if (allpassAmount > 0.0f)
        {
            const auto input = sample * allpassAmount;

            for (size_t i = 0; i < states.size(); ++i)
            {
                // Both all-passes take the same input side by side. Each changes only the phase,
                // so a copy is still near its crest when the direct signal crosses zero.
                const auto shifted = states[i] - allpassCoefficients[i] * input;
                states[i] = allpassCoefficients[i] * shifted + input;
                peak = std::max (peak, std::abs (shifted));
            }
        }

        return peak;
    };

    for (auto [left, right] : StereoFrames (key))
    {
        const auto leftPeak = peakWithShiftedCopies (left, allpassStates[0]);
        const auto rightPeak = peakWithShiftedCopies (right, allpassStates[1]);
        const auto louder = std::max (leftPeak, rightPeak);

        // At 0 both sides follow the louder one, at 1 each follows itself. Peaks of 0.2 and 0.8 at
        // 0.5 give 0.5 on the left and 0.8 on the right.
        left = louder + (leftPeak - louder) * stereoUnlink;
        right = louder + (rightPeak - louder) * stereoUnlink;
    }
}

void BruxenCompressor::followEnvelope (const Block& levels) noexcept
{
    // The share of the remaining distance covered per sample: 10 ms at 48 kHz is 480 samples, so 1
    // / 480.
    const auto attackCoefficient = 1000.0 / (sampleRate * attackMs);
    const auto releaseCoefficient = 1000.0 / (sampleRate * releaseMs);

    const auto follow = [=] (float& level, double& state)
    {
        // The state stays in double precision, as the steps can be tiny next to it.
        state += (level - state) * (level > state ? attackCoefficient : releaseCoefficient);
        level = (float) state;
    };

    for (auto [left, right] : StereoFrames (levels))
    {
        follow (left, envelope[0]);
        follow (right, envelope[1]);
    }
}

void BruxenCompressor::computeKneeGains (const Block& levels) noexcept
{
    followEnvelope (levels);

    for (auto [left, right] : StereoFrames (levels))
    {
        // Read once per pair, so both channels share the same step of each ramp.
        const auto slopeNow = (float) slope.getNextValue(), thresholdNow = (float) threshold.getNextValue();

        for (auto* level : { &left, &right })
        {
            const auto overshoot = *level / thresholdNow;
            *level = type == softKnee ? softKneeGain (overshoot, slopeNow) : hardKneeGain (overshoot, slopeNow);
        }
    }
}

void BruxenCompressor::computeLogDomainGains (const Block& levels) noexcept
{
    for (auto [left, right] : StereoFrames (levels))
    {
        const auto thresholdNow = (float) threshold.getNextValue();
        // Dividing by the threshold here puts it at 0 once the logarithm is taken.
        left = (left + levelFloor) / thresholdNow;
        right = (right + levelFloor) / thresholdNow;
    }

    forEachChannel (levels, VectorMath::log);
    // Following logarithms makes attack and release act on decibels instead of on amplitude.
    followEnvelope (levels);

    for (auto [left, right] : StereoFrames (levels))
    {
        const auto slopeNow = (float) slope.getNextValue();
        // Levels below the threshold have negative logarithms, which the maximum turns into a gain
        // of 1. At 16 times the threshold and a slope of 0.75 the gain is 16 to the power of
        // -0.75, or 0.125. That leaves twice the threshold, the fourth root of 16, as a ratio of 4
        // demands.
        left = -slopeNow * std::max (left, 0.0f);
        right = -slopeNow * std::max (right, 0.0f);
    }

    forEachChannel (levels, VectorMath::exp);
}

void BruxenCompressor::applyGains (const Block& block, const Block& gains) noexcept
{
    for (auto [left, right] : StereoFrames (gains))
    {
        const auto amountNow = (float) amount.getNextValue(), makeupNow = (float) makeupGain.getNextValue();
        // Blends between a gain of 1 and the compressed gain, which equals mixing dry and wet
        // audio. A gain of 0.5 with make-up of 1.5 and an amount of 0.5 gives 0.875.
        left = (left * makeupNow - 1.0f) * amountNow + 1.0f;
        right = (right * makeupNow - 1.0f) * amountNow + 1.0f;
    }

    // Mono audio takes the left gains only, and channels beyond the second pass through unchanged.
    const auto numChannels = std::min (block.getNumChannels(), gains.getNumChannels());
    block.getSubsetChannelBlock (0, numChannels).multiplyBy (gains.getSubsetChannelBlock (0, numChannels));
}
