#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A whole WAV file in memory. Reading and writing throw std::runtime_error on failure. */
struct WavFile
{
    /** A mono file fills both channels. */
    static WavFile readStereo (const juce::File& file);

    /** Writes 32-bit floats. */
    void write (const juce::File& file) const;

    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};
