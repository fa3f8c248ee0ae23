/*
 * Loads each file of the preset folder into two hosts, one at its defaults and one pushed away
 * from them, and expects the same sound from both at a sensible level.
 */
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

TEST (FactoryPresets, EachSetsEveryParameterAndIsASafeStartingPoint)
{
    const auto files = projectFile ("presets").findChildFiles (juce::File::findFiles, true);
    const auto input = music (2.0);
    ASSERT_FALSE (files.isEmpty());

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        TestHost fromDefaults, fromElsewhere;
        fromElsewhere.processor.factoryContent = false;

        // Each parameter goes to its far end, so one that the preset leaves out makes the two
        // outputs differ.
        for (auto* parameter : fromElsewhere.processor.getParameters())
            parameter->setValueNotifyingHost (parameter->getValue() < 0.5f ? 1.0f : 0.0f);

        ASSERT_TRUE (fromDefaults.processor.loadPreset (file) && fromElsewhere.processor.loadPreset (file));
        EXPECT_TRUE (fromElsewhere.processor.factoryContent);

        const auto output = fromDefaults.prepare().render (input);
        EXPECT_LT (errorDecibels (fromElsewhere.prepare().render (input), output), -100.0);
        EXPECT_LT (peak (output), 1.0f);
        // The output may be between 2 dB softer and 10 dB louder than the input.
        EXPECT_NEAR (rmsDecibels (output) - rmsDecibels (input), 4.0, 6.0);
    }
}
