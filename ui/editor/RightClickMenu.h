#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An invisible area that offers a list of choices on a right-click, and remembers the last one. Message thread only.
 */
class RightClickMenu final : public juce::Component, public juce::SettableTooltipClient
{
public:
    ~RightClickMenu() override;

    void addSectionHeader (const juce::String& title);

    /** Items are numbered from 1. An empty text uses up a number without adding an item. */
    void addItem (const juce::String& text);

    /** 0 while nothing is selected. */
    int getSelectedId() const { return selectedId; }
    int getSelectedIndex() const { return selectedId - 1; }

    /** Does not call onItemSelected. */
    void setSelectedIndex (int index) { selectedId = index + 1; }

    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onItemSelected;

private:
    static void rightClickPopupMenuFinishedCallback (int result, RightClickMenu* component);

    juce::PopupMenu menu;
    int selectedId = 0, numItems = 0;
};
