/*
 * Runs what surrounds an effect's chain: gains, oversampling, the dry path, latency, bypass and
 * metering. A host block is cut into slices, and each passes through input gain, upsampling, the
 * product's chain, the dry/wet mix and downsampling before it overwrites the host's samples. The
 * input also feeds a delay of equal latency, which is the output in bypass and stands in while the
 * chain restarts. processBlock() only tries for processingLock, which a rebuild holds;
 * processBlockBypassed() takes no lock and records itself in interruption for the next processed
 * block. Until prepareToPlay() has run, both output silence.
 */
#include "engine/PluginProcessorBase.h"
#include "engine/BlockHelpers.h"
#include "engine/ProductConstants.h"
#include "platform/Locations.h"

#include <mutex>

namespace
{
struct HalfBandDesign
{
    float transitionWidth, stopbandDecibels;
};

// Upsampling in the first stage has to separate audio that reaches right up to the host's Nyquist
// frequency from its image, hence the narrow transition and the deeper stopband. After it the
// audio fills only the lower half of the spectrum, so further stages can make do with a wider,
// cheaper transition.
constexpr HalfBandDesign firstStage { .transitionWidth = 0.05f, .stopbandDecibels = -90.0f };
constexpr HalfBandDesign furtherStages { .transitionWidth = 0.125f, .stopbandDecibels = -75.0f };

// More than any change of the oversampling choice adds to the latency.
constexpr int bypassHeadroomSamples = 128;

// Far beyond any real signal, yet small enough that nothing in the chain overflows.
constexpr float largestInputSample = 1.0e6f;

constexpr int settingsSaveDelayMs = 3000;

juce::PropertiesFile::Options settingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = product::productName;
    options.filenameSuffix = ".settings";
    options.folderName = platform::settingsFolderName (product::fileName);
    options.osxLibrarySubFolder = "Application Support";
    options.ignoreCaseOfKeyNames = true;
    options.millisecondsBeforeSaving = settingsSaveDelayMs;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}

/** One infinity or NaN would otherwise stay in the filters for good. */
float sanitise (float sample) noexcept
{
    // The finite check has to come first, since std::clamp would let a NaN through. Infinity
    // becomes 0, while 3.0e6 becomes 1.0e6.
    return std::isfinite (sample) ? std::clamp (sample, -largestInputSample, largestInputSample) : 0.0f;
}
} // namespace

VantrelEffectProcessor::VantrelEffectProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      valueTreeState (*this, nullptr, "Parameters", createParameterLayout()),
      settingsFile (settingsOptions())
{
    // The two groups of parameters raise separate flags, so moving a gain or the mix does not make
    // serveRequests() map the whole chain again.
    for (const auto* id : FrameworkParameters::parameterIds)
        valueTreeState.addParameterListener (id, &mainParameterListener);

    for (const auto* id : Parameters::parameterIds)
        valueTreeState.addParameterListener (id, &productParameterListener);

    loadPreset (Parameters::defaultPreset());
}

const juce::String VantrelEffectProcessor::getName() const
{
    return product::productName;
}

bool VantrelEffectProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
           && layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

// Crossover bands add up to an allpass response, not to the original signal. Without the same
// phase shift, the dry path would partly cancel against the wet one in the mix. The filter is
// prepared in prepareOutputStage(), so it has to be added before that runs.
void VantrelEffectProcessor::addAllpassFilter (float frequency)
{
    auto& filter = dryAllpasses.emplace_back();
    filter.setType (juce::dsp::LinkwitzRileyFilterType::allpass);
    filter.setCutoffFrequency (frequency);
}

int VantrelEffectProcessor::getOversamplingCode() const noexcept
{
    const juce::ScopedLock lock (stateLock);
    // Index 2 with linear phase gives 6. Index 0 gives 0 either way, as there is no filter whose
    // phase could matter.
    return oversamplingIndex + (oversamplingLinearPhase && oversamplingIndex > 0 ? linearPhaseCodeOffset : 0);
}

bool VantrelEffectProcessor::setOversamplingCode (int code) noexcept
{
    const juce::ScopedLock lock (stateLock);
    const auto previous = std::pair { oversamplingIndex, oversamplingLinearPhase };
    // Code 6 becomes index 2 with linear phase, and code 3 index 3 without. Negative codes count
    // as 0.
    oversamplingIndex = std::max (code, 0) % linearPhaseCodeOffset;
    oversamplingLinearPhase = code > linearPhaseCodeOffset;
    return previous != std::pair { oversamplingIndex, oversamplingLinearPhase };
}

void VantrelEffectProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    {
        const std::scoped_lock lock (processingLock);

        // A maximum of 0 means unprepared to isPrepared(), and as a slice length it would keep the
        // loop in processBlock() from advancing, so at least 1 is stored.
        baseSpec = { sampleRate, (juce::uint32) std::max (samplesPerBlock, 1), numWorkChannels };
        workBuffer.setSize (numWorkChannels, (int) baseSpec.maximumBlockSize);
        inputLoudnessMeter.prepare (baseSpec);
        inputGain.reset (sampleRate, rampLengthSeconds);

        rebuild();

        bypassDelay.prepare (baseSpec, totalLatencySamples + bypassHeadroomSamples);
        // The rebuild has just cleared the chain, so an earlier reset or bypass has nothing left
        // to ask for.
        resetRequested = false;
        interruption = {};
    }

    reportLatency();
}

void VantrelEffectProcessor::updateOversampler()
{
    // Unprepared, there is nothing to rebuild, and prepareToPlay() will pick up the stored choice.
    // The lock lasts until the end of this if statement, and blocks processed meanwhile are
    // silent.
    if (const std::scoped_lock lock (processingLock); isPrepared())
        rebuild();

    // A host may answer this with a call of prepareToPlay(), so the lock has to be free by now.
    reportLatency();
}

void VantrelEffectProcessor::reportLatency()
{
    // JUCE's record of the latency is for one thread at a time, and no lock may be held while it calls the host. So a
    // call that finds a report under way has that one go round again.
    if (pendingLatencyReports++ > 0)
        return;

    // If a second thread calls during the first report, the count goes from 1 to 2 and that thread
    // returns. The decrement here then leaves 1, so the loop reads the latency afresh and reports
    // again before it reaches 0.
    do
        setLatencySamples (totalLatencySamples);
    while (--pendingLatencyReports > 0);
}

void VantrelEffectProcessor::rebuild()
{
    buildOversampler();

    const auto factor = (int) oversampler.getOversamplingFactor();
    oversampledSpec = { baseSpec.sampleRate * factor, baseSpec.maximumBlockSize * (juce::uint32) factor,
                        numWorkChannels };

    // The order matters: prepareProcessors() sets chainLatencySamples, which the output stage
    // needs, and clearing needs everything prepared. With a chain latency of 96 samples at factor
    // 4 and 5 from the oversampler, the total is 24 + 5 = 29 host samples.
    prepareProcessors (oversampledSpec);
    prepareOutputStage();
    clearChain (Envelopes::clear);

    totalLatencySamples = chainLatencySamples / factor + juce::roundToInt (oversampler.getLatencyInSamples());
}

void VantrelEffectProcessor::buildOversampler()
{
    using Oversampling = juce::dsp::Oversampling<float>;

    // This takes stateLock while processingLock is held. Taking them the other way round elsewhere
    // could deadlock.
    const auto code = getOversamplingCode();
    const auto numStages = code % linearPhaseCodeOffset;
    const auto linearPhase = code > linearPhaseCodeOffset;

    oversampler.clearOversamplingStages();
    // A whole number of samples can be reported to the host and matched by bypassDelay; a fraction
    // could not.
    oversampler.setUsingIntegerLatency (true);

    if (numStages == 0)
        oversampler.addDummyOversamplingStage();

    for (int stage = 0; stage < numStages; ++stage)
    {
        const auto [width, stopband] = stage == 0 ? firstStage : furtherStages;
        // Linear phase changes the first stage alone: code 7 builds one FIR stage followed by two
        // IIR stages.
        const auto type = stage == 0 && linearPhase ? Oversampling::filterHalfBandFIREquiripple
                                                    : Oversampling::filterHalfBandPolyphaseIIR;
        oversampler.addOversamplingStage (type, width, stopband, width, stopband);
    }

    oversampler.initProcessing (baseSpec.maximumBlockSize);
}

void VantrelEffectProcessor::prepareOutputStage()
{
    dryBuffer.setSize (numWorkChannels, (int) oversampledSpec.maximumBlockSize);

    for (auto& allpass : dryAllpasses)
        allpass.prepare (oversampledSpec);

    // The oversampler's latency is left out here, because the dry path goes through the
    // oversampler as well.
    dryWetMixer.prepare (oversampledSpec, chainLatencySamples);
    outputGain.reset (oversampledSpec.sampleRate, rampLengthSeconds);
    outputLoudnessMeter.prepare (oversampledSpec);
}

void VantrelEffectProcessor::clearChain (Envelopes envelopes)
{
    // Clearing ends every ramp at its target, so with the parameters applied first, the very first sample is right.
    updateMainParameters();
    updateProcessors();

    finishRamp (inputGain);
    oversampler.reset();
    resetProcessors (envelopes);
    finishRamp (outputGain);

    for (auto& allpass : dryAllpasses)
        allpass.reset();

    dryWetMixer.reset();
    restartLoudnessMeasurement();
    handoverSamplesLeft = 0;
}

void VantrelEffectProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Waiting for a rebuild could stall the audio thread, so a block that finds the lock taken is
    // silenced instead.
    const std::unique_lock lock (processingLock, std::try_to_lock);

    if (! lock.owns_lock() || ! isPrepared() || buffer.getNumChannels() == 0)
    {
        buffer.clear();
        return;
    }

    const juce::ScopedNoDenormals noDenormals;
    serveRequests();

    // Hosts do send more than they announced.
    const Block hostBlock (buffer);
    // With 512 samples announced, a block of 1200 is processed as 512, 512 and 176.
    const size_t sliceLength = baseSpec.maximumBlockSize;

    for (size_t start = 0; start < hostBlock.getNumSamples(); start += sliceLength)
        processSlice (hostBlock.getSubBlock (start, std::min (sliceLength, hostBlock.getNumSamples() - start)));

    if (hostBlock.getNumSamples() == 0)
        inputPeakLeft = inputPeakRight = outputPeakLeft = outputPeakRight = 0.0f;
}

void VantrelEffectProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (! isPrepared())
    {
        buffer.clear();
        return;
    }

    // A rebuild may be running on another thread right now, so nothing here may touch the chain or
    // its buffers. The delay and interruption are used by the audio thread, and the latency is
    // atomic.
    serveResetRequest();
    delayByLatency (Block (buffer));

    if (buffer.getNumSamples() > 0)
        interruption.wasBypassed = true;
}

void VantrelEffectProcessor::delayByLatency (const Block& hostBlock)
{
    bypassDelay.setDelay (totalLatencySamples);
    bypassDelay.process (hostBlock);
}

void VantrelEffectProcessor::serveResetRequest()
{
    // A bypassed block does not hold the lock, so the chain has to wait for the next block that does.
    if (resetRequested.exchange (false))
    {
        bypassDelay.reset();
        interruption = { .wasReset = true, .wasBypassed = false };
    }
}

void VantrelEffectProcessor::resumeAfterInterruption()
{
    const auto [wasReset, wasBypassed] = std::exchange (interruption, {});

    // After a plain bypass the envelopes stay, so compression does not have to build up from
    // nothing.
    if (wasReset || wasBypassed)
        clearChain (wasReset ? Envelopes::clear : Envelopes::keep);

    // This has to follow clearChain(), which sets the count to 0. The cleared chain puts out
    // silence for as long as its latency, and the delayed input fills that gap.
    if (wasBypassed)
        handoverSamplesLeft = (size_t) totalLatencySamples;
}

void VantrelEffectProcessor::serveRequests()
{
    serveResetRequest();
    resumeAfterInterruption();

    // Each flag is lowered before the values are read, so a parameter that moves during the update
    // raises it again for the next block.
    if (mainParameterListener.changed.exchange (false))
        updateMainParameters();

    if (productParameterListener.changed.exchange (false))
        updateProcessors();

    padPositionX = appliedPadPosition.x;
    padPositionY = appliedPadPosition.y;

    if (loudnessResetRequested.exchange (false))
        restartLoudnessMeasurement();
}

bool VantrelEffectProcessor::isSwitchedOn() const noexcept
{
    return parameterValue (FrameworkParameters::mainOn) > 0.5f;
}

void VantrelEffectProcessor::updateMainParameters()
{
    if (const auto switchedOn = isSwitchedOn(); std::exchange (effectOn, switchedOn) != switchedOn)
        restartLoudnessMeasurement();

    // Switched off, the effect still runs its dry path, so that the timing and the phase stay as they are.
    const auto gainOf = [&] (const char* id)
    { return effectOn ? juce::Decibels::decibelsToGain (parameterValue (id)) : 1.0f; };

    // The mix parameter is a percentage: 25 becomes 0.25. Switched off, it is 0, so only the dry
    // path is heard.
    dryWetMixer.setWetMixProportion (effectOn ? parameterValue (FrameworkParameters::mix) / 100.0 : 0.0);
    inputGain.setTargetValue (gainOf (FrameworkParameters::mainIn));
    outputGain.setTargetValue (gainOf (FrameworkParameters::mainOut));
}

void VantrelEffectProcessor::restartLoudnessMeasurement()
{
    loudnessDifference = 0.0f;
    inputLoudnessMeter.reset();
    outputLoudnessMeter.reset();
}

void VantrelEffectProcessor::processSlice (const Block& hostBlock)
{
    auto block = firstSamplesOf (workBuffer, hostBlock.getNumSamples());

    // The input has to be copied out first, since the delay then overwrites the host block in
    // place. From there until writeOutput(), hostBlock holds the delayed input that
    // handOverFromBypass() reads.
    readInput (hostBlock, block);
    delayByLatency (hostBlock);
    applyInputStage (block);

    const auto oversampled = oversampler.processSamplesUp (block);
    // The dry copy is taken before the chain overwrites the oversampled block.
    const auto dry = branchOffDryPath (oversampled);
    processAudioBlock (oversampled);
    applyOutputStage (oversampled);
    dryWetMixer.mix (dry, oversampled);
    oversampler.processSamplesDown (block);
    handOverFromBypass (hostBlock, block);

    postProcessOutput (block);
    publishLoudnessDifference();
    writeOutput (block, hostBlock);
}

void VantrelEffectProcessor::readInput (const Block& hostBlock, const Block& block)
{
    for (size_t channel = 0; channel < numWorkChannels; ++channel)
    {
        // A mono input feeds both work channels from its channel 0. Only as many samples as the
        // source holds are written, which lets the handover replace just the start of a block.
        const auto source = channelOf (hostBlock, std::min (channel, hostBlock.getNumChannels() - 1));
        std::transform (source.begin(), source.end(), block.getChannelPointer (channel), sanitise);
    }
}

void VantrelEffectProcessor::applyInputStage (const Block& block)
{
    block.multiplyBy (inputGain);
    inputPeakLeft = peakOf (block, 0);
    inputPeakRight = peakOf (block, 1);
    inputLoudnessMeter.processBlock (block);
}

VantrelEffectProcessor::Block VantrelEffectProcessor::branchOffDryPath (const Block& oversampled)
{
    const auto dry = firstSamplesOf (dryBuffer, oversampled.getNumSamples()).copyFrom (oversampled);

    // In one loop the filters overlap their waits, which a pass for each would not.
    for (auto [left, right] : StereoFrames (dry))
    {
        for (auto& allpass : dryAllpasses)
        {
            left = allpass.processSample (0, left);
            right = allpass.processSample (1, right);
        }
    }

    // Processing sample by sample skips the filters' own flushing of tiny state values, so it is
    // done once per block.
    for (auto& allpass : dryAllpasses)
        allpass.snapToZero();

    return dry;
}

void VantrelEffectProcessor::applyOutputStage (const Block& oversampled)
{
    // The gain, the meter and the peaks come before the mix, so they concern the wet signal alone.
    oversampled.multiplyBy (outputGain);
    outputLoudnessMeter.processBlock (oversampled);
    outputPeakLeft = peakOf (oversampled, 0);
    outputPeakRight = peakOf (oversampled, 1);
}

void VantrelEffectProcessor::handOverFromBypass (const Block& delayedInput, const Block& block)
{
    if (handoverSamplesLeft == 0)
        return;

    // With a latency of 100 and blocks of 64, the first block is replaced entirely and the second
    // for 36 samples.
    const auto numSamples = std::min (handoverSamplesLeft, block.getNumSamples());
    readInput (delayedInput.getSubBlock (0, numSamples), block);
    handoverSamplesLeft -= numSamples;
}

void VantrelEffectProcessor::publishLoudnessDifference()
{
    const auto bothMeasured = inputLoudnessMeter.hasCompletedWindow() && outputLoudnessMeter.hasCompletedWindow();

    // Switched off, the output is the input, whatever the chain that the meters listen to makes of it.
    if (effectOn && bothMeasured && inputLoudnessMeter.loudness > 0.0f)
        loudnessDifference =
            juce::Decibels::gainToDecibels (outputLoudnessMeter.loudness / inputLoudnessMeter.loudness);
}

void VantrelEffectProcessor::writeOutput (const Block& block, const Block& hostBlock)
{
    // Mono gets the average, so 0.8 and 0.4 give 0.6. With more than two channels, those beyond
    // the stereo pair stay silent.
    if (hostBlock.getNumChannels() == 1)
        hostBlock.replaceWithSumOf (block.getSingleChannelBlock (0), block.getSingleChannelBlock (1)).multiplyBy (0.5f);
    else
        hostBlock.clear().copyFrom (block);
}
