#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes the action of a menu item. JUCE runs it some time after the menu has closed, when the host may have closed the
    editor too; then it does nothing.
*/
inline std::function<void()> whileAlive (juce::Component& owner, std::function<void()> action)
{
    return [safeOwner = juce::Component::SafePointer (&owner), guarded = std::move (action)]
    {
        if (safeOwner != nullptr && guarded != nullptr)
            guarded();
    };
}

inline void showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options)
{
    menu.showMenuAsync (options, [] (int) { juce::PopupMenu::dismissAllActiveMenus(); });
}

/** Opens a folder in the system's file browser, if it exists. */
inline void showFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        folder.startAsProcess();
}
