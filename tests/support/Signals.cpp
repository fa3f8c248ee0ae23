/*
 * Makes repeatable stereo signals and measures audio. The signals come from generate(), which asks
 * a function for each sample by time and channel. The editing functions return new buffers and
 * leave the caller's audio alone, so a test can compare before and after. errorDecibels() builds
 * on scaled() and rmsDecibels() to reduce two buffers to one figure.
 */
#include "tests/support/Signals.h"

namespace
{
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

// Calls sampleAt in a fixed order, left before right at each moment. music() relies on this,
// because it draws a random number at every call.
template <typename Function>
Audio generate (double seconds, double sampleRate, Function sampleAt)
{
    Audio audio (2, juce::roundToInt (seconds * sampleRate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (channel, i, (float) sampleAt (i / sampleRate, channel));

    return audio;
}

double tone (double frequency, double time)
{
    return std::sin (twoPi * frequency * time);
}

double drums (double time, double noise)
{
    // At 120 beats a minute a beat lasts 0.5 s: a kick on each beat, a snare on every second one,
    // starting at 0.5 s, and a hat every 0.125 s.
    const auto sinceKick = std::fmod (time, 0.5), sinceSnare = std::fmod (time + 0.5, 1.0),
               sinceHat = std::fmod (time, 0.125);
    // The bracket is a phase in cycles. Its slope is 50 + 80 * exp (-40 t), so the pitch drops
    // from 130 Hz towards 50 Hz without a jump in the wave.
    const auto kick = std::sin (twoPi * (50.0 * sinceKick + 2.0 * (1.0 - std::exp (-40.0 * sinceKick))));

    return 0.35 * kick * std::exp (-12.0 * sinceKick)
           + 0.15 * (noise + tone (190.0, sinceSnare)) * std::exp (-20.0 * sinceSnare)
           + 0.06 * noise * std::exp (-60.0 * sinceHat);
}

double instruments (double time, int channel)
{
    // Only the chord is detuned, which makes it wide: 220 Hz becomes 219.56 on the left and 220.44
    // on the right. The bass stays the same in both channels.
    const auto detune = channel == 0 ? 0.998 : 1.002;
    auto sum = 0.1 * tone (55.0, time) + 0.04 * tone (110.0, time);

    for (const auto note : { 220.0, 261.63, 329.63 })
        for (int harmonic = 1; harmonic <= 6; ++harmonic)
            sum += 0.035 / harmonic * tone (note * harmonic * detune, time + 0.3);

    return sum;
}
} // namespace

Audio constant (float left, float right, int numSamples)
{
    // At a rate of 1, seconds and samples are the same number, so the length comes out exact.
    return generate (numSamples, 1.0, [=] (double, int channel) { return channel == 0 ? left : right; });
}

Audio sine (double frequency, float amplitude, double seconds, double sampleRate)
{
    return generate (seconds, sampleRate, [=] (double time, int) { return amplitude * tone (frequency, time); });
}

Audio music (double seconds, double sampleRate)
{
    // The fixed seed makes every call give the same noise. The lambda takes the generator by
    // reference, so it moves on from sample to sample and the channels get different noise.
    juce::Random random (1);
    return generate (seconds, sampleRate,
                     [&] (double time, int channel)
                     { return drums (time, random.nextDouble() * 2.0 - 1.0) + instruments (time, channel); });
}

Audio delayed (const Audio& audio, int numSamples)
{
    // The length stays the same: the start is silent and the last numSamples of the input are
    // dropped. numSamples must not exceed the length.
    auto result = constant (0.0f, 0.0f, audio.getNumSamples());

    for (int channel = 0; channel < 2; ++channel)
        result.copyFrom (channel, numSamples, audio, channel, 0, audio.getNumSamples() - numSamples);

    return result;
}

Audio scaled (Audio audio, float gain)
{
    audio.applyGain (gain);
    return audio;
}

Audio excerpt (const Audio& audio, int start, int numSamples)
{
    Audio result (audio.getNumChannels(), numSamples);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        result.copyFrom (channel, 0, audio, channel, start, numSamples);

    return result;
}

Audio secondHalf (const Audio& audio)
{
    // With an odd length the last sample is left out: 5 samples give those at 2 and 3.
    return excerpt (audio, audio.getNumSamples() / 2, audio.getNumSamples() / 2);
}

std::span<const float> samplesOf (const Audio& audio, int channel)
{
    // A view, not a copy: it is valid only while the audio lives and keeps its size.
    return { audio.getReadPointer (channel), (size_t) audio.getNumSamples() };
}

bool identical (const Audio& a, const Audio& b)
{
    auto same = a.getNumChannels() == b.getNumChannels();

    // Testing "same" first keeps the loop from reading a channel that b doesn't have.
    for (int channel = 0; same && channel < a.getNumChannels(); ++channel)
        same = std::ranges::equal (samplesOf (a, channel), samplesOf (b, channel));

    return same;
}

bool isFinite (const Audio& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (const auto sample : samplesOf (audio, channel))
            if (! std::isfinite (sample))
                return false;

    return true;
}

float peak (const Audio& audio)
{
    return audio.getMagnitude (0, audio.getNumSamples());
}

double rmsDecibels (const Audio& audio)
{
    auto sumOfSquares = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (const double sample : samplesOf (audio, channel))
            sumOfSquares += sample * sample;

    // Ten times the log of the mean square equals twenty times the log of the RMS: a constant 0.1
    // gives -20 dB. Silence gives minus infinity.
    return 10.0 * std::log10 (sumOfSquares / (audio.getNumChannels() * audio.getNumSamples()));
}

double errorDecibels (const Audio& actual, const Audio& expected)
{
    // Infinity fails every upper limit, so callers need no length check of their own.
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return std::numeric_limits<double>::infinity();

    auto difference = scaled (expected, -1.0f);

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        difference.addFrom (channel, 0, actual, channel, 0, actual.getNumSamples());

    // An error a ten-thousandth the size of the signal gives -80 dB. An exact match of audio that
    // isn't silent gives minus infinity.
    return rmsDecibels (difference) - rmsDecibels (expected);
}
