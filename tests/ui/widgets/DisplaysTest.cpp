/*
 * Feeds levels and positions to the meters, ruler and scopes, paints them off screen and measures
 * what was drawn. Several displays move on when they are painted: hold lines, trails and fading
 * dots age with each paintOf, so the number and order of those calls is part of the test.
 * LevelMeter instead falls with each call to setLevels.
 */
#include "tests/support/Window.h"
#include "ui/widgets/ClippingLevelMeter.h"
#include "ui/widgets/DecibelRuler.h"
#include "ui/widgets/LargeLevelMeter.h"
#include "ui/widgets/LevelMeter.h"
#include "ui/widgets/LoudnessDisplay.h"
#include "ui/widgets/StereoScope.h"
#include "ui/widgets/XYValueDisplay.h"

#include <gtest/gtest.h>

namespace
{
using Area = juce::Rectangle<int>;

// Turns decibels into the linear gain that the meters take: 0 dB gives 1 and -20 dB gives 0.1.
float gainOf (float decibels)
{
    return std::pow (10.0f, decibels / 20.0f);
}
} // namespace

TEST (LargeLevelMeter, TheBarRunsFromTheReferenceToTheLevel)
{
    LargeLevelMeter meter;
    // The second figure lands half way up the meter, not at its top, which stands for 0 dB. Levels
    // just below and just above -9 therefore both end at y = 100, seen from opposite references.
    meter.setDecibelRange (-36.0f, -9.0f);
    meter.setSize (20, 200);

    for (const auto& [reference, decibels, expected] : { std::tuple { 0.0f, -9.001f, Area (0, 100, 20, 100) },
                                                         { 1.0f, -8.999f, Area (0, 0, 20, 100) },
                                                         { 0.0f, 6.0f, Area (0, 0, 20, 200) },
                                                         { 0.0f, -200.0f, Area() },
                                                         { 1.0f, 0.0f, Area() } })
    {
        meter.referencePosition = reference;
        meter.setLevel (gainOf (decibels));
        const auto bar = inkBounds (paintOf (meter), juce::Colours::white);

        // An empty expected area has both edges at 0, which is also what an image without white
        // ink has to give.
        EXPECT_NEAR (bar.getY(), expected.getY(), 1) << decibels;
        EXPECT_NEAR (bar.getBottom(), expected.getBottom(), 1) << decibels;
    }
}

TEST (LargeLevelMeter, TheHoldLineStaysForFiftyPaintsAndThenFallsBack)
{
    for (const auto& [mode, rest, afterOneFall] :
         { std::tuple { LargeLevelMeter::holdHighest, 0.0f, 0.4625f }, { LargeLevelMeter::holdLowest, 1.0f, 0.5375f } })
    {
        LargeLevelMeter meter;
        meter.holdMode = mode;
        // With the reference at the resting level the bar itself has no length, so the hold line
        // is the only white ink. Rest serves as position and as gain alike, since a gain of 0 is
        // the bottom and a gain of 1 the top.
        meter.referencePosition = meter.holdPosition = rest;
        meter.setSize (20, 400);
        meter.setLevel (gainOf (-12.0f));

        const auto lineAfter = [&, restGain = rest] (int paints)
        {
            juce::Image image;

            for (int i = 0; i < paints; ++i)
            {
                meter.setLevel (restGain);
                image = paintOf (meter);
            }

            return 1.0f - inkBounds (image, juce::Colours::white).toFloat().getCentreY() / 400.0f;
        };

        EXPECT_NEAR (lineAfter (50), 0.5f, 0.003f);
        // The count goes on from the call before, so this is the 51st paint. The line moves 0.0375
        // towards its rest, which is 15 of the 400 pixels.
        EXPECT_NEAR (lineAfter (1), afterOneFall, 0.003f);
    }
}

TEST (DecibelRuler, HasFortyOneLinesBetweenItsMargins)
{
    DecibelRuler ruler;
    ruler.setSize (28, 179);
    const auto image = paintOf (ruler);
    const auto linesAt = [&] (int x)
    {
        std::vector<int> lines;

        for (int y = 0; y < image.getHeight(); ++y)
            if (! image.getPixelAt (x, y).isTransparent())
                lines.push_back (y);

        return lines;
    };

    EXPECT_EQ (linesAt (27).size(), 41u);
    // The longer lines are every fifth of the 41, so there are 40 / 5 + 1 = 9. They are 166 / 8 =
    // 20.75 pixels apart, which rounds down to these rows.
    EXPECT_EQ (linesAt (3), (std::vector { 6, 26, 47, 68, 89, 109, 130, 151, 172 }));
}

TEST (ClippingLevelMeter, WhatLiesAboveTheThresholdIsRed)
{
    ClippingLevelMeter meter;
    meter.setSize (300, 80);
    meter.setThreshold (-6.0f);
    meter.setLevels (2.0f, 0.0f);
    const auto image = paintOf (meter);
    const auto blue = inkBounds (image, juce::Colour (0xff7dd3e2)), red = inkBounds (image, juce::Colour (0xffee4266));

    EXPECT_EQ (blue.getX(), 39);
    // The threshold lies in the middle of the 300 pixels, where blue gives way to red. A level of
    // 2 is far enough above it to fill the bar to its end.
    EXPECT_NEAR (red.getX(), 150, 1);
    EXPECT_NEAR (blue.getRight(), 150, 1);
    EXPECT_EQ (red.getRight(), 261);
    EXPECT_LT (red.getBottom(), 41) << "the silent right channel has no bar";
}

TEST (LevelMeter, JumpsUpAndFallsByATwentiethPerCall)
{
    LevelMeter meter;
    // A transparent track leaves the bars as the only ink to measure.
    meter.trackColour = {};
    meter.setSize (214, 30);

    meter.setLevels (0.25f, 0.0f);
    // The width follows the square root of the level: 0.25 fills half of 214 pixels.
    EXPECT_EQ (inkBounds (paintOf (meter)), Area (0, 9, 107, 4));

    for (int i = 0; i < 27; ++i)
        meter.setLevels (0.0f, 0.0f);

    // 27 falls leave 0.95 to the power of 27, about a quarter of the level. Its root is a half, so
    // the bar is half as long as before.
    EXPECT_EQ (inkBounds (paintOf (meter)).getWidth(), 54);

    meter.setLevels (0.0f, 4.0f);
    // A level of 4 is held to the full width. The height of 10 covers both channels, as the left
    // one has not died away yet.
    EXPECT_EQ (inkBounds (paintOf (meter)), Area (0, 9, 214, 10));
}

TEST (LoudnessDisplay, RunsFromZeroDecibelsToTheDifference)
{
    LoudnessDisplay display;
    display.setSize (107, 15);

    // Zero lies at x = 67. Positive values run right from there and negative ones left, and the
    // first and third cases reach the edges.
    for (const auto& [decibels, expected] : { std::pair { 20.0f, Area (67, 6, 40, 2) },
                                              { -5.18f, Area (54, 6, 13, 2) },
                                              { -120.0f, Area (0, 6, 67, 2) },
                                              { 0.0f, Area() } })
    {
        display.setValue (decibels);
        EXPECT_EQ (inkBounds (paintOf (display)), expected) << decibels;
    }
}

TEST (XYValueDisplay, LeavesATrailThatFadesAndEnds)
{
    XYValueDisplay display;
    display.setSize (380, 380);
    display.setValues (0.0f, 1.0f);
    // This paint lays down the first point; without it the second call to setValues would leave no
    // trail to look at.
    paintOf (display);
    display.setValues (1.0f, 0.0f);

    const auto image = paintOf (display);
    EXPECT_EQ (image.getPixelAt (373, 373).getAlpha(), 0xff);
    EXPECT_EQ (image.getPixelAt (7, 7).getAlpha(), 0xab);

    for (int i = 0; i < 14; ++i)
        paintOf (display);

    // Only the current point is left, 10 pixels wide around (373, 373).
    EXPECT_EQ (inkBounds (paintOf (display)), Area (368, 368, 10, 10));
}

TEST (StereoScope, PutsMidDownAndSideAcrossAndFadesToNothing)
{
    // Mid is half the sum of the channels and side half the difference, each scaled by 178 from
    // the centre. For -1 and 0 both are -0.5, so the dot lies at 178 - 89 = 89 on either axis.
    for (const auto& [left, right, centre] : { std::tuple { 0.5f, 0.5f, juce::Point (178, 267) },
                                               { 0.5f, -0.5f, juce::Point (267, 178) },
                                               { -1.0f, 0.0f, juce::Point (89, 89) } })
    {
        StereoScope scope;
        scope.setSize (356, 356);
        scope.sampleBuffer.setSample (0, 0, left);
        scope.sampleBuffer.setSample (1, 0, right);
        scope.numSamplesToDraw = 1;
        EXPECT_EQ (inkBounds (paintOf (scope)), Area (2, 2).withCentre (centre));

        scope.numSamplesToDraw = 0;
        // With no new samples the old dot is still fading, so it has to outlast one paint and be
        // gone after thirty more.
        EXPECT_FALSE (inkBounds (paintOf (scope)).isEmpty());

        for (int i = 0; i < 30; ++i)
            paintOf (scope);

        EXPECT_TRUE (inkBounds (paintOf (scope)).isEmpty());
    }
}
