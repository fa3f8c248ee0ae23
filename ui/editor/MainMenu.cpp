/*
 * Builds the header's pop-up menu anew on each click, so that its texts and ticks follow the
 * current settings. The size, tooltip and about items only call back to the owner through the
 * public functions, while a choice of oversampling goes from here to the processor.
 */
#include "ui/editor/MainMenu.h"
#include "engine/ProductConstants.h"
#include "platform/Locations.h"
#include "ui/editor/MenuHelpers.h"
#include "ui/look/Artwork.h"

MenuButton::MenuButton() : PathButton ("Menu")
{
    setPath (Artwork::outline (BinaryData::MenuButton_svg, BinaryData::MenuButton_svgSize));
}

MainMenu::MainMenu (VantrelEffectProcessor& processor) : audioProcessor (processor)
{
    menuButton.onClick = [this]
    { showMenu (createMenu(), juce::PopupMenu::Options().withTargetComponent (menuButton)); };
    menuButton.setTooltip ("MAIN MENU :  Click to open the main menu.");
    addAndMakeVisible (menuButton);
}

void MainMenu::resized()
{
    menuButton.setBounds (getLocalBounds());
}

juce::PopupMenu MainMenu::createMenu()
{
    const auto tipsHidden = audioProcessor.settingsFile.getBoolValue (Settings::tipsHidden);

    juce::PopupMenu menu;
    menu.addSubMenu ("Over-Sampling", createOversamplingMenu());
    // whileAlive gets a copy of the callback as it stands now. If none was set the copy is empty,
    // and choosing the item does nothing.
    menu.addItem (tipsHidden ? "Show Tooltips" : "Hide Tooltips", whileAlive (*this, onToggleTooltips));
    menu.addItem ("Reset Size", whileAlive (*this, onResetSize));
    menu.addItem ("Show Documentation", [] { showFolder (platform::documentationFolder (product::productName)); });
    menu.addItem ("About", whileAlive (*this, onShowAbout));
    return menu;
}

juce::PopupMenu MainMenu::createOversamplingMenu()
{
    constexpr int highestIndex = 3;
    juce::PopupMenu menu;

    const auto addChoice = [&] (const juce::String& text, int code)
    {
        menu.addItem (text, true, code == audioProcessor.getOversamplingCode(),
                      whileAlive (*this, [this, code] { chooseOversampling (code); }));
    };

    const auto addSection = [&] (const juce::String& title, int codeOffset)
    {
        menu.addSeparator();
        menu.addSectionHeader (title);

        // The shift gives the factor: index 1, 2 and 3 become x2, x4 and x8. With an offset of 0
        // their codes are 1 to 3, and the linear-phase codes are these plus linearPhaseCodeOffset.
        for (int index = 1; index <= highestIndex; ++index)
            addChoice ("x" + juce::String (1 << index), codeOffset + index);
    };

    addChoice ("None", 0);
    addSection ("Low Latency", 0);
    addSection ("Linear Phase", VantrelEffectProcessor::linearPhaseCodeOffset);
    return menu;
}

void MainMenu::chooseOversampling (int code)
{
    // On false, neither the oversampler nor the host is told anything.
    if (! audioProcessor.setOversamplingCode (code))
        return;

    audioProcessor.updateOversampler();

    // No parameter has moved, so the host would not know that there is something to save.
    audioProcessor.updateHostDisplay (
        juce::AudioProcessorListener::ChangeDetails().withNonParameterStateChanged (true));
}
