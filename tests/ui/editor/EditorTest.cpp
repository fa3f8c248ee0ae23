/*
 * Tests the editor from the outside: mouse, keys and menus go in, and bounds, painted pixels,
 * captions, parameter values and gesture logs come out. The fixture opens one editor on one host,
 * while the lifetime tests make their own so that they can close an editor in the middle of
 * something. Meters are checked by rendering audio or setting a value, calling tick, and then
 * painting them. Colours are compared exactly, so a change of palette in the editor has to be
 * followed here.
 */
#include "tests/support/GestureLog.h"
#include "tests/support/OpenEditor.h"

#include <gmock/gmock.h>

namespace
{
using Area = juce::Rectangle<int>;
using testing::Contains, testing::ElementsAre, testing::Not;

struct Editor : testing::Test
{
    Area boundsOf (const juce::Component& component) const
    {
        return ui.editor.getLocalArea (&component, component.getLocalBounds());
    }

    /** How much of a tall meter is lit, from 0 to 1. */
    float litShareOf (size_t meterIndex) const
    {
        // Paints the meter off screen and samples one column, x = 2. A row counts as lit if its
        // alpha is above 0x80, about half. In an image 200 rows high, 100 such rows give 0.5. An
        // index without a meter throws.
        const auto image = paintOf (*findAll<LargeLevelMeter> (ui.editor).at (meterIndex));
        auto lit = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
            lit += image.getPixelAt (2, y).getAlpha() > 0x80 ? 1.0f : 0.0f;

        return lit / (float) image.getHeight();
    }

    // Declared before the editor that is opened on it, so it is built first and destroyed last.
    TestHost host;
    OpenEditor ui { host };
};

/** Stands in for a component's cached image, which JUCE tells of every repaint. */
struct RepaintWatch final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    // Returning true lets JUCE pass the repaint on to the window as usual; false would stop it
    // here.
    bool invalidateAll() override { return repainted = true; }
    bool invalidate (const Area&) override { return invalidateAll(); }

    bool repainted = false;
};
} // namespace

TEST_F (Editor, LaysOutItsControlsAtTheReferenceSize)
{
    // Keys are the starts of tooltips. Bounds are x, y, width and height in the editor's
    // coordinates, whatever panel the control sits in.
    const std::map<juce::String, Area> expected {
        { "MASTER ON/OFF", { 24, 24, 22, 22 } }, { "MAIN MENU", { 460, 27, 16, 16 } },
        { "PREVIOUS", { 199, 24, 22, 22 } },     { "PRESET MENU", { 232, 15, 166, 40 } },
        { "NEXT", { 409, 24, 22, 22 } },         { "COMPRESSOR GAIN", { 14, 102, 4, 179 } },
        { "LIMITER GAIN", { 54, 102, 4, 179 } }, { "RMS OUTPUT", { 435, 102, 12, 179 } },
        { "PEAK OUTPUT", { 476, 102, 4, 179 } }, { "DIRTY", { 200, 431, 100, 20 } },
        { "EMPHASIS", { 33, 466, 132, 67 } },    { "WIDTH", { 174, 457, 150, 85 } },
        { "CLARITY", { 333, 466, 132, 67 } },    { "GENTLE", { 27, 578, 46, 32 } },
        { "CLIPPING", { 326, 574, 150, 40 } },   { "INPUT GAIN", { 54, 651, 107, 15 } },
        { "MIX", { 234, 634, 32, 32 } },         { "OUTPUT GAIN", { 331, 651, 107, 15 } },
        { "MATCH", { 438, 651, 42, 15 } },       { "CATEGORY", { 125, 218, 250, 36 } },
        { "CLOSE", { 473, 75, 22, 22 } }
    };

    for (const auto& [tooltip, bounds] : expected)
        EXPECT_EQ (boundsOf (ui.find (tooltip)), bounds) << tooltip;

    EXPECT_EQ (boundsOf (ui.find<XYPad>()), Area (72, 73, 356, 356));
    EXPECT_EQ (boundsOf (ui.find<DecibelRuler>()), Area (25, 96, 28, 191));
    EXPECT_EQ (boundsOf (ui.find<AboutScreen>()), Area (0, 70, 500, 615));
}

TEST_F (Editor, ScalesAsOneAndSurvivesAnySize)
{
    // A window has at least one pixel.
    ui.editor.removeFromDesktop();

    // Each row is a window's width and height, then the heights of the three panels. From half
    // size to double size the panels grow fourfold, give or take rounding: 180 to 722, 102 to 406
    // and 25 to 102. A window of 500 by 60 is too low to leave them any height.
    for (const auto& [width, height, top, middle, bottom] : { std::tuple { 0, 0, 0, 0, 0 },
                                                              { 250, 342, 180, 102, 25 },
                                                              { 500, 60, 0, 0, 0 },
                                                              { 3, 4, 2, 1, 1 },
                                                              { 1000, 1370, 722, 406, 102 } })
    {
        ui.editor.setSize (width, height);

        EXPECT_EQ (ui.find<MainControls>().getHeight(), top) << width;
        EXPECT_EQ (ui.find<ParameterControls>().getHeight(), middle) << width;
        EXPECT_EQ (ui.find<CommonControls>().getHeight(), bottom) << width;

        // A caption is 17 pixels high at the reference size, and 14 in the bottom panel.
        for (const auto& [tooltip, fontHeight] : { std::pair { "SAVE", 17.0f }, { "MATCH", 14.0f } })
        {
            auto& button = ui.find<juce::TextButton> (tooltip);
            // Only the width sets the font. At 250 wide, the 17 pixels of SAVE become 8.5; at 1000
            // wide, the 14 of MATCH become 28.
            EXPECT_NEAR (button.getLookAndFeel().getTextButtonFont (button, 100).getHeight(),
                         fontHeight * (float) width / 500.0f, 0.11f)
                << tooltip << " at " << width;
        }

        // Nothing is asserted about the images. The point is that painting gets through at these
        // sizes, even where a component has no area.
        for (auto* component : findAll<juce::Component> (ui.editor))
            paintOf (*component);
    }
}

TEST_F (Editor, TheMixCaptionIsSharpAtDoubleSize)
{
    ui.editor.setSize (1000, 1370);
    // The rectangle is in the given component's own coordinates, and results are relative to it.
    // Only pixels of exactly this colour count, so the smoothed edges of the letters are left out.
    const auto letteringIn = [] (juce::Component& component) {
        return inkBounds (component.createComponentSnapshot ({ 470, 1342, 60, 28 }), juce::Colour (0xff3c404c));
    };

    // A centre of 30 in a strip that starts at x = 470 is x = 500, the middle of the window. A
    // bottom of 21 is y = 1363.
    EXPECT_NEAR (letteringIn (ui.editor).getCentreX(), 30, 1);
    EXPECT_NEAR (letteringIn (ui.editor).getBottom(), 21, 1);
    EXPECT_NEAR (letteringIn (ui.editor).getHeight(), 16, 1);
    EXPECT_TRUE (letteringIn (ui.find<juce::ImageComponent>()).isEmpty()) << "the bitmap would blur it";
}

TEST_F (Editor, TheLogoGrowsWithAWindowThatIsDraggedSlowly)
{
    // 126 steps of at most 4 pixels. If each size were worked out from the rounded one before it,
    // the errors would add up and the final bounds would be off. The height is cut to a whole
    // number: 504 wide gives 690.
    for (int width = 500; width <= 1000; width += 4)
        ui.editor.setSize (width, width * 685 / 500);

    EXPECT_EQ (ui.find ("Click to open the ABOUT").getBounds(), Area (132, 42, 220, 58));
}

TEST_F (Editor, TheCornerResizesWithinTheLimitsAndTheSizeIsKeptUntilReset)
{
    // The corner is dragged far beyond the smallest size, so the editor has to stop at half of 500
    // by 685.
    ui.window.drag ({ 497, 682 }, { 10, 10 });
    EXPECT_EQ (ui.editor.getWidth(), 250);
    EXPECT_NEAR (ui.editor.getHeight(), 342, 1);

    // The size travels in the saved state, so a second host that restores it opens its editor just
    // as small.
    TestHost other;
    other.restoreState (host.saveState());
    OpenEditor reopened (other);
    EXPECT_EQ (reopened.editor.getLocalBounds(), Area (250, 342));

    reopened.click ("MAIN MENU");
    OpenMenu::choose ("Reset Size");
    EXPECT_EQ (reopened.editor.getLocalBounds(), Area (500, 685));
    // A size of 1 stands for the reference size, so the reset has to reach the stored value as
    // well as the window.
    EXPECT_EQ (other.processor.interfaceSize, 1.0f);
}

TEST_F (Editor, EverySliderIsBoundToItsParameterBothWays)
{
    // The last value tells which way the slider is dragged: right if it is horizontal, otherwise
    // up.
    for (const auto& [tooltip, id, horizontal] : { std::tuple { "EMPHASIS", "emph", false },
                                                   { "WIDTH", "width", false },
                                                   { "CLARITY", "tone", false },
                                                   { "MIX", "mix", false },
                                                   { "CLIPPING", "clip", true },
                                                   { "INPUT GAIN", "mainIn", true },
                                                   { "OUTPUT GAIN", "mainOut", true } })
    {
        SCOPED_TRACE (id);
        auto& slider = ui.find<juce::Slider> (tooltip);
        auto& parameter = host.parameter (id);

        // The first direction: the parameter is moved and the slider has to follow, in the
        // parameter's own units.
        parameter.setValueNotifyingHost (0.3f);
        EXPECT_NEAR (slider.getValue(), host.get (id), 1.0e-4);

        // Made after the parameter was set above, so that change is not in the log.
        GestureLog log (parameter);
        const auto centre = ui.window.centreOf (slider);
        ui.window.drag (centre, centre + (horizontal ? juce::Point (50, 0) : juce::Point (0, -50)));

        // The drag of 50 pixels adds 0.2 to the starting 0.3, so 250 pixels cover the full range.
        EXPECT_NEAR (parameter.getValue(), 0.5f, 0.001f);
        // One pair of brackets around one or more v: the whole drag has to arrive as a single
        // gesture, however many values it sends.
        EXPECT_THAT (log.take(), testing::MatchesRegex (R"(\(v+\))"));

        ui.window.doubleClick (centre);
        EXPECT_NEAR (parameter.getValue(), parameter.getDefaultValue(), 1.0e-5f);
    }
}

TEST_F (Editor, ACaptionShowsItsSlidersValueUnderTheMouse)
{
    // The clipping is not set here, so its -6.0dB below is the value it starts with.
    host.set ({ { "emph", -11.0f }, { "width", 22.0f }, { "tone", 33.0f }, { "mainIn", -4.5f }, { "mainOut", 5.5f } });

    const auto captions = [&]
    {
        // The button's text is added at the end, so the comparison also notices if hovering over a
        // slider changes it.
        auto texts = ui.labels();
        texts.push_back (ui.find<juce::Button> ("MATCH").getButtonText());
        return texts;
    };

    for (const auto& [tooltip, caption, value] : { std::tuple { "EMPHASIS", "EMPHASIS", "-11.0%" },
                                                   { "WIDTH", "WIDTH", "22.0%" },
                                                   { "CLARITY", "CLARITY", "33.0%" },
                                                   { "CLIPPING", "CLIPPING", "-6.0dB" },
                                                   { "INPUT GAIN", "INPUT", "-4.5dB" },
                                                   { "OUTPUT GAIN", "OUTPUT", "5.5dB" } })
    {
        // Parks the mouse away from the sliders, so the list read next holds the plain captions.
        ui.window.hover ({ 250, 5 });
        auto expected = captions();

        // From the back, because the top panel has an OUTPUT too.
        const auto place = std::find (expected.rbegin(), expected.rend(), caption);
        // Has to be an assertion that ends the test, because the next line writes through this
        // position.
        ASSERT_NE (place, expected.rend()) << caption;
        *place = value;

        ui.window.hover (ui.window.centreOf (ui.find (tooltip)));
        // Comparing the whole list proves that the one caption changed and that the others did
        // not.
        EXPECT_EQ (captions(), expected) << tooltip;
    }
}

TEST_F (Editor, EveryButtonIsBoundToItsParameterBothWays)
{
    // The value is what the parameter holds while the button is on. Two buttons share the mode,
    // with 1 for one and 2 for the other, and 0 has to turn off either.
    for (const auto& [tooltip, id, value] : { std::tuple { "MASTER ON/OFF", "mainOn", 1.0f },
                                              { "DIRTY", "dirty", 1.0f },
                                              { "WIDE MODE", "mode", 1.0f },
                                              { "PUNCHY MODE", "mode", 2.0f } })
    {
        SCOPED_TRACE (tooltip);
        auto& button = ui.find<juce::Button> (tooltip);
        const auto colour = [&] { return paintOf (button).getPixelAt (10, 5); };

        // With the mouse elsewhere, both colours are taken without any highlight, so a difference
        // between them comes from the state alone.
        ui.window.hover ({ 250, 5 });
        host.set ({ { id, value } });
        const auto colourWhenOn = colour();
        EXPECT_TRUE (button.getToggleState());

        host.set ({ { id, 0.0f } });
        EXPECT_FALSE (button.getToggleState());
        EXPECT_NE (colour(), colourWhenOn);

        // The parameter is at 0 by now, so one click has to bring it to the button's value, as one
        // gesture with one change.
        GestureLog log (host.parameter (id));
        ui.click (tooltip);
        EXPECT_EQ (host.get (id), value);
        EXPECT_EQ (log.take(), "(v)");
    }
}

TEST_F (Editor, ThePadTakesClicksThroughTheDisplaysAndItsLabelsShowWhatIsApplied)
{
    // The pad spans x 72 to 428 and y 73 to 429. The drag ends far to the right of it, which has
    // to stop at the full 100, and 178 pixels below its top, which is half of its 356.
    ui.window.drag ({ 250, 250 }, { 600, 251 });
    EXPECT_EQ (host.get ("comp"), 100.0f);
    EXPECT_NEAR (host.get ("boost"), 12.0f, 0.01f);

    // The labels show what the processor has applied, so a block has to run and a tick has to pick
    // it up. The boost of 12 then reads 50.0, in line with the half-way height.
    host.prepare().render (music (0.01));
    ui.tick();
    EXPECT_THAT (ui.labels(), testing::IsSupersetOf<juce::String> ({ "comp", "100.0", "boost", "50.0" }));

    auto& display = ui.find<XYValueDisplay>();
    const auto dot = inkBounds (paintOf (display), juce::Colour (0xff7dd3e2));
    EXPECT_LE (dot.getCentre().getDistanceFrom ({ 349, 178 }), 1) << dot.toString();
}

TEST_F (Editor, EachRulerIsLabelledForItsOwnMeters)
{
    const auto rulers = findAll<DecibelRuler> (ui.editor);

    // The fourth and the fifth label are -6 and -9 for the reduction, and a digit longer for the output: -10 and -14.
    for (const auto y : { 73, 95 })
    {
        // Cuts out a strip 16 pixels wide and 10 high around the label, such as rows 68 to 77 for
        // y = 73, and measures the ink in it.
        const auto labelWidth = [&] (size_t index) {
            return inkBounds (paintOf (*rulers.at (index)).getClippedImage ({ 6, y - 5, 16, 10 })).getWidth();
        };

        // More than 3 pixels shows that a digit is there at all. The second ruler needs over 2
        // pixels more, which only its extra digit can give.
        EXPECT_GT (labelWidth (0), 3);
        EXPECT_GT (labelWidth (1), labelWidth (0) + 2);
    }
}

TEST_F (Editor, ATickRepaintsEveryMeter)
{
    std::vector<juce::Component*> displays { &ui.find<ClippingLevelMeter>(), &ui.find<LoudnessDisplay>(),
                                             &ui.find<StereoScope>(), &ui.find<XYValueDisplay>() };
    std::ranges::copy (findAll<LargeLevelMeter> (ui.editor), std::back_inserter (displays));
    std::ranges::copy (findAll<LevelMeter> (ui.editor), std::back_inserter (displays));

    for (auto* display : displays)
    {
        // The component takes ownership of the watch, so the reference to its flag is good for as
        // long as the component keeps it.
        auto watch = std::make_unique<RepaintWatch>();
        auto& repainted = watch->repainted;
        display->setCachedComponentImage (watch.release());

        // Installing a cached image makes JUCE repaint at once, which would set the flag before
        // the tick.
        repainted = false;
        // A different value on each pass, so a display that repaints only on a change has one to
        // show.
        host.processor.loudnessDifference = host.processor.loudnessDifference + 0.5f;
        ui.tick();
        EXPECT_TRUE (repainted) << boundsOf (*display).toString();
    }
}

TEST_F (Editor, EachTallMeterShowsItsOwnValue)
{
    auto& p = host.processor;

    // Each row is a source, the level that lights half of its meters, and the indices of these
    // meters. The reduction meters reach half at -9 dB, the output meters at -14 dB. The loudness
    // is one value for two meters.
    const std::vector<std::tuple<std::atomic<float>*, float, std::vector<size_t>>> feeds {
        { &p.compressorGainReduction[0], -9.0f, { 0 } },
        { &p.compressorGainReduction[1], -9.0f, { 1 } },
        { &p.limiterGainReduction[0], -9.0f, { 2 } },
        { &p.limiterGainReduction[1], -9.0f, { 3 } },
        { &p.finalLoudness, -14.0f, { 4, 5 } },
        { &p.finalPeakLeft, -14.0f, { 6 } },
        { &p.finalPeakRight, -14.0f, { 7 } }
    };

    for (const auto& [source, halfwayDecibels, meters] : feeds)
    {
        // The old value is kept and put back after the tick, so only one source is away from rest
        // in each pass.
        const auto rest = source->exchange (juce::Decibels::decibelsToGain (halfwayDecibels));
        // Cleared just before the tick, so finding it set afterwards proves that this tick asked
        // for the reset.
        p.gainReductionResetRequested = false;
        ui.tick();
        *source = rest;

        EXPECT_TRUE (p.gainReductionResetRequested);

        // The meters that this source does not feed have to stay dark, which would show up two
        // sources that are swapped.
        for (size_t meter = 0; meter < 8; ++meter)
            EXPECT_NEAR (litShareOf (meter), std::ranges::count (meters, meter) > 0 ? 0.5f : 0.0f, 0.025f) << meter;
    }
}

TEST_F (Editor, TheTimerFeedsTheScopeAndTheSmallMeters)
{
    // All side, which the scope draws across, and long enough to get through the look-ahead.
    auto input = sine (1000.0, 1.0f, 0.02);
    // Inverting the second channel makes it the exact opposite of the first, so their sum is zero
    // and only the side is left.
    input.applyGain (1, 0, input.getNumSamples(), -1.0f);

    // Turns the output down so far that its bar stays empty while the input's is long. Swapped
    // bars would fail below.
    host.set ({ { "mainOut", -96.0f } });
    host.prepare().render (input);

    // Tests call tick by hand, so the interval of the editor's own timer is checked separately.
    EXPECT_EQ (ui.ownTimerIntervalMs, 20);
    ui.tick();

    const auto barWidth = [&] (size_t index)
    { return inkBounds (paintOf (*findAll<LevelMeter> (ui.editor).at (index)), juce::Colour (0xff94a1ad)).getWidth(); };

    // The tick has to empty both queues, since samples left behind would make the scope lag.
    EXPECT_EQ (host.processor.scopeFifoLeft.getNumReady(), 0);
    EXPECT_EQ (host.processor.scopeFifoRight.getNumReady(), 0);
    EXPECT_GT (inkBounds (paintOf (ui.find<StereoScope>())).getWidth(), 100);
    EXPECT_FALSE (inkBounds (paintOf (ui.find<ClippingLevelMeter>()), juce::Colour (0xffee4266)).isEmpty());
    EXPECT_GT (barWidth (0), 90);
    EXPECT_EQ (barWidth (1), 0);
}

TEST_F (Editor, MatchEvensOutTheLoudnessInOneGestureAndOnlyOnce)
{
    // 3.2 seconds are just enough to fill the loudness window, which is 3 seconds unless chosen
    // otherwise.
    const auto input = sine (1000.0, 0.1f, 3.2, 16000.0);
    host.prepare (16000.0).render (input);
    ui.tick();
    EXPECT_FALSE (inkBounds (paintOf (ui.find<LoudnessDisplay>())).isEmpty());

    GestureLog log (host.parameter ("mainOut"));
    ui.click ("MATCH");
    // The mouse is now over the button, and its caption must not turn into the output gain.
    EXPECT_EQ (ui.find<juce::Button> ("MATCH").getButtonText(), "MATCH");
    EXPECT_EQ (log.take(), "(v)");

    // No audio has run since the first click.
    ui.click ("MATCH");
    // One more click comes before a tick and one after it. The difference has been used up by the
    // first click, and applying it again from either place would push the output too far.
    ui.tick();
    ui.click ("MATCH");

    // The second half is compared, when the new gain has settled. It has to be as loud as the
    // input to 0.1 dB.
    EXPECT_NEAR (rmsDecibels (secondHalf (host.render (input))), rmsDecibels (input), 0.1);
}

TEST_F (Editor, MatchMovesNothingWhileTheEffectIsOffAndMeasuresAfreshOnceItIsOn)
{
    const auto input = sine (1000.0, 0.1f, 3.2, 16000.0);
    GestureLog log (host.parameter ("mainOut"));

    // A click that finds nothing to even out leaves an empty gesture, "()". Anything else means
    // that the output gain was moved.
    const auto clickMovesOutput = [&]
    {
        ui.tick();
        ui.click ("MATCH");
        return log.take() != "()";
    };

    host.prepare (16000.0).render (input);
    // The effect goes off with a measured difference still stored and no block run since, so the
    // click itself has to notice the switch.
    host.set ({ { "mainOn", 0.0f } });
    EXPECT_FALSE (clickMovesOutput()) << "before the next block";

    host.render (input);
    EXPECT_EQ (host.processor.loudnessDifference, 0.0f);
    EXPECT_FALSE (clickMovesOutput());

    // Audio heard while the effect is off must not count later. Each half lasts 1.6 seconds, so
    // after the first the 3 second window is not yet full and the difference is still 0. The
    // second makes 3.2 seconds, and a match is possible again.
    host.render (input);
    host.set ({ { "mainOn", 1.0f } });
    host.render (secondHalf (input));
    EXPECT_EQ (host.processor.loudnessDifference, 0.0f);

    host.render (secondHalf (input));
    EXPECT_TRUE (clickMovesOutput());
}

TEST_F (Editor, ARightClickOnTheRmsMetersChoosesTheLoudnessWindow)
{
    const auto meters = ui.window.centreOf (ui.find ("RMS OUTPUT"));

    ui.window.click (meters);
    EXPECT_TRUE (OpenMenu::items().empty());

    ui.window.click (meters, juce::ModifierKeys::rightButtonModifier);
    EXPECT_THAT (OpenMenu::items(),
                 ElementsAre ("Loudness Time Window", "400ms (Momentary)", "800ms", "1.6s", "* 3s (Short-term)", "6s"));

    OpenMenu::choose ("800ms");
    // The index counts the entries below the heading from 0, so 800ms is 1 and the ticked 3s was
    // 3.
    EXPECT_EQ (host.processor.getLoudnessWindow(), 1);

    ui.window.click (meters, juce::ModifierKeys::rightButtonModifier);
    EXPECT_THAT (OpenMenu::items(), Contains ("* 800ms"));

    // Closing the menu without a choice has to leave the window as it was.
    OpenMenu::dismiss();
    EXPECT_EQ (host.processor.getLoudnessWindow(), 1);
}

TEST_F (Editor, TheMenuChoosesTheOversamplingAndLeavesTheSoundAloneIfItIsTheSame)
{
    const auto choose = [&] (const char* text, int occurrence)
    {
        ui.click ("MAIN MENU");
        OpenMenu::choose ("Over-Sampling");
        // Read before the choice is made, so the returned list shows the tick from the previous
        // call.
        const auto items = OpenMenu::items();
        OpenMenu::choose (text, occurrence);
        return items;
    };

    host.prepare();
    // The texts appear twice, so occurrence 1 means the x4 under Linear Phase, which is index 7 of
    // the list.
    EXPECT_THAT (choose ("x4", 1),
                 ElementsAre ("None", "Low Latency", "* x2", "x4", "x8", "Linear Phase", "x2", "x4", "x8"));
    EXPECT_EQ (host.processor.getLatencySamples(), 781);

    // Fills the delay with sound before the same entry is chosen again. If that choice reset the
    // processing, the short block after it would begin with silence and have no peak.
    host.render (music (0.1));
    EXPECT_EQ (choose ("x4", 1)[7], "* x4");
    EXPECT_GT (peak (host.render (music (0.005))), 0.01f);

    choose ("None", 0);
    EXPECT_EQ (host.processor.getLatencySamples(), 720);
}

TEST_F (Editor, HiddenTooltipsStayHiddenAndReachInstancesThatAlreadyExist)
{
    // Hovers over a control of one editor and asks the tooltip window of another, or of the same
    // one, what it would show.
    const auto tipFor = [] (OpenEditor& shownBy, OpenEditor& owner)
    {
        owner.window.hover (owner.window.centreOf (owner.find ("MIX")));
        return shownBy.editor.getTooltipWindow().getTipFor (owner.find ("MIX"));
    };

    TestHost other;
    {
        OpenEditor second (other);
        EXPECT_THAT (tipFor (second, second).toStdString(), testing::StartsWith ("MIX :  Controls"));
        // An editor's tooltip window must not show the tips of a second editor, which has its own.
        EXPECT_EQ (tipFor (ui, second), "");
    }

    ui.click ("MAIN MENU");
    OpenMenu::choose ("Hide Tooltips");
    EXPECT_EQ (tipFor (ui, ui), "");
    // Writes the setting to disk now, because the other host, made before the change, has to find
    // it there.
    ASSERT_TRUE (host.processor.settingsFile.saveIfNeeded());

    OpenEditor second (other);
    EXPECT_EQ (tipFor (second, second), "");

    second.click ("MAIN MENU");
    EXPECT_THAT (OpenMenu::items(),
                 ElementsAre ("Over-Sampling", "Show Tooltips", "Reset Size", "Show Documentation", "About"));
    OpenMenu::dismiss();
}

TEST_F (Editor, AboutOpensFromTheLogoAndTheMenuAndClosesOnAnyClick)
{
    auto& about = ui.find<AboutScreen>();

    // Each child of the screen is clicked in turn, at its centre. The click closes the screen, so
    // it is opened again for each.
    for (auto* target : about.getChildren())
    {
        ui.click ("Click to open the ABOUT");
        EXPECT_TRUE (
            std::ranges::any_of (ui.labels(), [] (const auto& text) { return text.startsWith ("Version 1.0.0"); }));

        ui.window.click (ui.editor.getLocalArea (&about, target->getBoundsInParent()).getCentre());
        EXPECT_FALSE (about.isVisible());
    }

    // The same menu item works as a switch: the first choice shows the screen and the second hides
    // it.
    for (const auto shown : { true, false })
    {
        ui.click ("MAIN MENU");
        OpenMenu::choose ("About");
        EXPECT_EQ (about.isVisible(), shown);
    }
}

TEST (EditorLifetime, TheSharedLookLastsUntilTheLastEditorCloses)
{
    const auto lookIsOurs = []
    { return dynamic_cast<VantrelLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };
    TestHost first, second;
    // Optional, so that either editor can be closed on its own while its host lives on.
    std::optional<OpenEditor> firstUi (first), secondUi (second);

    firstUi.reset();
    EXPECT_TRUE (lookIsOurs());

    // The remaining editor has to go on working, and its click must not reach the other host.
    secondUi->click ("DIRTY");
    EXPECT_EQ (second.get ("dirty"), 1.0f);
    EXPECT_EQ (first.get ("dirty"), 0.0f);

    secondUi.reset();
    EXPECT_FALSE (lookIsOurs());
}

TEST (EditorLifetime, ClosingInMidDragEndsTheGesture)
{
    // Each position lies on the slider for that parameter. The last two share one, since a drag on
    // the pad moves both.
    for (const auto& [id, position] : std::map<juce::String, juce::Point<int>> { { "emph", { 99, 500 } },
                                                                                 { "width", { 249, 500 } },
                                                                                 { "tone", { 399, 500 } },
                                                                                 { "clip", { 400, 594 } },
                                                                                 { "mainIn", { 100, 658 } },
                                                                                 { "mix", { 250, 650 } },
                                                                                 { "mainOut", { 380, 658 } },
                                                                                 { "comp", { 200, 200 } },
                                                                                 { "boost", { 200, 200 } } })
    {
        TestHost host ({ { "mix", 50.0f } });
        // A second parameter is watched to show that closing does not touch it. It is the mix, or
        // the tone when the mix itself is dragged.
        GestureLog log (host.parameter (id)), untouched (host.parameter (id == "mix" ? "tone" : "mix"));
        std::optional<OpenEditor> ui (host);

        ui->window.press (position);
        // Moves both right and up, which suits sliders of either direction. The button is never
        // released.
        ui->window.dragTo (position.translated (10, -10));
        deliverMessages();
        ui.reset();

        // Each opened bracket has to be closed again. More than one gesture is accepted, but none
        // may be left open.
        EXPECT_THAT (log.take(), testing::MatchesRegex (R"((\(v+\))+)")) << id;
        EXPECT_EQ (untouched.take(), "") << id;
    }
}

TEST (EditorLifetime, ClosingTakesAnOpenMenuAndAPendingActionWithIt)
{
    for (const auto& [button, item] : { std::pair { "MAIN MENU", "Hide Tooltips" },
                                        { "MAIN MENU", "Reset Size" },
                                        { "PRESET MENU", "Save" },
                                        { "PRESET MENU", "Reload" },
                                        { "RMS OUTPUT", "6s" } })
    {
        // Each item is tried with its menu merely open, and again with the item triggered but its
        // action not yet delivered.
        for (const auto pending : { false, true })
        {
            TestHost host;
            const auto before = host.saveState();
            std::optional<OpenEditor> ui (host);
            // The right button, because the loudness meters open their menu only for that one.
            ui->window.click (ui->window.centreOf (ui->find (button)), juce::ModifierKeys::rightButtonModifier);
            ASSERT_THAT (OpenMenu::items(), Contains (item));

            if (pending)
                OpenMenu::trigger (item);

            ui.reset();
            // Gives a pending action its chance to run now that the editor is gone. It must
            // neither crash nor change anything.
            deliverMessages();

            // No component left on the desktop means that the menu's window went too.
            EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0) << item;
            EXPECT_EQ (host.saveState(), before);
            EXPECT_EQ (host.processor.getLoudnessWindow(), 3);
            EXPECT_FALSE (host.processor.settingsFile.containsKey ("tipsHidden"));
        }
    }
}
