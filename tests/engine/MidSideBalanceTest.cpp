/*
 * Sends pure mid and pure side signals through the width stage and reads the gain of each from the
 * level that comes out. Widths set before prepare() apply at once, and later ones ramp.
 */
#include "engine/MidSideBalance.h"
#include "tests/support/Stages.h"

#include <gtest/gtest.h>

TEST (Width, ScalesMidAndSideOfEachBand)
{
    struct Case
    {
        float lowWidth, highWidth;
        double frequency;
        float midGain, sideGain;
    };

    // The values follow 1 + w for the side and 1 - 0.33 * w * w for the mid of a widened band,
    // with w held between -1 and 1. A width of 0.5 gives 1.5 and 0.9175; a width of 2 counts as 1.
    for (const auto& c : { Case { 0.0f, 0.0f, 250.0, 1.0f, 1.0f }, Case { -3.0f, 1.0f, 20.0, 1.0f, 0.0f },
                           Case { -1.0f, 2.0f, 5000.0, 0.67f, 2.0f }, Case { 0.5f, -0.5f, 20.0, 0.9175f, 1.5f } })
    {
        for (const auto isSide : { false, true })
        {
            MidSideBalance stage;
            stage.setLowWidth (c.lowWidth);
            stage.setHighWidth (c.highWidth);
            stage.prepare (stereoSpec());

            auto input = sine (c.frequency, 1.0f, 0.4);
            input.applyGain (1, 0, input.getNumSamples(), isSide ? -1.0f : 1.0f);

            EXPECT_NEAR (peak (secondHalf (through (stage, input))), isSide ? c.sideGain : c.midGain, 0.002f)
                << c.frequency;
        }
    }
}

TEST (Width, RampsAndDoesNotStickWhenPreparedInMidRamp)
{
    MidSideBalance stage;
    stage.prepare (stereoSpec());
    through (stage, constant (1.0f, -1.0f, 4800));

    stage.setLowWidth (-1.0f);
    EXPECT_NEAR (lastSample (through (stage, constant (1.0f, -1.0f, 2400))), 0.5f, 0.001f);

    // The ramp is halfway here. Preparing must jump to its target, a width of -1, which removes
    // the side signal altogether.
    stage.prepare (stereoSpec());
    EXPECT_NEAR (lastSample (through (stage, constant (1.0f, -1.0f, 2400))), 0.0f, 0.001f);
}
