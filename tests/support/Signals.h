#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/** Stereo test signals, and measurements of them. */
using Audio = juce::AudioBuffer<float>;

Audio constant (float left, float right, int numSamples);
Audio sine (double frequency, float amplitude, double seconds, double sampleRate = 48000.0);

/** Drums, a bass line and a wide chord at 120 beats a minute, peaking near -3 dB. Always the same. */
Audio music (double seconds, double sampleRate = 48000.0);

Audio delayed (const Audio& audio, int numSamples);
Audio scaled (Audio audio, float gain);
Audio excerpt (const Audio& audio, int start, int numSamples);
Audio secondHalf (const Audio& audio);

std::span<const float> samplesOf (const Audio& audio, int channel);
bool identical (const Audio& a, const Audio& b);
bool isFinite (const Audio& audio);
float peak (const Audio& audio);
double rmsDecibels (const Audio& audio);

/** The RMS of the difference, relative to the RMS of what was expected. */
double errorDecibels (const Audio& actual, const Audio& expected);
