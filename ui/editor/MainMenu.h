#pragma once

#include "engine/PluginProcessorBase.h"
#include "ui/widgets/PathButton.h"

/** The header's menu icon. */
class MenuButton final : public PathButton
{
public:
    MenuButton();
};

/** The header's menu: oversampling, tooltips, size, documentation and the about screen. Message thread only. */
class MainMenu final : public juce::Component
{
public:
    explicit MainMenu (VantrelEffectProcessor& processor);

    void resized() override;

    std::function<void()> onResetSize, onShowAbout, onToggleTooltips;

private:
    juce::PopupMenu createMenu();
    juce::PopupMenu createOversamplingMenu();
    void chooseOversampling (int code);

    VantrelEffectProcessor& audioProcessor;
    MenuButton menuButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainMenu)
};
