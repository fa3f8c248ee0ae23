#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Hands samples from the audio thread, which writes, to the editor's timer, which reads. Neither ever waits. */
class ScopeFifo
{
public:
    /** The ring holds one sample less than this. */
    static constexpr int capacity = 1920;

    /** Samples that do not fit are dropped. */
    void write (const float* samples, int numSamples) noexcept;

    /** Takes what is ready, up to the given number of samples. */
    void read (float* destination, int numSamples) noexcept;

    int getNumReady() const noexcept { return fifo.getNumReady(); }
    int getFreeSpace() const noexcept { return fifo.getFreeSpace(); }

private:
    juce::AbstractFifo fifo { capacity };
    std::array<float, capacity> buffer {};
};
