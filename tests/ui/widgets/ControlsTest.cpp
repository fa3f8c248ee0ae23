/*
 * Drives the widgets with simulated mouse, keyboard and host input, then checks parameter values,
 * painted pixels and the gestures sent to the host. The Pad and Bento fixtures join a widget to a
 * TestHost through attachments, so a click travels from widget to parameter and a host change
 * travels back. GestureLog records that traffic as text: v for a value change, with brackets
 * around a gesture. Changes that come from the host must reach the widget without being sent back.
 */
#include "tests/support/GestureLog.h"
#include "tests/support/TestHost.h"
#include "tests/support/Window.h"
#include "ui/look/VantrelLookAndFeel.h"
#include "ui/widgets/BentoMenu.h"
#include "ui/widgets/ClippingSlider.h"
#include "ui/widgets/PathButton.h"
#include "ui/widgets/PureTextButton.h"
#include "ui/widgets/XYPad.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{
using Area = juce::Rectangle<int>;
constexpr int shift = juce::ModifierKeys::shiftModifier;

juce::Path rectanglePath (float width, float height)
{
    juce::Path path;
    path.addRectangle (0.0f, 0.0f, width, height);
    return path;
}

/** Automation as a host sends it: off the parameter's grid, and from the audio thread as well. */
void expectAutomationIsNotEchoed (juce::RangedAudioParameter& parameter)
{
    GestureLog log (parameter);

    for (const auto position : { 0.123456f, 0.987654f, 0.4999f })
    {
        // Starting from the mirrored position makes the next call a real change: 0.876544 goes to
        // 0.123456, for example. The join then ensures that the other thread has finished before
        // the value is read.
        parameter.setValueNotifyingHost (1.0f - position);
        std::thread ([&] { parameter.setValueNotifyingHost (position); }).join();
        // Read back rather than taken from position, since the parameter may store a different
        // value from the one it was sent. A widget that rounds and writes back would show up after
        // the messages are delivered.
        const auto automated = parameter.getValue();
        deliverMessages();

        // Two plain changes, one from each thread. A third v or a bracket would mean that the
        // widget had answered the automation.
        EXPECT_EQ (log.take(), "vv");
        EXPECT_EQ (parameter.getValue(), automated);
    }
}

// The attachments refer to both the host and the pad. They are declared last so that they are
// destroyed first.
struct Pad : testing::Test
{
    Pad()
    {
        pad.setHandleRadius (10.0f);
        pad.setSize (380, 380);
    }

    TestHost host;
    XYPad pad;
    ParameterAttachmentX attachmentX { host.parameter ("comp"), pad };
    ParameterAttachmentY attachmentY { host.parameter ("boost"), pad };
};

struct Bento : testing::Test
{
    Bento()
    {
        for (int i = 0; i < 3; ++i)
            menu.addItem (BentoMenuItem::noCorners, rectanglePath (1.0f, 1.0f), "");

        menu.setSize (150, 40);
        // The items have to be there before the attachment, so that the host's starting value of 1
        // finds its second item to light. That is why the attachment is optional and not built
        // with the other members.
        attachment.emplace (host.parameter ("mode"), menu);
    }

    std::vector<bool> lit() const
    {
        return { menu.getItem (0)->getToggleState(), menu.getItem (1)->getToggleState(),
                 menu.getItem (2)->getToggleState() };
    }

    TestHost host { { { "mode", 1.0f } } };
    BentoMenu menu;
    std::optional<BentoMenuAttachment> attachment;
};
} // namespace

TEST_F (Pad, EachMoveIsOneGestureAndTheEdgesAreTheLimits)
{
    Window window (pad);
    GestureLog log (host.parameter ("comp"));

    window.click ({ 100, 100 });
    // The handle's radius of 10 leaves 360 of the 380 pixels for travel. At 100 that is (100 - 10)
    // / 360 = 25 % across, and since y counts downwards, 75 % of 24 = 18 for the boost.
    EXPECT_NEAR (host.get ("comp"), 25.0f, 0.01f);
    EXPECT_NEAR (host.get ("boost"), 18.0f, 0.01f);
    EXPECT_EQ (log.take(), "(v)");

    // The end point lies outside the pad on the left and within the top margin, so both values
    // stop at their limits.
    window.drag ({ 100, 100 }, { -40, 3 });
    EXPECT_EQ (host.get ("comp"), 0.0f);
    EXPECT_EQ (host.get ("boost"), 24.0f);
}

TEST_F (Pad, TheHandleFollowsTheHostAtAnyScale)
{
    host.set ({ { "comp", 100.0f }, { "boost", 6.0f } });

    for (const auto size : { 190, 380, 760 })
    {
        pad.setSize (size, size);
        // Scaling the ink back to a 380 pixel pad lets one set of numbers serve for three sizes.
        // The handle grows with the pad, and belongs at x = 370 for 100 % and y = 10 + 0.75 * 360
        // = 280 for 6 of 24.
        const auto handle = inkBounds (paintOf (pad)).toFloat() * (380.0f / (float) size);

        EXPECT_LT (handle.getCentre().getDistanceFrom ({ 370.0f, 280.0f }), 1.0f) << size;
        EXPECT_NEAR (handle.getWidth(), 20.0f, 1.0f) << size;
    }
}

TEST_F (Pad, AutomationIsNotEchoed)
{
    expectAutomationIsNotEchoed (host.parameter ("comp"));
    expectAutomationIsNotEchoed (host.parameter ("boost"));
}

TEST_F (Bento, AClickSelectsItsCellInOneGesture)
{
    Window window (menu);
    GestureLog log (host.parameter ("mode"));
    EXPECT_EQ (lit(), (std::vector { false, true, false }));
    // A border of 4 and gaps of 2 leave three cells of 46 pixels: the third starts at 4 + 2 * 48 =
    // 100 and ends at 146.
    EXPECT_EQ (menu.getItem (2)->getBounds(), Area (100, 4, 46, 32));

    window.click ({ 120, 20 });
    // The second click lands on the cell that is already selected, and must add nothing to the
    // log.
    window.click ({ 120, 20 });

    EXPECT_EQ (host.get ("mode"), 2.0f);
    EXPECT_EQ (log.take(), "(v)");
    EXPECT_EQ (lit(), (std::vector { false, false, true }));
}

TEST_F (Bento, TheHostsChoiceShowsAsADarkIconOnTheAccent)
{
    VantrelLookAndFeel look;
    menu.setLookAndFeel (&look);
    host.set ({ { "mode", 0.0f } });
    const auto image = paintOf (menu);
    // The look is local to this test while the menu belongs to the fixture and lives longer, so
    // the menu has to let go of it here.
    menu.setLookAndFeel (nullptr);

    // The first pixel is the background of the selected cell, the second its icon. The third is
    // the icon of the unselected middle cell, which takes the accent colour itself.
    EXPECT_EQ (image.getPixelAt (8, 20), juce::Colour (0xffec6a58));
    EXPECT_EQ (image.getPixelAt (27, 20), juce::Colour (0xff0f1013));
    EXPECT_EQ (image.getPixelAt (75, 20), juce::Colour (0xffec6a58));
}

TEST_F (Bento, AutomationIsNotEchoed)
{
    expectAutomationIsNotEchoed (host.parameter ("mode"));
}

TEST (FineTuneSlider, ShiftChangesOnlyTheRateWithinOneGesture)
{
    for (const auto& [style, direction] : { std::pair { juce::Slider::RotaryHorizontalDrag, juce::Point (1, 0) },
                                            std::pair { juce::Slider::RotaryVerticalDrag, juce::Point (0, -1) } })
    {
        TestHost host ({ { "comp", 10.0f } });
        FineTuneSlider slider (style);
        juce::SliderParameterAttachment attachment (host.parameter ("comp"), slider);
        GestureLog log (host.parameter ("comp"));
        slider.setSize (100, 100);

        Window window (slider);
        const juce::Point start (50, 50);
        window.press (start, shift);

        // The fourth step goes past the end, and the fifth has to come straight back from there.
        for (const auto& [pixels, modifiers, expected] : { std::tuple { 200, shift, 20.0f },
                                                           { 225, 0, 30.0f },
                                                           { 245, shift, 31.0f },
                                                           { 600, 0, 100.0f },
                                                           { 580, shift, 99.0f } })
        {
            window.dragTo (start + direction * pixels, modifiers);
            EXPECT_NEAR (host.get ("comp"), expected, 0.011f) << pixels;
        }

        window.release();
        // Pressing or releasing shift must not close the gesture and open another.
        EXPECT_EQ (log.take(), "(vvvvv)");
    }
}

TEST (FineTuneSlider, NoModifierKeyMovesTheValueByItself)
{
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier, alt = juce::ModifierKeys::altModifier;
    constexpr std::array keys { 0, shift, ctrl, ctrl | shift, alt };

    FineTuneSlider slider (juce::Slider::RotaryHorizontalDrag);
    slider.setRange (0.0, 100.0, 0.01);
    slider.setSize (100, 100);
    Window window (slider);

    for (const auto first : keys)
    {
        for (const auto second : keys)
        {
            slider.setValue (20.0);
            window.press ({ 50, 50 });
            window.dragTo ({ 100, 50 });
            window.holdKeys (first);
            window.dragTo ({ 130, 50 }, first);
            const auto before = slider.getValue();
            // The first 50 pixels bring 20 to 40. The next 30 add at least 1.5, even at the fine
            // rate, so passing 40.5 shows that the drag still works with the first key held.
            EXPECT_GT (before, 40.5) << first;

            // This slider takes no notice of a move upwards.
            window.holdKeys (second);
            window.dragTo ({ 130, 49 }, second);
            // The comparison is exact: changing keys in mid-drag must not move the value even by
            // one step.
            EXPECT_EQ (slider.getValue(), before) << first << " to " << second;
            window.release();
        }
    }
}

TEST (FineTuneSlider, ShowsItsValueInItsCaptionWhileTheMouseIsOnIt)
{
    juce::Label caption ({}, "CLIPPING");
    ClippingSlider slider;
    slider.setRange (-24.0, 1.0);
    slider.setValue (-6.0, juce::sendNotificationSync);
    slider.setTextValueSuffix ("dB");
    slider.attachLabel (&caption);
    slider.setSize (150, 40);
    Window window (slider);

    window.hover ({ 20, 20 });
    EXPECT_EQ (caption.getText(), "-6.0dB");

    window.drag ({ 20, 20 }, { 45, 20 });
    // The range of 25 dB takes 250 pixels, so 25 pixels add 2.5 dB.
    EXPECT_EQ (caption.getText(), "-3.5dB");

    // This point is beyond the slider's width of 150. With the mouse gone, the caption has to stay
    // as it is even when the value changes.
    window.hover ({ 300, 20 });
    slider.setValue (-24.0, juce::sendNotificationSync);
    EXPECT_EQ (caption.getText(), "CLIPPING");
    EXPECT_EQ (inkBounds (paintOf (slider)), Area (13, 11, 13, 18));
}

TEST (PathButton, FitsItsShapeBrightensUnderTheMouseAndShowsTheFirstShapeWhenPressed)
{
    PathButton button;
    button.setSize (28, 28);
    button.setPadding (4.0f);
    button.setPath (rectanglePath (1.0f, 2.0f));
    button.setPath (rectanglePath (2.0f, 1.0f));
    Window window (button);

    // Padding leaves a square of 20 pixels. The latest path, twice as wide as high, fills it as 20
    // x 10; the first one, shown while pressed, as 10 x 20.
    EXPECT_EQ (inkBounds (paintOf (button)), Area (4, 9, 20, 10));
    EXPECT_EQ (paintOf (button).getPixelAt (14, 14).getAlpha(), 0x4c);

    window.press ({ 14, 14 });
    EXPECT_EQ (inkBounds (paintOf (button)), Area (9, 4, 10, 20));
    EXPECT_EQ (paintOf (button).getPixelAt (14, 14).getAlpha(), 0x80);
    window.release();

    // Twice 20 is more than the button's 28 pixels, so no room is left and nothing may be drawn.
    button.setPadding (20.0f);
    EXPECT_TRUE (inkBounds (paintOf (button)).isEmpty());
}

TEST (PureTextButton, DrawsOnlyItsTextAtAStrengthThatShowsItsState)
{
    VantrelLookAndFeel look;
    // The large scale makes the stem of the letter wide enough for the middle pixel to lie inside
    // it, away from its softened edges.
    look.scale = 8.0f;
    PureTextButton button ("I");
    button.setLookAndFeel (&look);
    button.setSize (140, 140);
    Window window (button);
    const auto stemAlpha = [&] { return paintOf (button).getPixelAt (70, 70).getAlpha(); };

    EXPECT_LT (inkBounds (paintOf (button)).getWidth(), 40);
    EXPECT_NEAR (stemAlpha(), 0x4c, 1);

    window.hover ({ 5, 5 });
    EXPECT_NEAR (stemAlpha(), 0x80, 1);

    button.setToggleState (true, juce::dontSendNotification);
    // The mouse is still on the button, so being switched on takes precedence over the hover
    // strength.
    EXPECT_NEAR (stemAlpha(), 0x99, 1);
}
