#pragma once

#include "engine/DryWetMixer.h"
#include "engine/LoudnessMeter.h"
#include "engine/ParameterListener.h"
#include "engine/ProcessingLock.h"
#include "engine/Ramp.h"
#include "engine/WholeSampleDelay.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <optional>
#include <vector>

/** All of a Vantrel effect that does not depend on its sound: parameters, gains, oversampling, the dry path, latency,
    bypass, state and presets. A product supplies its chain through the protected hooks.

    The two process calls run on the audio thread, and never allocate or wait. Any other thread may save, restore, load
    a preset or choose the oversampling, several of them at once; none of our locks is held while the host or a
    listener is called. prepareToPlay() never overlaps a process call, settingsFile belongs to the message thread, and
    any thread may use the atomic members.
*/
class VantrelEffectProcessor : public juce::AudioProcessor
{
public:
    VantrelEffectProcessor();

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}

    /** From its next block on, the effect sounds like a freshly prepared one with the same settings. Any thread. */
    void reset() override { resetRequested = true; }

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock, AudioProcessor::processBlockBypassed;

    const juce::String getName() const override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** What a preset holds: the host state without the oversampling choice and the interface size. */
    std::unique_ptr<juce::XmlElement> getStateAsXml();

    /** Returns false, having changed nothing, unless the document is one of this product's. A preset comes with its
        file, which becomes the last preset; a host state comes without.
    */
    bool replaceStateWithXml (const juce::XmlElement& xml, const std::optional<juce::File>& fromPresetFile);

    /** Returns false, having changed nothing, unless the file is one of this product's presets. */
    bool loadPreset (const juce::File& file);

    /** Makes the file the last preset and one of the user's. Returns false, having changed nothing, if it cannot be
        written.
    */
    bool savePreset (const juce::File& file);

    /** The preset that was last loaded or saved. */
    juce::File getLastPreset() const;

    /** Puts a new oversampling choice into effect and reports the latency. The chain starts over from silence. */
    void updateOversampler();

    /** The oversampling choice as one number: 0 for none, 1 to 3 for low latency, 5 to 7 for linear phase. */
    int getOversamplingCode() const noexcept;

    /** Stores the choice without putting it into effect, and returns whether it is a new one. */
    bool setOversamplingCode (int code) noexcept;

    /** What linear phase adds to an oversampling code. */
    static constexpr int linearPhaseCodeOffset = 4;

    /** What the On/Off parameter says now, whether or not a block has applied it. Any thread. */
    bool isSwitchedOn() const noexcept;

    juce::AudioProcessorValueTreeState valueTreeState;
    juce::PropertiesFile settingsFile;

    std::atomic<bool> factoryContent { true };
    std::atomic<float> interfaceSize { 1.0f };

    /** Published by the audio thread. Positions run from 0 to 1, and peaks are those of the last block, linear. */
    std::atomic<float> padPositionX { 0.0f }, padPositionY { 0.0f };
    std::atomic<float> inputPeakLeft { 0.0f }, inputPeakRight { 0.0f };
    std::atomic<float> outputPeakLeft { 0.0f }, outputPeakRight { 0.0f };

    /** Output minus input loudness in decibels; 0 while the effect is off, and until both have been measured since the
        last restart.
    */
    std::atomic<float> loudnessDifference { 0.0f };

    /** Raised by the editor, consumed by the audio thread. */
    std::atomic<bool> loudnessResetRequested { false };

    /** Raised by a restored state or preset, consumed by the editor. */
    std::atomic<bool> loudnessMenuNeedsUpdate { false }, presetDisplayNeedsUpdate { false };

protected:
    using Block = juce::dsp::AudioBlock<float>;

    /** What clearing the chain does to the levels that steer its compression. They hold no audio, so they may stay. */
    enum class Envelopes
    {
        clear,
        keep
    };

    static constexpr juce::uint32 numWorkChannels = 2;
    static constexpr double rampLengthSeconds = 0.1;

    /** Prepares the chain for the oversampled rate and sets chainLatencySamples. The audio thread is locked out. */
    virtual void prepareProcessors (const juce::dsp::ProcessSpec& spec) = 0;

    /** Maps the product's parameters onto the chain and sets appliedPadPosition. Called between two blocks when one of
        them has moved, and before resetProcessors().
    */
    virtual void updateProcessors() = 0;

    /** Clears all that the chain holds of earlier audio and ends its ramps at their targets, without allocating. */
    virtual void resetProcessors (Envelopes envelopes) = 0;

    /** Runs the chain over an oversampled stereo block, in place. */
    virtual void processAudioBlock (const Block& block) = 0;

    /** Shows the product the finished stereo block at the host's rate. */
    virtual void postProcessOutput (const Block&) {}

    /** Gives the dry path the phase response of one of the chain's crossovers. For the product's constructor. */
    void addAllpassFilter (float frequency);

    /** The current value of a parameter, in its own units. */
    float parameterValue (juce::StringRef id) const noexcept { return *valueTreeState.getRawParameterValue (id); }

    juce::dsp::ProcessSpec baseSpec { 48000.0, 0, numWorkChannels }, oversampledSpec = baseSpec;
    int chainLatencySamples = 0;
    juce::Point<float> appliedPadPosition { 0.5f, 0.5f };

private:
    /** With both set, the reset came first: it cancels a bypass before it. */
    struct Interruption
    {
        bool wasReset = false, wasBypassed = false;
    };

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    bool isPrepared() const noexcept { return baseSpec.maximumBlockSize > 0; }

    void reportLatency();
    void rebuild();
    void buildOversampler();
    void prepareOutputStage();
    void clearChain (Envelopes envelopes);

    void updateMainParameters();
    void serveResetRequest();
    void resumeAfterInterruption();
    void delayByLatency (const Block& hostBlock);
    void serveRequests();
    void restartLoudnessMeasurement();
    void processSlice (const Block& hostBlock);
    static void readInput (const Block& hostBlock, const Block& block);
    void applyInputStage (const Block& block);
    Block branchOffDryPath (const Block& oversampled);
    void applyOutputStage (const Block& oversampled);
    void handOverFromBypass (const Block& delayedInput, const Block& block);
    void publishLoudnessDifference();
    static void writeOutput (const Block& block, const Block& hostBlock);

    void restoreProjectSettings (const juce::XmlElement& extras);

    /** Tells nobody yet, and returns the parameters that it moved. */
    std::vector<juce::AudioProcessorParameter*> restoreParameters (const juce::XmlElement& xml);

    /** Guards the three members below, and keeps a save from seeing half of a restore. Never taken by the audio thread.
        A thread that holds it does not go on to take processingLock.
    */
    juce::CriticalSection stateLock;
    juce::File lastPreset;

    /** The oversampling factor is two to the power of this. */
    int oversamplingIndex = 0;
    bool oversamplingLinearPhase = false;

    ParameterListener mainParameterListener, productParameterListener;

    ProcessingLock processingLock;
    juce::dsp::Oversampling<float> oversampler { numWorkChannels };

    juce::AudioBuffer<float> workBuffer, dryBuffer;
    bool effectOn = true;
    Ramp inputGain { 1.0 }, outputGain { 1.0 };
    LoudnessMeter inputLoudnessMeter, outputLoudnessMeter;

    std::vector<juce::dsp::LinkwitzRileyFilter<float>> dryAllpasses;
    DryWetMixer dryWetMixer;

    /** Fed while the effect runs too, so that the host can switch to bypass without a gap. A rebuild leaves it alone
        and only publishes the latency, so that bypassing needs no lock.
    */
    WholeSampleDelay bypassDelay;
    std::atomic<int> totalLatencySamples { 0 }, pendingLatencyReports { 0 };

    std::atomic<bool> resetRequested { false };

    /** What has come between the chain's last block and its next. */
    Interruption interruption;

    /** For how much longer the delayed input stands in for a chain that has started over after bypass. */
    size_t handoverSamplesLeft = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantrelEffectProcessor)
};
