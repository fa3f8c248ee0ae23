/*
 * Runs the effect's signal chain, in place, on one stereo block. processAudioBlock() passes the
 * block through clarity, clipping, compression, saturation, output EQ, width and limiting, with a
 * detour into mid/side in some compressor modes, and then feeds the scope and the gain reduction
 * meters. The stages must have been prepared and reset first, which forEachStage() does for the
 * whole list. Settings come from the update functions in ParameterMapping.cpp; requests from
 * elsewhere arrive as flags that are consumed at the start of a block.
 */
#include "engine/PluginProcessor.h"
#include "engine/BlockHelpers.h"
#include "engine/VectorMath.h"

namespace
{
constexpr float lowCrossoverHz = 150.0f;
constexpr float highCrossoverHz = 2500.0f;

// The broadband saturator bends towards this level instead of full scale, which leaves work for the bands after it.
constexpr float broadbandCeiling = 1.5f;

// In mid/side the mid is lowered and the side is not, so the side is compressed and saturated sooner.
constexpr float midEncodingGain = 0.75f;

struct LoudnessWindow
{
    double windowSeconds, hopSeconds;
};

// setLoudnessWindow() selects by position in this table.
constexpr std::array loudnessWindows { LoudnessWindow { .windowSeconds = 0.4, .hopSeconds = 0.01 },
                                       LoudnessWindow { .windowSeconds = 0.8, .hopSeconds = 0.01 },
                                       LoudnessWindow { .windowSeconds = 1.6, .hopSeconds = 0.05 },
                                       LoudnessWindow { .windowSeconds = 3.0, .hopSeconds = 0.1 },
                                       LoudnessWindow { .windowSeconds = 6.0, .hopSeconds = 0.2 } };

void encodeMidSide (const juce::dsp::AudioBlock<float>& block)
{
    for (auto [left, right] : StereoFrames (block))
    {
        // left and right refer to the samples themselves, so both results must be ready before
        // either is written. A frame of 0.8 and 0.4 becomes a mid of 0.9 and a side of 0.4.
        const auto mid = (left + right) * midEncodingGain, side = left - right;
        left = mid;
        right = side;
    }
}

void decodeMidSide (const juce::dsp::AudioBlock<float>& block)
{
    for (auto [left, right] : StereoFrames (block))
    {
        // Exactly reverses the encoding: 0.9 and 0.4 give 1.2 and 0.4, and so 0.8 and 0.4 again.
        const auto mid = left / midEncodingGain, side = right;
        left = (mid + side) * 0.5f;
        right = (mid - side) * 0.5f;
    }
}

/** Runs through a copy of the ramp, so that a later multiplication by it meets the same gains. */
void divideBy (const juce::dsp::AudioBlock<float>& block, Ramp gain)
{
    // A ramp at rest has one value for the whole block, which saves a division per frame.
    if (! gain.isSmoothing())
    {
        block.multiplyBy ((float) (1.0 / gain.getTargetValue()));
        return;
    }

    for (auto [left, right] : StereoFrames (block))
    {
        const auto reciprocal = (float) (1.0 / gain.getNextValue());
        left *= reciprocal;
        right *= reciprocal;
    }
}
} // namespace

VtxAudioProcessor::VtxAudioProcessor()
{
    setOversamplingCode (1);

    addEqualiserBands();

    lowCrossover.setCutoffFrequency (lowCrossoverHz);
    highCrossover.setCutoffFrequency (highCrossoverHz);

    // One for each crossover whose bands the chain splits and sums again: two in splitBands() and
    // one in the width stage.
    for (const auto frequency : { lowCrossoverHz, highCrossoverHz, MidSideBalance::crossoverFrequency })
        addAllpassFilter (frequency);

    // The output meter runs on through silence, so its reading falls when the sound stops, and it
    // shows a value before its first window is full.
    finalLoudnessMeter.skipSilentBlocks = false;
    finalLoudnessMeter.waitForFullWindow = false;
}

void VtxAudioProcessor::addEqualiserBands()
{
    using Band = StereoEQ::FilterParameters;
    const Band rumbleFilter { .type = Band::highPass, .frequency = 25.0, .q = 0.707 };

    // Bands are addressed by index when their gains change, so their order here has to agree with
    // the band constants used in ParameterMapping.cpp. The rumble filter comes first and its gain
    // is never set there.
    clarityEQ.addBand (rumbleFilter);
    clarityEQ.addBand ({ .type = Band::peak, .frequency = 770.0, .q = 0.6 });
    clarityEQ.addBand ({ .type = Band::peak, .frequency = 3400.0, .q = 0.1 });
    clarityEQ.addBand ({ .type = Band::highShelf, .frequency = 12000.0, .q = 0.5 });

    // Both EQs get the same bands, so what is raised before the saturators can be lowered at the
    // same frequencies after them.
    for (auto* equaliser : { &emphasisEQ, &deEmphasisEQ })
    {
        equaliser->addBand ({ .type = Band::peak, .frequency = 150.0, .q = 0.2 });
        equaliser->addBand ({ .type = Band::peak, .frequency = 8000.0, .q = 0.2 });
    }

    outputEQ.addBand (rumbleFilter);
    outputEQ.addBand ({ .type = Band::peak, .frequency = 400.0, .q = 1.0 });
}

void VtxAudioProcessor::setLoudnessWindow (int index) noexcept
{
    // The index is stored before the flag is raised, so the audio thread finds the new index once
    // it sees the flag. Choosing the same window again does not restart the meter.
    if (loudnessWindowIndex.exchange (index) != index)
        loudnessWindowChanged = true;
}

// Calls the function on each stage in turn. The stages differ in type, so they are unpacked from a
// parameter pack instead of kept in an array. A stage left out of this list would be neither
// prepared nor reset.
template <typename Function>
void VtxAudioProcessor::forEachStage (Function function)
{
    const auto visit = [&function] (auto&... stages) { (function (stages), ...); };

    visit (clarityLowPass, clarityEQ, inputClipper, compressor);
    visit (emphasisEQ, preSaturationLowPass, broadbandSaturator, lowCrossover, highCrossover, highBandSaturator);
    visit (deEmphasisEQ, postSaturationLowPass, outputEQ, widthStage, limiter);
}

void VtxAudioProcessor::prepareProcessors (const juce::dsp::ProcessSpec& spec)
{
    forEachStage ([&spec] (auto& stage) { stage.prepare (spec); });

    for (auto* buffer : { &lowBandBuffer, &midBandBuffer, &gainReductionBuffer })
        buffer->setSize ((int) spec.numChannels, (int) spec.maximumBlockSize);

    // Read once the limiter has been prepared. The gain reduction reading is then delayed by the
    // same number of samples as the audio.
    chainLatencySamples = limiter.lookaheadSamples;
    gainReductionDelay.prepare (spec, chainLatencySamples, 1.0f);

    // This meter measures the final output in postProcessOutput(), so it takes the base spec and
    // not the one that the chain runs at.
    finalLoudnessMeter.prepare (baseSpec);
}

void VtxAudioProcessor::resetProcessors (Envelopes envelopes)
{
    // Has to be read before the stages are reset, which clears it.
    const auto envelope = compressor.getEnvelope();
    forEachStage ([] (auto& stage) { stage.reset(); });

    // With an empty envelope the make-up gain meets no reduction, and the effect starts out too loud.
    if (envelopes == Envelopes::keep)
        compressor.setEnvelope (envelope);

    gainReductionDelay.reset();
    finalLoudnessMeter.reset();

    // Sets the ramps' length at the oversampled rate and ends any that are still moving at their
    // targets.
    for (auto* gain : { &clipperOutputGain, &compressorInputGain, &saturationInputGain, &highBandGain,
                        &saturationOutputGain, &limiterInputGain })
        gain->reset (oversampledSpec.sampleRate, rampLengthSeconds);
}

void VtxAudioProcessor::processAudioBlock (const Block& block)
{
    serveMeterRequests();

    applyClarity (block);
    clip (block);

    // The same flag governs encoding and decoding, so it must not change in between, or the block
    // would go on as mid and side.
    if (midSideEnabled)
        encodeMidSide (block);

    compress (block);
    driveSaturators (block);
    saturateBroadband (block);
    saturateBands (block);
    recoverFromSaturators (block);

    if (midSideEnabled)
        decodeMidSide (block);

    outputEQ.process (block);
    widthStage.process (block);
    limit (block);

    feedScope (block);
    publishGainReduction (block.getNumSamples());
}

void VtxAudioProcessor::postProcessOutput (const Block& block)
{
    finalLoudnessMeter.processBlock (block);
    finalLoudness = finalLoudnessMeter.loudness;
    finalPeakLeft = peakOf (block, 0);
    finalPeakRight = peakOf (block, 1);
}

void VtxAudioProcessor::serveMeterRequests()
{
    // Taking the flag and clearing it is one step, so a request that arrives meanwhile is kept for
    // the next block. A gain of 1 means no reduction.
    if (gainReductionResetRequested.exchange (false))
        heldCompressorGain = heldLimiterGain = { 1.0f, 1.0f };

    if (! loudnessWindowChanged.exchange (false))
        return;

    // A negative index turns into a huge unsigned one, so this single test rejects it too, and the
    // meter keeps its lengths.
    if (const auto index = (size_t) getLoudnessWindow(); index < loudnessWindows.size())
    {
        finalLoudnessMeter.setWindowLength (loudnessWindows[index].windowSeconds);
        finalLoudnessMeter.setHopLength (loudnessWindows[index].hopSeconds);
    }
}

void VtxAudioProcessor::applyClarity (const Block& block)
{
    filterStereo (clarityLowPass, block);
    clarityEQ.process (block);
}

void VtxAudioProcessor::clip (const Block& block)
{
    // Were the gain in front a ramp of its own, the two would not cancel on the way, and the level would swell.
    divideBy (block, clipperOutputGain);
    inputClipper.process (block);
    block.multiplyBy (clipperOutputGain);
}

void VtxAudioProcessor::compress (const Block& block)
{
    block.multiplyBy (compressorInputGain);
    compressor.process (block);
}

void VtxAudioProcessor::driveSaturators (const Block& block)
{
    // The emphasis comes before the drive, so it decides which frequencies are pushed hardest into
    // the saturators.
    emphasisEQ.process (block);
    block.multiplyBy (saturationInputGain);
    filterStereo (preSaturationLowPass, block);
}

void VtxAudioProcessor::saturateBroadband (const Block& block)
{
    // The two factors cancel, so only the point where the curve bends moves: a sample at 1.5
    // reaches the saturator at 1.0.
    block.multiplyBy (1.0f / broadbandCeiling);
    broadbandSaturator.process (block);
    block.multiplyBy (broadbandCeiling);
}

void VtxAudioProcessor::saturateBands (const Block& block)
{
    // The band buffers were sized for the largest block in prepareProcessors(). They need no
    // clearing, because splitBands() overwrites every sample that is used.
    const auto low = firstSamplesOf (lowBandBuffer, block.getNumSamples());
    const auto mid = firstSamplesOf (midBandBuffer, block.getNumSamples());
    splitBands (block, low, mid);

    // Only the high band has harmonics that reach far enough to need anti-aliasing.
    highBandSaturator.process (block);
    block.multiplyBy (highBandGain);

    for (const auto& band : { low, mid })
    {
        forEachChannel (band, VectorMath::tanh);

        // Dirty gives the low and mid bands a second curve on top of the first; the high band goes
        // without.
        if (dirtyEnabled)
            forEachChannel (band, VectorMath::tanhOfNegatives);

        // The block already holds the high band, so adding the other two completes the sum.
        block.add (band);
    }
}

/** The high band stays in the block. */
void VtxAudioProcessor::splitBands (const Block& block, const Block& low, const Block& mid)
{
    // sample is the input and, in the end, the high band. The first crossover has to read it
    // before the second one writes to it; what lies above the low crossover passes between them in
    // aboveLow.
    const auto split = [&] (int channel, size_t i)
    {
        auto& sample = channelOf (block, (size_t) channel)[i];
        float aboveLow;
        lowCrossover.processSample (channel, sample, channelOf (low, (size_t) channel)[i], aboveLow);
        highCrossover.processSample (channel, aboveLow, channelOf (mid, (size_t) channel)[i], sample);
    };

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        split (0, i);
        split (1, i);
    }

    lowCrossover.snapToZero();
    highCrossover.snapToZero();
}

void VtxAudioProcessor::recoverFromSaturators (const Block& block)
{
    // Offsets the drive from driveSaturators(); updateBoost() derives the two gains together.
    block.multiplyBy (saturationOutputGain);
    deEmphasisEQ.process (block);
    filterStereo (postSaturationLowPass, block);
}

void VtxAudioProcessor::limit (const Block& block)
{
    block.multiplyBy (limiterInputGain);
    limiter.process (block);
}

void VtxAudioProcessor::feedScope (const Block& block)
{
    // The editor may be between its two reads. Dropping more from one channel than from the other would unpair them.
    const auto numSamples =
        std::min ({ (int) block.getNumSamples(), scopeFifoLeft.getFreeSpace(), scopeFifoRight.getFreeSpace() });

    // Both get the same count: with 512 samples to write and room for 400 and 300, each takes 300
    // and the rest are dropped.
    scopeFifoLeft.write (block.getChannelPointer (0), numSamples);
    scopeFifoRight.write (block.getChannelPointer (1), numSamples);
}

void VtxAudioProcessor::publishGainReduction (size_t numSamples)
{
    // The compressor's work is heard a look-ahead later, and so it is shown that much later.
    const auto compressorGains = firstSamplesOf (gainReductionBuffer, numSamples);

    // The compressor reports one minimum per block, so it is spread over the block's length to let
    // the delay shift it by single samples.
    for (size_t channel = 0; channel < numWorkChannels; ++channel)
        compressorGains.getSingleChannelBlock (channel).fill (compressor.minimumGain[channel]);

    gainReductionDelay.process (compressorGains);

    for (size_t channel = 0; channel < numWorkChannels; ++channel)
    {
        // After the delay a block can hold readings from more than one block. With 512 samples and
        // a look-ahead of 96, the first 96 come from the block before, so the smallest is sought.
        // The held value only falls until a reset is requested.
        heldCompressorGain[channel] =
            std::min (heldCompressorGain[channel], smallestGain (channelOf (compressorGains, channel)));
        heldLimiterGain[channel] = std::min (heldLimiterGain[channel], limiter.minimumGains[channel]);
        compressorGainReduction[channel] = heldCompressorGain[channel];
        limiterGainReduction[channel] = heldLimiterGain[channel];
    }
}
