/*
 * Declares a stereo effect chain as the sound-specific half of VantrelEffectProcessor, which owns
 * the oversampler, the dry path and the locking. After building the oversampler, the base calls
 * prepareProcessors(), then updateProcessors() and resetProcessors(), so the chain starts out with
 * the current parameters. From then on processAudioBlock() gets each slice of a host block in
 * place at the oversampled rate, and postProcessOutput() gets the finished slice at the host's
 * rate. Readings reach the editor through atomics and two FIFOs, and its wishes come back as
 * flags.
 */
#pragma once

#include "engine/ADAA.h"
#include "engine/BrickwallLimiter.h"
#include "engine/BruxenCompressor.h"
#include "engine/MidSideBalance.h"
#include "engine/NyquistLimit.h"
#include "engine/PluginProcessorBase.h"
#include "engine/Ramp.h"
#include "engine/ScopeFifo.h"
#include "engine/StereoEQ.h"

#include <array>
#include <atomic>

/** Vantrel Ambrell's processor: the effect chain, and what it publishes for the editor. ParameterMapping.cpp holds
    what each control does to the chain.

    The chain belongs to the audio thread. The editor uses the public members, all of which are lock-free.
*/
class VtxAudioProcessor final : public VantrelEffectProcessor
{
public:
    VtxAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /** Selects the window of finalLoudness: 0 to 4 for 0.4, 0.8, 1.6, 3 and 6 seconds. */
    void setLoudnessWindow (int index) noexcept;
    int getLoudnessWindow() const noexcept { return loudnessWindowIndex; }

    /** Per channel, the smallest linear gain since the editor last raised gainReductionResetRequested. */
    std::array<std::atomic<float>, 2> compressorGainReduction { 1.0f, 1.0f }, limiterGainReduction { 1.0f, 1.0f };
    std::atomic<bool> gainReductionResetRequested { true };

    /** What goes to the host, linear. */
    std::atomic<float> finalLoudness { 0.0f }, finalPeakLeft { 0.0f }, finalPeakRight { 0.0f };

    /** What leaves the limiter, at the chain's rate. */
    ScopeFifo scopeFifoLeft, scopeFifoRight;

private:
    using LowPass = NyquistLimited<juce::dsp::FirstOrderTPTFilter<float>>;

    /* These convert to size_t without a cast, so they can serve as band indices: rumble is 0 and
       air is 3. Inserting or reordering a name shifts the index of those after it. */
    enum ClarityBand : size_t
    {
        clarityRumbleBand,
        clarityMudBand,
        clarityPresenceBand,
        clarityAirBand
    };

    /* Each enumeration counts from 0 again, so emphasisLowBand and outputRumbleBand are the same
       number, and the compiler does not notice a name used with the wrong equaliser. */
    enum EmphasisBand : size_t
    {
        emphasisLowBand,
        emphasisHighBand
    };

    enum OutputBand : size_t
    {
        outputRumbleBand,
        outputMudBand
    };

    void prepareProcessors (const juce::dsp::ProcessSpec& spec) override;
    void updateProcessors() override;
    /* Gets Envelopes::keep when the chain resumes after a plain bypass, and Envelopes::clear after
       a reset or a rebuild. */
    void resetProcessors (Envelopes envelopes) override;
    void processAudioBlock (const Block& block) override;
    void postProcessOutput (const Block& block) override;

    void addEqualiserBands();

    template <typename Function>
    void forEachStage (Function function);

    void updateWidth (float width);
    void updateClipping (float decibels);
    void updateCompressor (size_t modeIndex, float compressionAmount);
    void updateClarity (double clarity);
    void updateEmphasis (float emphasis);
    void updateBoost (float decibels);

    void serveMeterRequests();
    void applyClarity (const Block& block);
    void clip (const Block& block);
    void compress (const Block& block);
    void driveSaturators (const Block& block);
    void saturateBroadband (const Block& block);
    void saturateBands (const Block& block);
    void splitBands (const Block& block, const Block& low, const Block& mid);
    void recoverFromSaturators (const Block& block);
    void limit (const Block& block);
    void feedScope (const Block& block);
    void publishGainReduction (size_t numSamples);

    bool midSideEnabled = false, dirtyEnabled = false;

    LowPass clarityLowPass;
    StereoEQ::Processor clarityEQ;

    Ramp clipperOutputGain { 1.0 };
    ADAAclipper inputClipper;

    Ramp compressorInputGain { 1.0 };
    BruxenCompressor compressor;

    StereoEQ::Processor emphasisEQ, deEmphasisEQ;
    Ramp saturationInputGain { 1.0 }, saturationOutputGain { 1.0 };
    LowPass preSaturationLowPass, postSaturationLowPass;
    ADAAtanh broadbandSaturator, highBandSaturator;
    juce::dsp::LinkwitzRileyFilter<float> lowCrossover, highCrossover;
    /* Members, because a process call must not allocate. A block can be as long as the spec given
       to prepareProcessors() says: 512 host samples at four times oversampling make 2048. */
    juce::AudioBuffer<float> lowBandBuffer, midBandBuffer;
    Ramp highBandGain { 1.0 };

    StereoEQ::Processor outputEQ;
    MidSideBalance widthStage;

    Ramp limiterInputGain { 1.0 };
    BrickwallLimiter limiter;

    WholeSampleDelay gainReductionDelay;
    juce::AudioBuffer<float> gainReductionBuffer;
    std::array<float, 2> heldCompressorGain { 1.0f, 1.0f }, heldLimiterGain { 1.0f, 1.0f };

    LoudnessMeter finalLoudnessMeter;
    /* Index 3 is the 3 second window. */
    std::atomic<int> loudnessWindowIndex { 3 };
    std::atomic<bool> loudnessWindowChanged { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VtxAudioProcessor)
};
