/*
 * Measures level by filtering each sample, squaring it and adding the squares to a set of
 * overlapping windows. processBlock() cuts the block into runs that end at window edges; for each
 * run, measure() filters, sums and smooths, and then advanceWindows() books the sum and closes the
 * windows that are full. A closed window sets the level that the smoothing filter glides towards.
 * Both length setters go through reset(), so a new length starts the measurement over.
 */
#include "engine/LoudnessMeter.h"
#include "engine/BlockHelpers.h"

namespace
{
constexpr double highPassHz = 37.5, highPassQ = 0.5;
constexpr double shelfHz = 1500.0, shelfQ = 0.707, shelfDecibels = 4.0;
constexpr double smoothingCyclesPerWindow = 2.0;
constexpr float silentPeak = 1.0e-12f;
} // namespace

void LoudnessMeter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    KWeighting filters;
    filters.highPass.coefficients = BiquadCoefficients::makeHighPass (sampleRate, highPassHz, highPassQ);
    filters.shelf.coefficients =
        BiquadCoefficients::makeHighShelf (sampleRate, shelfHz, shelfQ, juce::Decibels::decibelsToGain (shelfDecibels));

    weighting.assign (spec.numChannels, filters);
    smoothingFilter.prepare ({ sampleRate, spec.maximumBlockSize, 1 });
    reset();
}

void LoudnessMeter::reset() noexcept
{
    // The length setters may come before prepare(). They then only store the length, which the
    // reset() in prepare() takes up.
    if (sampleRate < 0.0)
        return;

    auto hopSamples = juce::roundToInt (sampleRate * hopSeconds);
    windowSamples = juce::roundToInt (sampleRate * windowSeconds);
    numWindows = (size_t) std::ceil (windowSeconds / hopSeconds);

    // The array bounds the number of windows, so a finer hop is stretched to spread them evenly.
    // At 48 kHz, 0.8 s with a hop of 0.01 s asks for 80 windows; it gets 50, which start 768
    // samples apart instead of 480.
    if (numWindows > maximumWindows)
    {
        numWindows = maximumWindows;
        hopSamples = windowSamples / (int) maximumWindows;
    }

    for (size_t i = 0; i < numWindows; ++i)
        windows[i] = { .counter = -hopSamples * (int) i, .sumOfSquares = 0.0 };

    for (auto& filters : weighting)
    {
        filters.highPass.reset();
        filters.shelf.reset();
    }

    smoothingFilter.setCutoffFrequency (smoothingCyclesPerWindow / windowSeconds);
    firstWindowPending = true;

    // Otherwise the old level and the smoothing filter's state carry over, and the reading glides
    // on from there.
    if (waitForFullWindow)
        level = loudness = 0.0f;
}

void LoudnessMeter::setWindowLength (double seconds) noexcept
{
    windowSeconds = seconds;
    reset();
}

void LoudnessMeter::setHopLength (double seconds) noexcept
{
    hopSeconds = seconds;
    reset();
}

void LoudnessMeter::processBlock (const juce::dsp::AudioBlock<float>& block) noexcept
{
    if (skipSilentBlocks && peakOf (block) <= silentPeak)
        return;

    // Between two window edges every open window takes in the same samples, so one sum serves them all.
    for (size_t start = 0; start < block.getNumSamples();)
    {
        const auto length = std::min (block.getNumSamples() - start, samplesUntilNextWindowEdge());
        advanceWindows ((int) length, measure (block.getSubBlock (start, length)));
        start += length;
    }

    for (auto& filters : weighting)
    {
        filters.highPass.snapToZero();
        filters.shelf.snapToZero();
    }
}

size_t LoudnessMeter::samplesUntilNextWindowEdge() noexcept
{
    auto nearest = windowSamples;

    // A waiting window's edge is its start, a running one's its end. With windows of 19200
    // samples, counters of -480 and 18900 are 480 and 300 samples from their edges, so the run is
    // at most 300 long.
    for (const auto& window : activeWindows())
        nearest = std::min (nearest, window.counter < 0 ? -window.counter : windowSamples - window.counter);

    return (size_t) nearest;
}

double LoudnessMeter::measure (const juce::dsp::AudioBlock<float>& run) noexcept
{
    const auto reportRunningMean = firstWindowPending && ! waitForFullWindow;
    const auto& first = windows.front();
    auto sumOfSquares = 0.0;

    for (int i = 0; i < (int) run.getNumSamples(); ++i)
    {
        for (size_t channel = 0; channel < run.getNumChannels(); ++channel)
        {
            auto& [highPass, shelf] = weighting[channel];
            sumOfSquares +=
                juce::square (shelf.processSample (highPass.processSample (run.getSample ((int) channel, i))));
        }

        // The first window starts at 0 and gets this run's sum only afterwards, so the sum so far
        // is added here and the divisor counts the current sample.
        if (reportRunningMean)
            level = std::sqrt ((first.sumOfSquares + sumOfSquares) / (first.counter + i + 1));

        loudness = (float) smoothingFilter.processSample (0, level);
    }

    return sumOfSquares;
}

void LoudnessMeter::advanceWindows (int numSamples, double sumOfSquares) noexcept
{
    for (auto& window : activeWindows())
    {
        // Tested before the counter moves: a window at -480 that meets a run of 480 arrives at 0
        // and takes in the next run, not this one.
        if (window.counter >= 0)
            window.sumOfSquares += sumOfSquares;

        window.counter += numSamples;

        if (window.counter >= windowSamples)
            complete (window);
    }
}

void LoudnessMeter::complete (Window& window) noexcept
{
    level = std::sqrt (window.sumOfSquares / windowSamples);
    window = {};

    // Two meters that skip silence finish their first windows at different times. If each then glided up from zero,
    // their ratio would be far off for a while.
    if (firstWindowPending && waitForFullWindow)
    {
        smoothingFilter.reset (level);
        loudness = (float) level;
    }

    firstWindowPending = false;
}
