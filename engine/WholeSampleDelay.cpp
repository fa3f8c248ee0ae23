/*
 * Delays a block in place by a whole number of samples, through a ring that feed() fills and
 * process() reads back. prepare() sizes the ring and sets the longest delay.
 */
#include "engine/WholeSampleDelay.h"

void WholeSampleDelay::prepare (const juce::dsp::ProcessSpec& spec, int maximumDelay, float initialValue)
{
    // Room for a full block beyond the longest delay keeps size - delay above zero, so each run in
    // process() makes progress.
    ring.setSize ((int) spec.numChannels, maximumDelay + (int) spec.maximumBlockSize);
    restingValue = initialValue;
    delay = longestDelay = (size_t) maximumDelay;
    reset();
}

void WholeSampleDelay::reset() noexcept
{
    juce::dsp::AudioBlock<float> (ring).fill (restingValue);
    writePosition = 0;
}

void WholeSampleDelay::setDelay (int numSamples) noexcept
{
    delay = std::min ((size_t) numSamples, longestDelay);
}

void WholeSampleDelay::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const juce::dsp::AudioBlock<float> line (ring);
    const auto size = line.getNumSamples();

    for (size_t start = 0; start < block.getNumSamples();)
    {
        // A run neither wraps as it is read nor overwrites what has yet to be read.
        const auto readPosition = (writePosition + size - delay) % size;
        // With size 7, delay 3 and writing at 0, a block of 4 reads 3 samples from position 4,
        // then 1 from position 0.
        const auto length = std::min ({ block.getNumSamples() - start, size - readPosition, size - delay });
        const auto run = block.getSubBlock (start, length);

        // Fed first, because the copy overwrites the input, and a delay of 0 reads back what was
        // just written.
        feed (run);
        run.copyFrom (line.getSubBlock (readPosition));
        start += length;
    }
}

void WholeSampleDelay::feed (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const juce::dsp::AudioBlock<float> line (ring);

    for (size_t start = 0; start < block.getNumSamples();)
    {
        const auto length = std::min (block.getNumSamples() - start, line.getNumSamples() - writePosition);

        line.getSubBlock (writePosition).copyFrom (block.getSubBlock (start, length));
        writePosition = (writePosition + length) % line.getNumSamples();
        start += length;
    }
}
