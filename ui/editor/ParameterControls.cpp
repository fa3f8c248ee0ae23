/*
 * Builds the middle panel and binds each of its controls to a parameter. The constructor adds the
 * controls group by group, and the order of adding decides what lies in front. Layout works from
 * reference pixels scaled to the current size, and paint then draws a ring and a dashed line from
 * the bounds that layout has set. The knobs are driven by one table, whose row number is also the
 * index into the arrays of knobs, captions, shadows and attachments.
 */
#include "ui/editor/ParameterControls.h"
#include "engine/ProductConstants.h"
#include "ui/editor/Layout.h"
#include "ui/look/Artwork.h"
#include "ui/look/Shapes.h"

namespace
{
struct Knob
{
    const char *parameterId, *caption, *tooltip;

    /** Pixels at the reference size. */
    float inset, shadowSize, shadowDrop;
};

// Rows run from left to right on screen. Their number must match numKnobs, which bounds the loops
// over this table.
constexpr std::array knobTable {
    Knob { .parameterId = Parameters::emph,
           .caption = "EMPHASIS",
           .tooltip = "EMPHASIS :  Sets how much the effect should focus on the low or high frequencies. This will not "
                      "only alter the tonal balance, but will change how the saturation behaves.",
           .inset = 9.0f,
           .shadowSize = 100.0f,
           .shadowDrop = 21.0f },
    Knob { .parameterId = Parameters::width,
           .caption = "WIDTH",
           .tooltip =
               "WIDTH :  Controls the stereo width of the signal. This effect is neutral at the centre position.",
           .inset = 0.0f,
           .shadowSize = 125.0f,
           .shadowDrop = 27.0f },
    Knob { .parameterId = Parameters::tone,
           .caption = "CLARITY",
           .tooltip = "CLARITY :  Controls the amount of tonal balance that will be applied to the signal.",
           .inset = 9.0f,
           .shadowSize = 100.0f,
           .shadowDrop = 21.0f },
};

// Row of the WIDTH knob, around which paint draws its ring. It has to follow if the rows are
// reordered.
constexpr size_t widthKnob = 1;
// In reference pixels, and used both as the font height and as the height of the label.
constexpr float captionHeight = 17.0f;
// Shared by the label and by resized, which measures this text to find the label's width.
constexpr auto clippingCaption = "CLIPPING";
} // namespace

ParameterControls::ParameterControls (VtxAudioProcessor& processor) : audioProcessor (processor)
{
    addDirtyButton();
    addModeSelector();
    addKnobs();
    addClippingControls();
}

// The id must name a parameter in the tree, because getParameter gives null for an unknown one and
// the result is dereferenced.
juce::RangedAudioParameter& ParameterControls::parameter (juce::StringRef id) const
{
    return *audioProcessor.valueTreeState.getParameter (id);
}

void ParameterControls::addDirtyButton()
{
    const auto off = Artwork::drawing (BinaryData::btnDirtyOff_svg, BinaryData::btnDirtyOff_svgSize);
    const auto hover = Artwork::drawing (BinaryData::btnDirtyHover_svg, BinaryData::btnDirtyHover_svgSize);
    const auto on = Artwork::drawing (BinaryData::btnDirtyOn_svg, BinaryData::btnDirtyOn_svgSize);

    // The button makes its own copies, so the three drawings may go at the end of this method. The
    // "on" picture also serves as the pressed state of the button while it is off.
    dirtyButton.setImages (off.get(), hover.get(), on.get(), nullptr, on.get(), on.get(), on.get());
    // The attachment passes on the button's toggle state, so without this a click would leave the
    // parameter as it was.
    dirtyButton.setClickingTogglesState (true);
    dirtyButton.setEdgeIndent (0);
    dirtyButton.setTooltip (
        "DIRTY :  Toggles the dirty variation on or off. When active, extra saturation will be applied.");
    dirtyAttachment = std::make_unique<juce::ButtonParameterAttachment> (parameter (Parameters::dirty), dirtyButton);
    addAndMakeVisible (dirtyButton);
}

void ParameterControls::addModeSelector()
{
    // The first two items are added with a padding of 4 and the third with 0, so these assignments
    // must keep their places between the calls.
    modeSelector.iconPadding = 4.0f;

    modeSelector.addItem (BentoMenuItem::topLeft | BentoMenuItem::bottomLeft,
                          Artwork::outline (BinaryData::iconCompGentle_svg, BinaryData::iconCompGentle_svgSize),
                          "GENTLE MODE :  Sets the compressor to a gentle and slow setting. This is the most "
                          "transparent and neutral setting.");

    modeSelector.addItem (BentoMenuItem::noCorners,
                          Artwork::outline (BinaryData::iconCompWide_svg, BinaryData::iconCompWide_svgSize),
                          "WIDE MODE :  Sets the compressor and saturation to a Mid/Side configuration. This will make "
                          "the signal sound wider.");

    modeSelector.iconPadding = 0.0f;

    modeSelector.addItem (BentoMenuItem::topRight | BentoMenuItem::bottomRight,
                          Artwork::outline (BinaryData::iconCompPump_svg, BinaryData::iconCompPump_svgSize),
                          "PUNCHY MODE : Sets the compressor to a fast and heavy parallel compression. The intensity "
                          "of the compression is balanced by being blended with the dry signal.");

    modeAttachment = std::make_unique<BentoMenuAttachment> (parameter (Parameters::mode), modeSelector);
    addAndMakeVisible (modeSelector);
}

void ParameterControls::addKnobs()
{
    // Loaded once for all knobs: an Image is a counted reference, so the three components share
    // its pixels.
    const auto shadow = Artwork::image (BinaryData::knob_shadow_png, BinaryData::knob_shadow_pngSize);

    for (size_t i = 0; i < numKnobs; ++i)
    {
        addCaption (*this, knobCaptions[i], knobTable[i].caption);

        // A shadow reaches beyond its knob, and must not take the clicks meant for what lies there.
        knobShadows[i].setImage (shadow);
        knobShadows[i].setInterceptsMouseClicks (false, false);
        // Added before its knob, because later siblings are drawn in front.
        addAndMakeVisible (knobShadows[i]);

        knobs[i].attachLabel (&knobCaptions[i]);
        knobs[i].setTextValueSuffix ("%");
        knobs[i].setTooltip (knobTable[i].tooltip);
        knobAttachments[i] = std::make_unique<SliderAttachment> (parameter (knobTable[i].parameterId), knobs[i]);
        addAndMakeVisible (knobs[i]);
    }
}

void ParameterControls::addClippingControls()
{
    // Added before the slider, which is given the same bounds. The slider therefore lies in front
    // of the meter and gets the mouse first.
    addAndMakeVisible (clippingMeter);
    addCaption (*this, clippingLabel, clippingCaption);

    clippingSlider.attachLabel (&clippingLabel);
    clippingSlider.setTextValueSuffix ("dB");
    clippingSlider.setTooltip ("CLIPPING :  Sets the clipping threshold that is applied before the signal is processed "
                               "by the dynamics effects.");
    clippingAttachment = std::make_unique<SliderAttachment> (parameter (Parameters::clip), clippingSlider);
    addAndMakeVisible (clippingSlider);
}

void ParameterControls::updateClippingMeter()
{
    // Taken from the slider on each call, so the meter's threshold follows it without a listener
    // of its own.
    clippingMeter.setThreshold ((float) clippingSlider.getValue());
    clippingMeter.setLevels (audioProcessor.inputPeakLeft, audioProcessor.inputPeakRight);
}

// The order matters: the slider is placed from the selector, and the meter and the label from the
// slider.
void ParameterControls::resized()
{
    const Layout px (*this);

    dirtyButton.setBounds (getWidth() / 2 - px (100) / 2, 0, px (100), px (20));
    layOutKnobs();
    modeSelector.setBounds (px (23, 143, 150, 40));
    // At scale 1 the selector spans 23 to 173 across, and the slider, moved by 303, spans 326 to
    // 476.
    clippingSlider.setBounds (modeSelector.getBounds().translated (px (303), 0));
    clippingMeter.setBounds (clippingSlider.getBounds());

    // The font has to be set before the text is measured with it on the next line.
    px.setFont (clippingLabel, captionHeight);
    clippingLabel.setSize ((int) std::ceil (clippingLabel.getFont().getStringWidthFloat (clippingCaption)) + 4,
                           px (captionHeight));
    clippingLabel.setCentrePosition (getWidth() / 2, clippingSlider.getBounds().getCentreY());

    // The label is only just wider than its text, so a border would squeeze it.
    clippingLabel.setBorderSize ({});
}

void ParameterControls::layOutKnobs()
{
    const Layout px (*this);
    // The minimum keeps the top of the row inside the panel when the panel is shorter than the
    // offset.
    auto row = getLocalBounds().reduced (px (24), 0).withY (std::min (getHeight(), px (26))).withHeight (px (102));
    // Whole pixels: a row of 452 gives three columns of 150, and the 2 left over stay unused at
    // the right.
    const auto columnWidth = row.getWidth() / (int) numKnobs;

    for (size_t i = 0; i < numKnobs; ++i)
    {
        const auto& knob = knobTable[i];
        // The inset is taken from all four sides. At scale 1 a row of 102 with an inset of 9
        // leaves 84, and the caption's 17 leaves 67 for the height of the knob; with an inset of 0
        // it is 85.
        auto column = row.removeFromLeft (columnWidth).reduced (px (knob.inset));

        px.setFont (knobCaptions[i], captionHeight);
        knobCaptions[i].setBounds (column.removeFromBottom (px (captionHeight)));
        knobs[i].setBounds (column);
        // The column has lost its caption by now, so the shadow is centred on the knob itself and
        // then moved down.
        knobShadows[i].setBounds (column.withSizeKeepingCentre (px (knob.shadowSize), px (knob.shadowSize))
                                      .translated (0, px (knob.shadowDrop)));
    }
}

// Runs before the children are painted, so the ring and the dashes lie behind the knobs and their
// shadows.
void ParameterControls::paint (juce::Graphics& g)
{
    const auto widthRingBounds =
        Shapes::squareAround (knobs[widthKnob].getBounds().toFloat().getCentre(), 150.0f * Layout (*this).scale);
    // Both ends are slate at zero opacity, so only the opacity changes along the gradient. With
    // the stop at 0.5 the ring is strongest at its sides, about a quarter opaque, and fades out
    // towards top and bottom.
    const auto clear = Palette::slate.withAlpha (0.0f);
    auto widthRingGradient = juce::ColourGradient::vertical (clear, clear, widthRingBounds);
    widthRingGradient.addColour (0.5, Palette::withAlpha (Palette::slate, 0x40));

    g.setGradientFill (widthRingGradient);
    g.drawEllipse (widthRingBounds, 1.5f);

    const auto y = (float) clippingLabel.getBounds().getCentreY();
    g.setColour (juce::Colour (0xff68717a));
    // Spans the gap between label and slider, with 4 pixels left free at each end.
    Shapes::drawDashes (g, { (float) clippingLabel.getRight() + 4.0f, y, (float) clippingSlider.getX() - 4.0f, y },
                        1.5f);
}
