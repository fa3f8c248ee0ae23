/*
 * Collects numbered choices in a stored menu and shows a copy of it on a popup click. The result
 * comes back asynchronously, is stored in selectedId and is then announced through onItemSelected.
 */
#include "ui/editor/RightClickMenu.h"

RightClickMenu::~RightClickMenu()
{
    juce::PopupMenu::dismissAllActiveMenus();
}

void RightClickMenu::addSectionHeader (const juce::String& title)
{
    if (title.isNotEmpty())
        menu.addSectionHeader (title);
}

void RightClickMenu::addItem (const juce::String& text)
{
    // The number goes up even for an empty text, so "A", "", "C" get 1 and 3, and C keeps index 2.
    ++numItems;

    if (text.isNotEmpty())
        menu.addItem (numItems, text);
}

void RightClickMenu::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        return;

    // Ticks go on a copy, which leaves the stored menu unmarked. Headers have the ID 0 and are
    // skipped, or they would match a selectedId of 0.
    auto shown = menu;

    for (juce::PopupMenu::MenuItemIterator iterator (shown); iterator.next();)
        if (auto& item = iterator.getItem(); item.itemID != 0)
            item.isTicked = item.itemID == selectedId;

    if (shown.getNumItems() == 0)
        shown.addItem (1, "No Options", false);

    shown.setLookAndFeel (&getLookAndFeel());
    shown.showMenuAsync ({}, juce::ModalCallbackFunction::forComponent (rightClickPopupMenuFinishedCallback, this));
}

void RightClickMenu::rightClickPopupMenuFinishedCallback (int result, RightClickMenu* component)
{
    // A result of 0 means the menu closed without a choice, and the component is null if it was
    // deleted meanwhile.
    if (result == 0 || component == nullptr)
        return;

    component->selectedId = result;
    juce::NullCheckedInvocation::invoke (component->onItemSelected);
}
