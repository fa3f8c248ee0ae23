#pragma once

#include "engine/NyquistLimit.h"
#include "engine/Ramp.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <span>

/** A feed-forward stereo compressor with a band-limited key and three gain computers.

    prepare() comes before processing; everything else belongs to the audio thread. Threshold, ratio, amount and make-up
    ramp to new values; the other settings act at once.
*/
class BruxenCompressor
{
public:
    enum Type
    {
        softKnee,
        hardKnee,
        logDomain
    };

    using Envelope = std::array<double, 2>;

    BruxenCompressor();

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Clears the detector and ends every ramp at its target. The settings stay. */
    void reset() noexcept;

    /** For carrying the detected level across a reset(). It means something only to the type that it was read under. */
    Envelope getEnvelope() const noexcept { return envelope; }
    void setEnvelope (const Envelope& newEnvelope) noexcept { envelope = newEnvelope; }

    void setType (Type newType) noexcept;
    void setThreshold (float decibels) noexcept;
    void setRatio (float ratio) noexcept;
    void setAttack (float milliseconds) noexcept { attackMs = milliseconds; }
    void setRelease (float milliseconds) noexcept { releaseMs = milliseconds; }
    void setSidechainHighPass (float hz) { sidechainHighPass.setCutoffFrequency (hz); }
    void setSidechainLowPass (float hz) { sidechainLowPass.setCutoffFrequency (hz); }
    void setMakeupGain (float decibels) noexcept;

    /** The share of the gain change, make-up included, that is applied: 0 .. 1. */
    void setAmount (float share) noexcept { amount.setTargetValue (share); }

    /** At 1 both channels follow the louder one; at 0 each follows itself. */
    void setStereoLink (float link) noexcept { stereoUnlink = 1.0f - link; }

    /** Processes channels 0 and 1; in a mono block the one channel serves as both. */
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** Per channel, the smallest gain that the gain computer gave in the last block, before amount and make-up. */
    std::array<float, 2> minimumGain { 1.0f, 1.0f };

private:
    using Block = juce::dsp::AudioBlock<float>;
    using KeyFilter = NyquistLimited<juce::dsp::StateVariableTPTFilter<float>>;

    void filterKey (const Block& block, const Block& key) noexcept;
    void emphasiseKey (const Block& key) noexcept;
    void detectPeaks (const Block& key) noexcept;
    void followEnvelope (const Block& levels) noexcept;
    void computeKneeGains (const Block& levels) noexcept;
    void computeLogDomainGains (const Block& levels) noexcept;
    void applyGains (const Block& block, const Block& gains) noexcept;

    Type type = softKnee;
    float attackMs = 30.0f, releaseMs = 100.0f;
    float allpassAmount = 1.0f;
    float stereoUnlink = 1.0f;
    Ramp threshold { 1.0 }, slope { 0.5 }, amount { 1.0 }, makeupGain { 1.0 };

    double sampleRate = 48000.0;
    bool stereo = true;

    KeyFilter sidechainHighPass, sidechainLowPass;
    std::array<float, 2> allpassCoefficients {};
    std::array<std::array<float, 2>, 2> allpassStates {};

    // At high rates these move by less per sample than a float can resolve.
    double emphasisCoefficient = 0.0;
    std::array<double, 2> emphasisState {};
    Envelope envelope {};

    juce::AudioBuffer<float> controlBuffer;
};
