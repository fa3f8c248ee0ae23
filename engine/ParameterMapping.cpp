/*
 * Translates the parameters into settings for the processing stages. updateProcessors() reads the
 * values, scales percentages to shares, and hands them to one update function per group of stages,
 * which works out gains, cutoffs and times from the constant tables at the top. Gains that ramp
 * get a new target here; the audio code in PluginProcessor.cpp applies them. The compressor mode
 * also decides whether the chain runs in mid/side, and Dirty selects the table that Boost works
 * from.
 */
#include "engine/PluginProcessor.h"
#include "engine/ProductConstants.h"

namespace
{
struct CompressorMode
{
    bool midSide;
    BruxenCompressor::Type type;
    float sidechainHighPassHz, sidechainLowPassHz;
    float attackMs, releaseMs;
    float stereoLink, ratio, amount;

    /** How far the threshold falls and the make-up rises between no and full compression. */
    float thresholdRangeDecibels, makeupRangeDecibels;
};

// The threshold runs from -6 dB without compression to -30 dB at full compression.
constexpr CompressorMode gentle { .midSide = false,
                                  .type = BruxenCompressor::logDomain,
                                  .sidechainHighPassHz = 100.0f,
                                  .sidechainLowPassHz = 5000.0f,
                                  .attackMs = 45.0f,
                                  .releaseMs = 750.0f,
                                  .stereoLink = 0.85f,
                                  .ratio = 3.0f,
                                  .amount = 0.8f,
                                  .thresholdRangeDecibels = 24.0f,
                                  .makeupRangeDecibels = 18.0f };

// With midSide set, the compressor's two channels are mid and side, so the stereo link ties those
// together rather than left and right.
constexpr CompressorMode wide { .midSide = true,
                                .type = BruxenCompressor::softKnee,
                                .sidechainHighPassHz = 150.0f,
                                .sidechainLowPassHz = 12000.0f,
                                .attackMs = 30.0f,
                                .releaseMs = 150.0f,
                                .stereoLink = 0.67f,
                                .ratio = 4.0f,
                                .amount = 0.75f,
                                .thresholdRangeDecibels = 18.0f,
                                .makeupRangeDecibels = 18.0f };

// Full linking gives both channels the same gain, and half of the gain change is applied, make-up
// included.
constexpr CompressorMode punchy { .midSide = false,
                                  .type = BruxenCompressor::hardKnee,
                                  .sidechainHighPassHz = 50.0f,
                                  .sidechainLowPassHz = 17500.0f,
                                  .attackMs = 30.0f,
                                  .releaseMs = 75.0f,
                                  .stereoLink = 1.0f,
                                  .ratio = 8.0f,
                                  .amount = 0.5f,
                                  .thresholdRangeDecibels = 18.0f,
                                  .makeupRangeDecibels = 24.0f };

// Indexed by the value of the mode parameter, so the order must match the choices in
// createParameterLayout().
constexpr std::array compressorModes { gentle, wide, punchy };
constexpr float highestThresholdDecibels = -6.0f;

/** What one decibel of Boost does along the chain. */
struct BoostCharacter
{
    float compressorDecibels, driveDecibels, limiterDecibels, highBandDecibels;
    float cutoffFallHz;
    float mudGainFall;
};

// Each decibel of Boost adds about 1.5 dB of gain in all, split between the compressor, the
// saturators and the limiter. The high band stays as it is.
constexpr BoostCharacter cleanBoost { .compressorDecibels = 0.333f,
                                      .driveDecibels = 0.5f,
                                      .limiterDecibels = 0.667f,
                                      .highBandDecibels = 0.0f,
                                      .cutoffFallHz = 150.0f,
                                      .mudGainFall = 1.0f / 144.0f };

// Here each decibel adds 2.5 dB in all, 1.5 of them in front of the saturators, and the filters
// close twice as fast as in cleanBoost.
constexpr BoostCharacter dirtyBoost { .compressorDecibels = 0.5f,
                                      .driveDecibels = 1.5f,
                                      .limiterDecibels = 0.5f,
                                      .highBandDecibels = -0.15f,
                                      .cutoffFallHz = 300.0f,
                                      .mudGainFall = 1.0f / 72.0f };

constexpr float highestSaturationCutoffHz = 19500.0f;
// A linear factor, not decibels, as is mudGainFall, which is taken from it.
constexpr float highestMudGain = 0.9f;

// A signal at this level leaves the saturators as loud as it went in, whatever the drive.
constexpr float saturationReferenceLevel = 0.25f;

/** Decibels per unit of emphasis, before and after the saturators. */
struct EmphasisTilt
{
    float lowBefore, highBefore, lowAfter, highAfter;
};

// This tilt is used with a negative emphasis, which flips each sign. At -1 the lows get +4.5 dB
// before the saturators and -1 dB after them, the highs -3 dB and +3 dB.
constexpr EmphasisTilt towardsLows { .lowBefore = -4.5f, .highBefore = 3.0f, .lowAfter = 1.0f, .highAfter = -3.0f };
// At +1 the lows get -4.5 dB and then +6 dB, the highs +6 dB and then -3 dB. The EQs alone thus
// leave the lows 1.5 dB and the highs 3 dB up.
constexpr EmphasisTilt towardsHighs { .lowBefore = -4.5f, .highBefore = 6.0f, .lowAfter = 6.0f, .highAfter = -3.0f };
constexpr float fullEmphasis = 1.25f;

constexpr double highestClarityCutoffHz = 18000.0, clarityCutoffRangeHz = 3000.0;
constexpr double fullClarityMudDecibels = -6.25, fullClarityPresenceDecibels = 2.5, fullClarityAirDecibels = -6.875;

// The lows turn mono sooner than the highs, and widen less.
constexpr float lowNarrowingExponent = 0.33f;
constexpr float lowWideningShare = 0.33f, highWideningShare = 0.67f;

// A template, so that the clarity settings are converted in double precision and rounded to float
// only at the end. JUCE turns -100 dB and anything below into a gain of 0.
template <typename Decibels>
float toGain (Decibels decibels)
{
    return (float) juce::Decibels::decibelsToGain (decibels);
}
} // namespace

void VtxAudioProcessor::updateProcessors()
{
    const auto proportion = [this] (const char* id) { return parameterValue (id) * 0.01f; };

    const auto compressionAmount = proportion (Parameters::comp);
    const auto boostDecibels = parameterValue (Parameters::boost);
    // Must be set before updateBoost(), which chooses its table by it.
    dirtyEnabled = parameterValue (Parameters::dirty) > 0.5f;

    updateWidth (proportion (Parameters::width));
    updateClipping (parameterValue (Parameters::clip));
    // The parameter's value arrives as a float, so it is rounded to the nearest index rather than
    // cut off.
    updateCompressor ((size_t) juce::roundToInt (parameterValue (Parameters::mode)), compressionAmount);
    updateClarity (proportion (Parameters::tone));
    updateEmphasis (proportion (Parameters::emph) * fullEmphasis);
    updateBoost (boostDecibels);

    // Both coordinates are shares from 0 to 1.
    appliedPadPosition = { compressionAmount, boostDecibels / Parameters::maximumBoostDecibels };
}

void VtxAudioProcessor::updateWidth (float width)
{
    if (width < 0.0f)
    {
        // The power of a negative base with a fractional exponent is not a number, so the sign is
        // removed first and put back afterwards. A width of -0.5 gives about -0.8 for the lows and
        // -0.5 for the highs.
        widthStage.setLowWidth (-std::pow (-width, lowNarrowingExponent));
        widthStage.setHighWidth (width);
        limiter.setStereoLink (1.0f);
    }
    else
    {
        widthStage.setLowWidth (lowWideningShare * width);
        widthStage.setHighWidth (highWideningShare * width);
        // The limiter's channels come apart as the width grows: at 0.5 the link is 0.75, and at
        // full width it is 0. It meets the value of the narrowing branch at width 0, so crossing
        // the centre makes no jump.
        limiter.setStereoLink (1.0f - width * width);
    }
}

void VtxAudioProcessor::updateClipping (float decibels)
{
    // clip() divides by this gain before the clipper and multiplies by it afterwards. At -6 dB the
    // gain is about 0.5, so a peak of 0.5 reaches the clipper at about full scale.
    clipperOutputGain.setTargetValue (toGain (decibels));
}

void VtxAudioProcessor::updateCompressor (size_t modeIndex, float compressionAmount)
{
    // An index past the end falls back to the last mode.
    const auto& mode = compressorModes[std::min (modeIndex, compressorModes.size() - 1)];

    midSideEnabled = mode.midSide;
    compressor.setType (mode.type);
    compressor.setSidechainHighPass (mode.sidechainHighPassHz);
    compressor.setSidechainLowPass (mode.sidechainLowPassHz);
    compressor.setAttack (mode.attackMs);
    compressor.setRelease (mode.releaseMs);
    compressor.setStereoLink (mode.stereoLink);
    compressor.setRatio (mode.ratio);
    compressor.setAmount (mode.amount);
    // More compression lowers the threshold: the gentle mode at half compression gives -6 - 24 *
    // 0.5 = -18 dB.
    compressor.setThreshold (highestThresholdDecibels - mode.thresholdRangeDecibels * compressionAmount);

    // The compressor reads this factor as decibels. The curve that results is part of the sound: it starts at 1 dB and
    // rises slowly at first.
    compressor.setMakeupGain (toGain (mode.makeupRangeDecibels * compressionAmount));
}

// At 0 the three bands have a gain of 1, but the low-pass still works, at 18 kHz. At 1 it has come
// down to 15 kHz.
void VtxAudioProcessor::updateClarity (double clarity)
{
    clarityLowPass.setCutoffFrequency ((float) (highestClarityCutoffHz - clarityCutoffRangeHz * clarity));
    clarityEQ.setBandGain (clarityMudBand, toGain (fullClarityMudDecibels * clarity));
    clarityEQ.setBandGain (clarityPresenceBand, toGain (fullClarityPresenceDecibels * clarity));
    clarityEQ.setBandGain (clarityAirBand, toGain (fullClarityAirDecibels * clarity));
}

void VtxAudioProcessor::updateEmphasis (float emphasis)
{
    // At 0 both tables give gains of 1, so the change of table is not heard as a jump.
    const auto& tilt = emphasis < 0.0f ? towardsLows : towardsHighs;

    emphasisEQ.setBandGain (emphasisLowBand, toGain (tilt.lowBefore * emphasis));
    emphasisEQ.setBandGain (emphasisHighBand, toGain (tilt.highBefore * emphasis));
    deEmphasisEQ.setBandGain (emphasisLowBand, toGain (tilt.lowAfter * emphasis));
    deEmphasisEQ.setBandGain (emphasisHighBand, toGain (tilt.highAfter * emphasis));
}

void VtxAudioProcessor::updateBoost (float decibels)
{
    const auto& character = dirtyEnabled ? dirtyBoost : cleanBoost;
    const auto drive = toGain (character.driveDecibels * decibels);
    const auto cutoffHz = highestSaturationCutoffHz - character.cutoffFallHz * decibels;

    compressorInputGain.setTargetValue (toGain (character.compressorDecibels * decibels));
    saturationInputGain.setTargetValue (drive);
    // Undoes the drive for a tanh curve at the reference level. With a drive of 4, an input of
    // 0.25 becomes tanh (1), about 0.76; the output gain is 0.25 / 0.76, about 0.33, which brings
    // it back to 0.25. Louder signals come out lower than they went in.
    saturationOutputGain.setTargetValue (saturationReferenceLevel / std::tanh (saturationReferenceLevel * drive));
    highBandGain.setTargetValue (toGain (character.highBandDecibels * decibels));
    limiterInputGain.setTargetValue (toGain (character.limiterDecibels * decibels));

    // Both filters share one cutoff, which falls as Boost rises: at 10 dB it is 18000 Hz clean and
    // 16500 Hz dirty.
    preSaturationLowPass.setCutoffFrequency (cutoffHz);
    postSaturationLowPass.setCutoffFrequency (cutoffHz);
    // At 12 dB the gain is 0.9 - 12 / 144, about 0.82, clean, and 0.9 - 12 / 72, about 0.73,
    // dirty.
    outputEQ.setBandGain (outputMudBand, highestMudGain - character.mudGainFall * decibels);
}
