/*
 * Shows the pad that controls the X and Y parameters, with the gain reduction meters on its left
 * and the output meters on its right. updateDisplays() pulls positions, levels and scope samples
 * from the processor, and requests travel back through its flags. resized() works out leftColumn,
 * rightColumn and padArea, which paint() reuses, so the drawn boxes stay in line with the child
 * components. Colours arrive through setCustomColour() and are kept in customColours.
 */
#include "ui/editor/MainControls.h"
#include "engine/ProductConstants.h"
#include "ui/editor/Layout.h"
#include "ui/look/Artwork.h"
#include "ui/look/Shapes.h"

namespace
{
// Serves as both the radius of the pad's handle and the inset of the value display, so the two
// stay equal.
constexpr float handleRadius = 7.5f;

/** Where each pair begins among a column's four meters. */
constexpr size_t compressorPair = 0, limiterPair = 2;
constexpr size_t rmsPair = 0, peakPair = 2;

const auto levelColour = Palette::withAlpha (Palette::accent, 0xcc);
const auto peakColour = Palette::withAlpha (Palette::paleAccent, 0xcc);
const auto titleColour = Palette::withAlpha (Palette::accent, 0x4d);

// updateScope() copies all that both fifos have ready into the scope's buffer without a further
// check, so that buffer must hold a full fifo.
static_assert (StereoScope::capacity >= ScopeFifo::capacity);
} // namespace

// The order of these calls is also the stacking order. The menu comes last because it has to lie
// above the RMS meters to receive their right-clicks. Both attachments bind to the same pad, one
// for each axis.
MainControls::MainControls (VtxAudioProcessor& processor)
    : audioProcessor (processor),
      logo (Artwork::drawing (BinaryData::BrandLogo_svg, BinaryData::BrandLogo_svgSize)),
      xIconPath (Artwork::outline (BinaryData::iconX_svg, BinaryData::iconX_svgSize)),
      yIconPath (Artwork::outline (BinaryData::iconY_svg, BinaryData::iconY_svgSize)),
      attachmentX (*processor.valueTreeState.getParameter (Parameters::xParameterID), xyPad),
      attachmentY (*processor.valueTreeState.getParameter (Parameters::yParameterID), xyPad)
{
    addPad();
    addMeterCaptions();
    addGainReductionMeters();
    addOutputMeters();
    addLoudnessWindowMenu();
}

void MainControls::addPad()
{
    xyPad.showGlow = true;
    xyPad.setHandleRadius (handleRadius);
    xyValueDisplay.dotRadius = 4.0f;
    xyValueDisplay.inset = handleRadius;

    // The pad's layers go from back to front and share the same bounds, so this order decides what
    // covers what.
    addAndMakeVisible (padBackground);
    addAndMakeVisible (stereoScope);
    addAndMakeVisible (xyPad);
    addAndMakeVisible (xyValueDisplay);
    addAndMakeVisible (*logo);

    addCaption (*this, xCaptionLabel, Parameters::xParameterName, juce::Justification::centredTop);
    addCaption (*this, yCaptionLabel, Parameters::yParameterName, juce::Justification::centredTop);
    // The value labels hold the parameter names only until updatePadPosition() first writes
    // numbers into them.
    addCaption (*this, xValueLabel, Parameters::xParameterName, juce::Justification::centredBottom);
    addCaption (*this, yValueLabel, Parameters::yParameterName, juce::Justification::centredBottom);
}

void MainControls::addMeterCaptions()
{
    const auto add =
        [this] (juce::Label& label, const char* text, juce::Colour colour, juce::Justification justification)
    {
        label.setColour (juce::Label::textColourId, colour);
        addCaption (*this, label, text, justification);
    };

    add (compressorLabel, "CMP", levelColour, juce::Justification::topLeft);
    add (limiterLabel, "LIM", Palette::alert, juce::Justification::topRight);
    add (reductionLabel, "REDUCTION", titleColour, juce::Justification::centredBottom);
    add (rmsLabel, "RMS", levelColour, juce::Justification::topLeft);
    add (peakLabel, "PEAK", peakColour, juce::Justification::topRight);
    add (outputLabel, "OUTPUT", titleColour, juce::Justification::centredBottom);
}

void MainControls::addGainReductionMeters()
{
    gainReductionRuler.wideScale = false;
    addAndMakeVisible (gainReductionRuler);

    for (auto& meter : gainReductionMeters)
    {
        // The levels are linear gains, where 1 means no reduction. These meters therefore start at
        // 1 and hold the lowest value, while the peak meters hold the highest.
        meter.referencePosition = meter.holdPosition = 1.0f;
        meter.holdMode = LargeLevelMeter::holdLowest;
        meter.setDecibelRange (-36.0f, -9.0f);
        meter.setLevel (1.0f);
        addAndMakeVisible (meter);
    }

    for (size_t channel = 0; channel < 2; ++channel)
    {
        // Pair start plus channel gives the meter's index: 0 and 1 for the compressor, 2 and 3 for
        // the limiter. layOutMeters() places them in that order.
        auto& compressorMeter = gainReductionMeters[compressorPair + channel];
        compressorMeter.barColour = levelColour;
        compressorMeter.setTooltip (
            "COMPRESSOR GAIN REDUCTION :  Displays the gain reduction applied by the compressor.");

        auto& limiterMeter = gainReductionMeters[limiterPair + channel];
        limiterMeter.barColour = Palette::alert;
        limiterMeter.backgroundColour = Palette::withAlpha (Palette::alert, 0x14);
        limiterMeter.setTooltip ("LIMITER GAIN REDUCTION :  Displays the gain reduction applied by the limiter.");
    }
}

void MainControls::addOutputMeters()
{
    addAndMakeVisible (outputRuler);

    for (auto& meter : outputMeters)
    {
        meter.setDecibelRange (-48.0f, -14.0f);
        addAndMakeVisible (meter);
    }

    for (size_t channel = 0; channel < 2; ++channel)
    {
        // The RMS meters get no tooltip of their own, since the menu that covers them carries it.
        outputMeters[rmsPair + channel].barColour = levelColour;

        auto& peakMeter = outputMeters[peakPair + channel];
        peakMeter.barColour = peakColour;
        peakMeter.holdMode = LargeLevelMeter::holdHighest;
        peakMeter.setTooltip ("PEAK OUTPUT :  Displays the peak output level.");
    }
}

void MainControls::addLoudnessWindowMenu()
{
    rightClickMenu.addSectionHeader ("Loudness Time Window");

    // The selected index passes unchanged between menu and processor, so the order of these
    // entries has to agree with the processor's numbering of its windows.
    for (const auto* window : { "400ms (Momentary)", "800ms", "1.6s", "3s (Short-term)", "6s" })
        rightClickMenu.addItem (window);

    // Done before the callback is set, so the processor's own choice isn't sent back to it.
    rightClickMenu.setSelectedIndex (audioProcessor.getLoudnessWindow());
    rightClickMenu.onItemSelected = [this] { audioProcessor.setLoudnessWindow (rightClickMenu.getSelectedIndex()); };
    rightClickMenu.setTooltip (
        "RMS OUTPUT :  Displays a weighted average output. Right-click to change the averaging window.");
    addAndMakeVisible (rightClickMenu);
}

void MainControls::setCustomColour (ColourID id, juce::Colour colour)
{
    // Every colour is stored, but only label and glow colours are passed on from here. paint()
    // looks up the pad fill and the grid lines when it next runs.
    customColours[id] = colour;

    if (id == labelColourId)
    {
        for (auto* label : { &xCaptionLabel, &yCaptionLabel })
            label->setColour (juce::Label::textColourId, Palette::withAlpha (colour, 0xff));

        for (auto* label : { &xValueLabel, &yValueLabel })
            label->setColour (juce::Label::textColourId, Palette::withAlpha (colour, 0x66));
    }
    else if (id == glowInnerColourId || id == glowOuterColourId)
    {
        // The background takes both glow colours at once, so a change to either sends the pair.
        padBackground.setColours (customColours[glowInnerColourId], customColours[glowOuterColourId]);
    }
}

void MainControls::updateDisplays()
{
    // The flag is cleared before the window is read. A change that arrives in between raises it
    // again and is picked up by the next call.
    if (audioProcessor.loudnessMenuNeedsUpdate.exchange (false))
        rightClickMenu.setSelectedIndex (audioProcessor.getLoudnessWindow());

    updatePadPosition();
    updateMeters();
    updateScope();
}

void MainControls::updatePadPosition()
{
    // Read once, so that the dot and the numbers show the same position. A value of 0.256 appears
    // as 25.6.
    const float x = audioProcessor.padPositionX, y = audioProcessor.padPositionY;

    xyValueDisplay.setValues (x, y);
    xValueLabel.setText (juce::String (x * 100.0f, 1), juce::dontSendNotification);
    yValueLabel.setText (juce::String (y * 100.0f, 1), juce::dontSendNotification);
}

void MainControls::updateMeters()
{
    // One reading serves both RMS meters, so the two can't differ within an update.
    const float loudness = audioProcessor.finalLoudness;

    for (size_t channel = 0; channel < 2; ++channel)
    {
        gainReductionMeters[compressorPair + channel].setLevel (audioProcessor.compressorGainReduction[channel]);
        gainReductionMeters[limiterPair + channel].setLevel (audioProcessor.limiterGainReduction[channel]);
        outputMeters[rmsPair + channel].setLevel (loudness);
    }

    outputMeters[peakPair].setLevel (audioProcessor.finalPeakLeft);
    outputMeters[peakPair + 1].setLevel (audioProcessor.finalPeakRight);
    // Raised only after the reductions have been read, so that this request can't clear them
    // before they are shown.
    audioProcessor.gainReductionResetRequested = true;
}

void MainControls::updateScope()
{
    // The audio thread may be between its two writes. Taking more from one channel than from the other would unpair
    // them.
    const auto numSamples =
        std::min (audioProcessor.scopeFifoLeft.getNumReady(), audioProcessor.scopeFifoRight.getNumReady());

    // With 512 samples ready on the left and 480 on the right, both give 480, and the other 32
    // wait for the next call.
    audioProcessor.scopeFifoLeft.read (stereoScope.sampleBuffer.getWritePointer (0), numSamples);
    audioProcessor.scopeFifoRight.read (stereoScope.sampleBuffer.getWritePointer (1), numSamples);
    stereoScope.numSamplesToDraw = numSamples;
    stereoScope.repaint();
}

void MainControls::resized()
{
    const auto s = Layout (*this).scale;
    // Leaves 3 reference pixels free at the top and 2 at the bottom. The lower limit keeps the
    // height from going negative in a very small component.
    const juce::Rectangle content (0.0f, 3.0f * s, (float) getWidth(), std::max (0.0f, (float) getHeight() - 5.0f * s));

    // At the reference width of 500, the left column spans 7 to 71 and the right one 429 to 493.
    // The pad's square is sought between 72 and 428, one pixel clear of both.
    leftColumn = content.withX (7.0f * s).withWidth (64.0f * s);
    rightColumn = leftColumn.withX (content.getRight() - 71.0f * s);
    padArea = Shapes::largestSquareIn (content.reduced (72.0f * s, 0.0f));

    for (auto* layer : std::initializer_list<Component*> { &padBackground, &stereoScope, &xyPad, &xyValueDisplay })
        layer->setBounds (padArea.toNearestInt());

    logo->setTransformToFit (juce::Rectangle (205.0f, 330.0f, 94.0f, 22.0f) * s, juce::RectanglePlacement::centred);

    layOutMeters (leftColumn, gainReductionMeters, gainReductionRuler);
    layOutMeterCaptions (leftColumn, compressorLabel, limiterLabel, reductionLabel);
    layOutPadLabels (leftColumn, xCaptionLabel, xValueLabel);

    layOutMeters (rightColumn, outputMeters, outputRuler);
    layOutMeterCaptions (rightColumn, rmsLabel, peakLabel, outputLabel);
    layOutPadLabels (rightColumn, yCaptionLabel, yValueLabel);

    // Covers the RMS pair: from 6 to 18 within the column, around the bars at 7 to 11 and 13 to
    // 17.
    rightClickMenu.setBounds (meterArea (rightColumn).translated (6.0f * s, 0.0f).withWidth (12.0f * s).toNearestInt());
}

// The meters take the upper two thirds of the column, less room for captions. A column 360 high at
// scale 1 gives 240 - 58 = 182, so they run from 32 to 214. The title row below ends at 237, still
// inside the box that drawEdgeButtons() draws down to about 241.7.
juce::Rectangle<float> MainControls::meterArea (juce::Rectangle<float> column) const
{
    const auto s = Layout (*this).scale;
    return column.withY (32.0f * s).withHeight (std::max (0.0f, column.getHeight() * 2.0f / 3.0f - 58.0f * s));
}

void MainControls::layOutMeters (juce::Rectangle<float> column, Meters& meters, DecibelRuler& ruler) const
{
    // Left edges within a column 64 wide. The bars are 4 wide, which leaves 7 free on either side
    // and a gap from 17 to 47 between the pairs.
    constexpr std::array offsets { 7.0f, 13.0f, 47.0f, 53.0f };
    const auto s = Layout (*this).scale;
    const auto area = meterArea (column);

    for (size_t i = 0; i < meters.size(); ++i)
        meters[i].setBounds (area.translated (offsets[i] * s, 0.0f).withWidth (4.0f * s).toNearestInt());

    ruler.scale = s;
    // The ruler fits into that gap, from 18 to 46. The negative inset makes it 6 taller than the
    // meters at each end.
    ruler.setBounds (area.reduced (18.0f * s, -6.0f * s).toNearestInt());
}

void MainControls::layOutMeterCaptions (juce::Rectangle<float> column, juce::Label& first, juce::Label& second,
                                        juce::Label& title) const
{
    const Layout layout (*this);
    const auto s = layout.scale;
    const auto row = column.withHeight (23.0f * s);
    // The row runs from 9 to 32, where meterArea() begins. The first caption takes the left half
    // of the column and the second what remains.
    auto topRow = row.withY (9.0f * s);

    first.setBounds (topRow.removeFromLeft (32.0f * s).toNearestInt());
    second.setBounds (topRow.toNearestInt());
    title.setBounds (row.withY (meterArea (column).getBottom()).toNearestInt());

    for (auto* label : { &first, &second, &title })
        layout.setFont (*label, 14.0f);
}

void MainControls::layOutPadLabels (juce::Rectangle<float> column, juce::Label& caption, juce::Label& value) const
{
    const Layout layout (*this);
    // Caption and value share this area in the lowest third. They don't collide because one is
    // justified to the top and the other to the bottom.
    const auto area =
        column.removeFromBottom (column.getHeight() / 3.0f).reduced (5.0f * layout.scale, 18.0f * layout.scale);

    for (auto* label : { &caption, &value })
    {
        label->setBounds (area.toNearestInt());
        layout.setFont (*label, 17.0f);
    }
}

void MainControls::paint (juce::Graphics& g)
{
    const auto roomForLogo = 37.0f * Layout (*this).scale;
    const auto centre = padArea.getCentre();

    g.setColour (customColours[padFillColourId]);
    g.fillRect (padArea);

    g.setColour (customColours[gridLineColourId]);
    Shapes::drawDashes (g, { centre.withX (padArea.getX()), centre.withX (padArea.getRight()) }, 1.0f);
    // The vertical line stops short of the pad's lower edge, so that it doesn't run through the
    // logo.
    Shapes::drawDashes (g, { centre.withY (padArea.getY()), centre.withY (padArea.getBottom() - roomForLogo) }, 1.0f);

    drawEdgeButtons (g, leftColumn, xIconPath, Side::left);
    drawEdgeButtons (g, rightColumn, yIconPath, Side::right);
}

void MainControls::drawEdgeButtons (juce::Graphics& g, juce::Rectangle<float> column, const juce::Path& icon,
                                    Side side) const
{
    const auto s = Layout (*this).scale;
    // Two pixels are set aside before dividing, and iconBox loses one at its top and one at its
    // bottom. For a height of 360 at scale 1, meterBox is 238.7 high and iconBox 119.3, exactly
    // half of it.
    const auto thirdOfHeight = std::max (0.0f, column.getHeight() - 2.0f * s) / 3.0f;
    const auto meterBox = column.removeFromTop (2.0f * thirdOfHeight);
    const auto iconBox = column.reduced (0.0f, s);

    juce::Path meterShape;
    // Only the outer top corner is rounded: the left one in the left column, the right one in the
    // right column.
    meterShape.addRoundedRectangle (meterBox.getX(), meterBox.getY(), meterBox.getWidth(), meterBox.getHeight(),
                                    8.0f * s, 8.0f * s, side == Side::left, side == Side::right, false, false);

    g.setColour (customColours[padFillColourId]);
    g.fillPath (meterShape);
    g.fillRect (iconBox);

    g.setColour (Palette::withAlpha (juce::Colours::white, 0x26));
    Shapes::fillFitted (g, icon, iconBox.reduced (0.0f, 46.0f * s));
}
