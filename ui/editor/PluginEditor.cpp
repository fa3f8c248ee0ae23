/*
 * Assembles the plug-in window and connects its parts. The constructor colours the parts, adds
 * them from back to front, restores the saved size and tooltip setting, and only then starts the
 * timer. From there each tick pulls fresh values from the processor into the panels, while clicks
 * in the header come back through callbacks to the methods here. The size travels both ways: the
 * processor's interfaceSize sets the first size, and every resize writes the new scale back to it.
 */
#include "ui/editor/PluginEditor.h"
#include "engine/ProductConstants.h"
#include "ui/editor/Layout.h"
#include "ui/look/Artwork.h"
#include "ui/look/Palette.h"

namespace
{
// One tick every 20 ms makes up to 50 updates a second.
constexpr int refreshIntervalMs = 20;
constexpr int defaultWidth = Layout::referenceWidth, defaultHeight = Layout::referenceHeight;
} // namespace

VtxProcessorEditor::VtxProcessorEditor (VtxAudioProcessor& processorToEdit)
    : AudioProcessorEditor (processorToEdit),
      audioProcessor (processorToEdit),
      powerAttachment (*audioProcessor.valueTreeState.getParameter (FrameworkParameters::mainOn), powerButton),
      presetControls (audioProcessor, product::productName),
      savePresetWindow (product::productName)
{
    // Promises that paint covers the whole area, which it does with fillAll, so nothing behind the
    // editor needs drawing.
    setOpaque (true);
    applyAccentColour();
    addPanels();
    addHeader();
    addOverlays();
    // Must follow addHeader, because resized reads the size of the logo's image and there is none
    // before that.
    restoreSize();
    restoreTooltipSetting();
    startTimer (refreshIntervalMs);
}

VtxProcessorEditor::~VtxProcessorEditor()
{
    // The Timer base would stop itself too, but only after the members used by the callback are
    // gone.
    stopTimer();
}

void VtxProcessorEditor::applyAccentColour()
{
    const auto accent = Palette::accent;

    // One object shared by all editors in the process, so these colours apply to each of them.
    auto& look = sharedLookAndFeel->lookAndFeel;
    look.setColour (juce::Slider::rotarySliderFillColourId, accent);
    look.setColour (juce::ToggleButton::tickColourId, accent);
    // A tenth of the way from deepBlue to the accent.
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::deepBlue.interpolatedWith (accent, 0.1f));
    look.setColour (juce::PopupMenu::highlightedTextColourId, accent);

    commonControlLookAndFeel.setColour (juce::Slider::thumbColourId, accent);
    commonControls.setMeterColour (accent);

    mainControls.xyPad.setHandleColour (accent);
    mainControls.xyValueDisplay.setDotColour (accent);
    mainControls.setCustomColour (MainControls::labelColourId, accent);
    // Alpha runs to 0xff, so 0x33 is 20 percent opaque and 0x1a about 10.
    mainControls.setCustomColour (MainControls::gridLineColourId, Palette::withAlpha (accent, 0x33));
    mainControls.setCustomColour (MainControls::padFillColourId, Palette::withAlpha (accent, 0x1a));
    mainControls.setCustomColour (MainControls::glowInnerColourId, Palette::withAlpha (accent, 0x1a));
    mainControls.setCustomColour (MainControls::glowOuterColourId, Palette::withAlpha (Palette::deepBlue, 0x00));
}

void VtxProcessorEditor::addPanels()
{
    backgroundImage.setImage (Artwork::image (BinaryData::main_background_png, BinaryData::main_background_pngSize),
                              juce::RectanglePlacement::stretchToFit);
    // Reaches the panel's children too, as a component without a look of its own takes its
    // parent's.
    commonControls.setLookAndFeel (&commonControlLookAndFeel);

    // First, so that it lies behind the panels.
    addAndMakeVisible (backgroundImage);
    addAndMakeVisible (mainControls);
    addAndMakeVisible (parameterControls);
    addAndMakeVisible (commonControls);
}

void VtxProcessorEditor::addHeader()
{
    powerButton.setTooltip ("MASTER ON/OFF :  Toggles the whole effect on or off.");

    // The button copies the drawing, so the temporary may be destroyed after this line.
    logoButton.setImages (Artwork::drawing (BinaryData::ProductLogo_svg, BinaryData::ProductLogo_svgSize).get());
    logoButton.setTooltip ("Click to open the ABOUT screen.");
    logoButton.onClick = [this] { toggleAboutScreen(); };

    presetControls.onSavePreset = [this] { openSaveWindow(); };

    mainMenu.onResetSize = [this] { setSize (defaultWidth, defaultHeight); };
    mainMenu.onShowAbout = [this] { toggleAboutScreen(); };
    mainMenu.onToggleTooltips = [this] { toggleTooltips(); };

    addAndMakeVisible (logoButton);
    addAndMakeVisible (mainMenu);
    addAndMakeVisible (presetControls);
    addAndMakeVisible (powerButton);
}

void VtxProcessorEditor::addOverlays()
{
    savePresetWindow.onSave = [this] (const juce::File& file) { return writePreset (file); };

    // Added hidden, and after the panels so that they cover them when shown.
    addChildComponent (savePresetWindow);
    addChildComponent (aboutScreen);
}

void VtxProcessorEditor::restoreSize()
{
    // Read first, because setting the limits resizes the editor, and that overwrites it.
    const float scale = audioProcessor.interfaceSize;

    setResizable (true, true);
    // Allows scales from a half to double the reference size.
    setResizeLimits (defaultWidth / 2, defaultHeight / 2, defaultWidth * 2, defaultHeight * 2);
    getConstrainer()->setFixedAspectRatio ((double) defaultWidth / defaultHeight);
    // Ends in resized, which stores the resulting scale in interfaceSize again.
    setSize (juce::roundToInt (defaultWidth * scale), juce::roundToInt (defaultHeight * scale));
}

void VtxProcessorEditor::restoreTooltipSetting()
{
    // Another instance may have changed the file since this one read it.
    if (auto& settings = audioProcessor.settingsFile; ! settings.needsToBeSaved())
        settings.reload();

    tooltipWindow.tooltipsHidden = audioProcessor.settingsFile.getBoolValue (Settings::tipsHidden);
}

void VtxProcessorEditor::toggleAboutScreen()
{
    aboutScreen.setVisible (! aboutScreen.isVisible());
}

void VtxProcessorEditor::toggleTooltips()
{
    tooltipWindow.tooltipsHidden = ! tooltipWindow.tooltipsHidden;
    // MainMenu reads the same key when it opens, to choose between "Show Tooltips" and "Hide
    // Tooltips".
    audioProcessor.settingsFile.setValue (Settings::tipsHidden, tooltipWindow.tooltipsHidden);
}

void VtxProcessorEditor::openSaveWindow()
{
    // The about screen has the same bounds and was added later, so it would cover the save window.
    aboutScreen.setVisible (false);
    savePresetWindow.open (audioProcessor.getLastPreset(), audioProcessor.factoryContent);
}

bool VtxProcessorEditor::writePreset (const juce::File& file)
{
    // A failed save is reported to the window that asked, and the header keeps showing the earlier
    // preset.
    if (! audioProcessor.savePreset (file))
        return false;

    // The second argument tells whether the preset is factory content, which a file just saved by
    // the user is not.
    presetControls.setLoadedPreset (file, false);
    return true;
}

void VtxProcessorEditor::timerCallback()
{
    mainControls.updateDisplays();
    parameterControls.updateClippingMeter();
    commonControls.updateMeters();

    // Reads and clears the flag in one step, so a request that arrives during the update is kept
    // for the next tick.
    if (audioProcessor.presetDisplayNeedsUpdate.exchange (false))
        presetControls.setLoadedPreset (audioProcessor.getLastPreset(), audioProcessor.factoryContent);
}

void VtxProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void VtxProcessorEditor::resized()
{
    const Layout px (*this);
    audioProcessor.interfaceSize = sharedLookAndFeel->lookAndFeel.scale = commonControlLookAndFeel.scale = px.scale;

    auto area = getLocalBounds();
    backgroundImage.setBounds (area);

    // The header's strip. The overlays get all that is left, so the header stays visible and
    // usable above them.
    area.removeFromTop (px (70));
    savePresetWindow.setBounds (area);
    aboutScreen.setBounds (area);

    mainControls.setBounds (area.removeFromTop (px (361)));
    parameterControls.setBounds (area.removeFromTop (px (203)));
    // Takes the rest of the height, and with it any pixels lost or gained by rounding the two
    // panels above.
    commonControls.setBounds (area);

    powerButton.setBounds (px (24, 24, 22, 22));
    presetControls.setBounds (px (190, 15, 250, 40));
    mainMenu.setBounds (px (460, 27, 16, 16));

    // Fitted from the drawing's own size every time. From its last size, rounding would keep its height from growing.
    if (const auto target = px (66, 20, 110, 31); ! target.isEmpty())
    {
        logoButton.setSize (logoButton.getNormalImage()->getWidth(), logoButton.getNormalImage()->getHeight());
        // The false lets the logo grow as well as shrink to fit the target, keeping its
        // proportions.
        logoButton.setBoundsToFit (target, juce::Justification::centredLeft, false);
    }
}
