/*
 * Paints sliders, buttons, a menu row and a tooltip through two look-and-feel classes and checks
 * the pixels, then pins some fonts, tooltip positions and artwork sizes. The slider tests pass a
 * style, size, range and value to paintSlider and measure the image with inkBounds, often for one
 * colour. The expected numbers are pixels at the component size and scale set in the same test, so
 * a change to either means working them out again.
 */
#include "tests/support/Window.h"
#include "ui/look/Artwork.h"
#include "ui/look/CommonControlLookAndFeel.h"
#include "ui/look/VantrelLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
using Area = juce::Rectangle<int>;
// Passing this colour to inkBounds measures a knob's arc or a pill's fill apart from the rest of
// the control.
const juce::Colour familyAccent { 0xffec6a58 };

juce::Image paintSlider (juce::LookAndFeel& look, juce::Slider::SliderStyle style, Area bounds, double minimum,
                         double value, bool enabled = true)
{
    juce::Slider slider (style, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&look);
    // The range has to come before the value, because a slider limits a new value to its current
    // range: 100 would be cut to the default maximum of 10.
    slider.setRange (minimum, 100.0);
    slider.setValue (value, juce::dontSendNotification);
    slider.setEnabled (enabled);
    slider.setBounds (bounds);
    return paintOf (slider);
}
} // namespace

TEST (Look, FontsFollowTheScaleButFitTheirControl)
{
    VantrelLookAndFeel look;
    juce::TextButton button;
    juce::ComboBox box;
    box.setSize (100, 20);

    EXPECT_FLOAT_EQ (look.getTextButtonFont (button, 10).getHeight(), 9.0f);
    EXPECT_FLOAT_EQ (look.getComboBoxFont (box).getHeight(), 17.0f);

    look.scale = 2.0f;
    // The box had a 17 pixel font at scale 1. Doubled, that is 34, which fits a button 40 high,
    // while the box is still 20 high and holds its font to 20.
    EXPECT_FLOAT_EQ (look.getTextButtonFont (button, 40).getHeight(), 34.0f);
    EXPECT_FLOAT_EQ (look.getComboBoxFont (box).getHeight(), 20.0f);
    EXPECT_TRUE (look.getTypefaceForFont ({ "Serif", 12.0f, juce::Font::bold })->getName().contains ("Condensed"));
}

TEST (Look, AKnobsArcGrowsFromTheTopOnlyWhenItsRangeIsBipolar)
{
    VantrelLookAndFeel look;
    look.scale = 2.0f;
    const auto arc = [&] (double minimum, double value, bool enabled = true)
    {
        return inkBounds (paintSlider (look, juce::Slider::RotaryVerticalDrag, { 100, 100 }, minimum, value, enabled),
                          familyAccent);
    };

    EXPECT_TRUE (arc (-100.0, 0.0).isEmpty());
    // The arc starts at the top centre, x = 50. At 100 it runs down the right side, so its left
    // edge is 50; at -100 it is mirrored, so its right edge is 50.
    EXPECT_NEAR (arc (-100.0, 100.0).getX(), 50, 1);
    EXPECT_NEAR (arc (-100.0, -100.0).getRight(), 50, 1);
    EXPECT_GT (arc (0.0, 100.0).getWidth(), 95);
    // A disabled knob shows no accent, even at its full value.
    EXPECT_TRUE (arc (0.0, 100.0, false).isEmpty());
}

TEST (Look, AKnobsPointerTurnsWithItsValue)
{
    VantrelLookAndFeel look;
    look.scale = 2.0f;
    const auto pointer = [&] (double value)
    {
        return inkBounds (paintSlider (look, juce::Slider::RotaryVerticalDrag, { 100, 100 }, 0.0, value),
                          juce::Colour (0xff94a1ad));
    };

    // Half way through the range the pointer stands straight up, 22 pixels above the knob's centre
    // at (50, 50). At the maximum it has turned into the lower right quarter.
    EXPECT_EQ (pointer (50.0).getCentre(), juce::Point (50, 28));
    EXPECT_TRUE (Area (50, 50, 30, 30).contains (pointer (100.0).getCentre()));
}

TEST (Look, MenuRowsTooltipsAndButtonsShowTheirText)
{
    VantrelLookAndFeel look;
    CommonControlLookAndFeel commonLook;

    using Draw = std::function<void (juce::Graphics&, const juce::String&)>;
    const Area area (120, 30);

    const auto buttonIn = [&] (juce::LookAndFeel& buttonLook) -> Draw
    {
        // This lambda outlives the call to buttonIn, but buttonLook refers to one of the two looks
        // declared above, and those last until the test ends.
        return [&] (juce::Graphics& g, const juce::String& text)
        {
            juce::TextButton button (text);
            button.setLookAndFeel (&buttonLook);
            button.setBounds (area);
            button.paintEntireComponent (g, true);
        };
    };

    const std::map<juce::String, Draw> drawings {
        { "menu row", [&] (juce::Graphics& g, const juce::String& text)
          { look.drawPopupMenuItem (g, area, false, true, false, false, false, text, {}, nullptr, nullptr); } },
        { "tooltip", [&] (juce::Graphics& g, const juce::String& text)
          { look.drawTooltip (g, text, area.getWidth(), area.getHeight()); } },
        { "button", buttonIn (look) },
        { "bottom panel's button", buttonIn (commonLook) }
    };

    for (const auto& drawing : drawings)
    {
        const auto imageWith = [&] (const juce::String& text)
        {
            juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
            juce::Graphics g (image);
            drawing.second (g, text);
            return image;
        };

        // Comparing with a blank text leaves out the background and borders, so what differs is
        // lettering alone.
        const auto blank = imageWith (" "), lettered = imageWith ("SAVE");
        auto numLetterPixels = 0;

        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
                numLetterPixels += blank.getPixelAt (x, y) != lettered.getPixelAt (x, y) ? 1 : 0;

        EXPECT_GT (numLetterPixels, 80) << drawing.first;
    }
}

TEST (Look, APillFillsFromItsStartOrItsCentreUpToTheThumb)
{
    VantrelLookAndFeel look;
    const auto fill = [&] (double minimum, double value)
    {
        return inkBounds (paintSlider (look, juce::Slider::RotaryHorizontalDrag, { 150, 41 }, minimum, value),
                          familyAccent);
    };

    EXPECT_NEAR (fill (0.0, 50.0).getX(), 20, 1);
    EXPECT_NEAR (fill (0.0, 50.0).getRight(), 69, 1);
    // A bipolar range fills from the middle of the 150 pixels, not from the left end at 20.
    EXPECT_NEAR (fill (-100.0, 100.0).getX(), 76, 1);
    EXPECT_NEAR (fill (-100.0, 100.0).getRight(), 120, 1);
}

TEST (Look, ATooltipOpensTowardsTheMiddleAndStaysInside)
{
    VantrelLookAndFeel look;
    const Area screen (1000, 800);

    // From a pointer in the upper left the tip opens 24 pixels to the right and 6 below. In the
    // lower right its far corner lies 12 pixels to the left and 6 above.
    EXPECT_EQ (look.getTooltipBounds ("A tip", { 100, 100 }, screen).getPosition(), juce::Point (124, 106));
    EXPECT_EQ (look.getTooltipBounds ("A tip", { 900, 700 }, screen).getBottomRight(), juce::Point (888, 694));
    // A tip too large for its screen shrinks to exactly that screen.
    EXPECT_EQ (look.getTooltipBounds ("A rather longer tip", { 5, 5 }, { 40, 20 }), Area (40, 20));
}

TEST (CommonLook, TheMarkerRunsFromEdgeToEdgeAndTheKnobIsCentred)
{
    CommonControlLookAndFeel look;

    // The marker is 3 pixels wide and stays whole at both ends, so its left edge travels from 0 to
    // 107 - 3 = 104.
    EXPECT_EQ (inkBounds (paintSlider (look, juce::Slider::RotaryHorizontalDrag, { 107, 15 }, 0.0, 0.0)),
               Area (0, 0, 3, 15));
    EXPECT_EQ (inkBounds (paintSlider (look, juce::Slider::RotaryHorizontalDrag, { 107, 15 }, 0.0, 100.0)),
               Area (104, 0, 3, 15));

    const auto knob = paintSlider (look, juce::Slider::RotaryVerticalDrag, { 60, 32 }, 0.0, 50.0);
    // The knob is a square as high as the component, with (60 - 32) / 2 = 14 pixels free on either
    // side.
    EXPECT_EQ (inkBounds (knob), Area (14, 0, 32, 32));
    EXPECT_EQ (knob.getPixelAt (30, 6), juce::Colour (0xfff97b53));
}

TEST (Artwork, HasTheSizesThatTheLayoutReliesOn)
{
    using namespace BinaryData;

    EXPECT_EQ (Artwork::image (main_background_png, main_background_pngSize).getBounds(), Area (501, 685));
    EXPECT_EQ (Artwork::image (knob_shadow_png, knob_shadow_pngSize).getBounds(), Area (102, 102));
    EXPECT_EQ (Artwork::drawing (ProductLogo_svg, ProductLogo_svgSize)->getBounds(), Area (98, 26));
    EXPECT_EQ (Artwork::drawing (ProductLogo_Large_svg, ProductLogo_Large_svgSize)->getBounds(), Area (179, 51));
}
