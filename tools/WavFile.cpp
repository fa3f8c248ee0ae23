/*
 * Decodes an audio file into a two-channel float buffer, and encodes such a buffer as WAV in
 * memory before it touches the target file.
 */
#include "tools/WavFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <stdexcept>

WavFile WavFile::readStereo (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    if (const std::unique_ptr<juce::AudioFormatReader> reader { formats.createReaderFor (file) })
    {
        WavFile wav { .samples = { 2, (int) reader->lengthInSamples }, .sampleRate = reader->sampleRate };
        // With both flags set, JUCE reads left and right, and copies the first channel to the
        // second if the source has just one.
        reader->read (&wav.samples, 0, wav.samples.getNumSamples(), 0, true, true);
        return wav;
    }

    throw std::runtime_error ("cannot read " + file.getFullPathName().toStdString());
}

void WavFile::write (const juce::File& file) const
{
    constexpr int bitsPerSample = 32;
    juce::MemoryBlock data;

    // The writer owns its stream, and finishes the header when it is deleted.
    std::unique_ptr<juce::AudioFormatWriter> writer { juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (data, false), sampleRate, (unsigned) samples.getNumChannels(), bitsPerSample, {},
        0) };

    const auto encoded = writer != nullptr && writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
    // Deleting the writer here, not at the end of the function, completes data before it is saved
    // below. If encoding failed, the target file is left as it was.
    writer.reset();

    if (! encoded || ! file.replaceWithData (data.getData(), data.getSize()))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
}
