#include "tests/support/Window.h"
#include "ui/look/Artwork.h"
#include "ui/look/CommonControlLookAndFeel.h"
#include "ui/look/VantrelLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
using Area = juce::Rectangle<int>;
const juce::Colour familyAccent { 0xffec6a58 };

juce::Image paintSlider (juce::LookAndFeel& look, juce::Slider::SliderStyle style, Area bounds, double minimum,
                         double value, bool enabled = true)
{
    juce::Slider slider (style, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&look);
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
    EXPECT_NEAR (arc (-100.0, 100.0).getX(), 50, 1);
    EXPECT_NEAR (arc (-100.0, -100.0).getRight(), 50, 1);
    EXPECT_GT (arc (0.0, 100.0).getWidth(), 95);
    EXPECT_TRUE (arc (0.0, 100.0, false).isEmpty());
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
    EXPECT_NEAR (fill (-100.0, 100.0).getX(), 76, 1);
    EXPECT_NEAR (fill (-100.0, 100.0).getRight(), 120, 1);
}

TEST (Look, ATooltipOpensTowardsTheMiddleAndStaysInside)
{
    VantrelLookAndFeel look;
    const Area screen (1000, 800);

    EXPECT_EQ (look.getTooltipBounds ("A tip", { 100, 100 }, screen).getPosition(), juce::Point (124, 106));
    EXPECT_EQ (look.getTooltipBounds ("A tip", { 900, 700 }, screen).getBottomRight(), juce::Point (888, 694));
    EXPECT_EQ (look.getTooltipBounds ("A rather longer tip", { 5, 5 }, { 40, 20 }), Area (40, 20));
}

TEST (CommonLook, TheMarkerRunsFromEdgeToEdgeAndTheKnobIsCentred)
{
    CommonControlLookAndFeel look;

    EXPECT_EQ (inkBounds (paintSlider (look, juce::Slider::RotaryHorizontalDrag, { 107, 15 }, 0.0, 0.0)),
               Area (0, 0, 3, 15));
    EXPECT_EQ (inkBounds (paintSlider (look, juce::Slider::RotaryHorizontalDrag, { 107, 15 }, 0.0, 100.0)),
               Area (104, 0, 3, 15));

    const auto knob = paintSlider (look, juce::Slider::RotaryVerticalDrag, { 60, 32 }, 0.0, 50.0);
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
