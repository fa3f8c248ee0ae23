/*
 * Finds fixtures by bare name, without folder or extension, and reads them as stereo samples.
 */
#include "tests/support/References.h"
#include "tests/support/Sandbox.h"
#include "tools/WavFile.h"

juce::File fixtureFile (const juce::String& name)
{
    return projectFile ("tests/fixtures/" + name + ".wav");
}

Audio readFixture (const juce::String& name)
{
    return WavFile::readStereo (fixtureFile (name)).samples;
}
