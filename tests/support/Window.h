#pragma once

#include "tests/support/Sandbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

using Texts = std::vector<juce::String>;

/** Delivers the messages that are waiting, and those that they post in turn. */
void deliverMessages();

/** Puts a component into a real window and works it with the mouse and the keyboard. Events enter where the system's
    do, so hit-testing, hovering and click counting are JUCE's own. Positions are those of the content.
*/
class Window
{
public:
    explicit Window (juce::Component& contentToShow);
    ~Window();

    void hover (juce::Point<int> position);
    void press (juce::Point<int> position, int modifiers = 0, int button = juce::ModifierKeys::leftButtonModifier);
    void dragTo (juce::Point<int> position, int modifiers = 0);
    void release();

    /** Presses or releases modifier keys while the button is down and the mouse is still. */
    void holdKeys (int modifiers);

    void click (juce::Point<int> position, int button = juce::ModifierKeys::leftButtonModifier);
    void click (const juce::Component& target) { click (centreOf (target)); }
    void doubleClick (juce::Point<int> position);
    void drag (juce::Point<int> from, juce::Point<int> to);

    void type (const juce::String& text);
    void pressKey (int keyCode);

    juce::Point<int> centreOf (const juce::Component& target) const;

private:
    void send (juce::Point<int> position, int modifiers);

    juce::Component& content;
    juce::Point<int> mousePosition;
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** The pop-up menu that is open, as a user reads and works it. */
namespace OpenMenu
{
/** The texts of the items, with "* " before a ticked one. Empty if no menu is open. */
Texts items();

/** Opens a sub-menu or chooses an item. Of items with the same text, `occurrence` counts from 0. */
void choose (const juce::String& text, int occurrence = 0);

/** Chooses without delivering messages, which leaves the item's action pending. */
void trigger (const juce::String& text, int occurrence = 0);

void dismiss();
} // namespace OpenMenu

/** Every descendant of the type, from back to front. */
template <typename Type>
std::vector<Type*> findAll (const juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findAll<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** The first descendant of the type whose tooltip starts with the text. */
template <typename Type = juce::Component>
Type& find (const juce::Component& root, const juce::String& tooltipStart = {})
{
    for (auto* candidate : findAll<Type> (root))
    {
        auto* client = dynamic_cast<juce::TooltipClient*> (candidate);

        if (tooltipStart.isEmpty() || (client != nullptr && client->getTooltip().startsWith (tooltipStart)))
            return *candidate;
    }

    throw std::runtime_error ("no such component: " + tooltipStart.toStdString());
}

/** Paints the component once. */
juce::Image paintOf (juce::Component& component);

/** The smallest rectangle around every pixel that has any colour, or exactly the given one. */
juce::Rectangle<int> inkBounds (const juce::Image& image, std::optional<juce::Colour> colour = {});

namespace juce
{
inline void PrintTo (const Rectangle<int>& area, std::ostream* stream)
{
    *stream << area.toString();
}
inline void PrintTo (const Colour& colour, std::ostream* stream)
{
    *stream << colour.toString();
}
} // namespace juce
