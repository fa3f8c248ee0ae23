/*
 * Works a component in a real window by feeding mouse and key events to its peer, drives the open
 * pop-up menu through its accessibility handlers, and measures painted pixels. Mouse gestures are
 * built from hover, press and release and end in send, which sets JUCE's global modifiers and
 * stamps each event with a growing time. What JUCE defers runs in deliverMessages.
 */
#include "tests/support/Window.h"

void deliverMessages()
{
    // A round posts a marker and runs the loop until it arrives, so what was queued before it has
    // been delivered. What those messages post lands behind the marker and waits for the next
    // round, so a chain of more than four is left unfinished.
    constexpr int longestChainOfMessages = 4;

    for (int round = 0; round < longestChainOfMessages; ++round)
    {
        auto delivered = false;
        juce::MessageManager::callAsync ([&] { delivered = true; });

        while (! delivered)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
}

Window::Window (juce::Component& contentToShow) : content (contentToShow)
{
    content.setTopLeftPosition (100, 10);
    content.setVisible (true);
    content.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    content.getPeer()->grabFocus();
    // Left of and above the content, so no control starts out under the mouse.
    hover ({ -50, -5 });
}

Window::~Window()
{
    content.removeFromDesktop();
}

void Window::send (juce::Point<int> position, int modifiers)
{
    mousePosition = position;
    juce::ModifierKeys::currentModifiers = modifiers;
    content.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), modifiers,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, ++time);
}

void Window::hover (juce::Point<int> position)
{
    // JUCE asks the display where the pointer is. Asking once here also brings in the event that moving it causes.
    juce::Desktop::setMousePosition (content.localPointToGlobal (position));
    juce::Desktop::getMousePosition();
    deliverMessages();
    send (position, 0);
}

void Window::press (juce::Point<int> position, int modifiers, int button)
{
    hover (position);
    // Moves the clock past the double-click timeout, so a press soon after another at the same
    // place still counts as a first click.
    time += 2 * juce::MouseEvent::getDoubleClickTimeout();
    send (position, button | modifiers);
}

void Window::dragTo (juce::Point<int> position, int modifiers)
{
    send (position, juce::ModifierKeys::leftButtonModifier | modifiers);
}

void Window::holdKeys (int modifiers)
{
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::leftButtonModifier | modifiers;
    content.getPeer()->handleModifierKeysChange();
}

void Window::release()
{
    // No button flag means that the button is up. It comes up where the last event was, such as
    // the end of a drag.
    send (mousePosition, 0);
    deliverMessages();
}

void Window::click (juce::Point<int> position, int button)
{
    press (position, 0, button);
    release();
}

void Window::doubleClick (juce::Point<int> position)
{
    press (position);
    // Sent directly, since press would move the clock on. With the first press at time t, the
    // second comes at t + 2.
    send (position, 0);
    send (position, juce::ModifierKeys::leftButtonModifier);
    release();
}

void Window::drag (juce::Point<int> from, juce::Point<int> to)
{
    press (from);
    dragTo (to);
    release();
}

void Window::type (const juce::String& text)
{
    for (const auto character : text)
        content.getPeer()->handleKeyPress (juce::KeyPress ((int) character, {}, character));

    deliverMessages();
}

void Window::pressKey (int keyCode)
{
    content.getPeer()->handleKeyPress (juce::KeyPress (keyCode));
    deliverMessages();
}

juce::Point<int> Window::centreOf (const juce::Component& target) const
{
    return content.getLocalArea (&target, target.getLocalBounds()).getCentre();
}

namespace OpenMenu
{
namespace
{
/** A menu's rows are private to JUCE, but it describes them to screen readers. */
std::vector<juce::AccessibilityHandler*> rows()
{
    std::vector<juce::AccessibilityHandler*> found;

    // The topmost modal component is the menu opened last, so while a sub-menu is open its rows
    // are found and not its parent's.
    if (const auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* child : menu->getChildren())
            if (auto* row = child->getAccessibilityHandler(); row != nullptr && row->getTitle().isNotEmpty())
                found.push_back (row);

    return found;
}
} // namespace

Texts items()
{
    Texts texts;

    for (const auto* row : rows())
        texts.push_back ((row->getCurrentState().isChecked() ? "* " : "") + row->getTitle());

    return texts;
}

void trigger (const juce::String& text, int occurrence)
{
    using Action = juce::AccessibilityActionType;

    // The count drops only on a matching title: with occurrence 1, the first match lowers it to 0
    // and the second is taken. Opening a sub-menu is tried before pressing.
    for (const auto* row : rows())
        if (row->getTitle() == text && occurrence-- == 0)
            if (row->getActions().invoke (Action::showMenu) || row->getActions().invoke (Action::press))
                return;

    throw std::runtime_error ("the menu has no item " + text.toStdString());
}

void choose (const juce::String& text, int occurrence)
{
    trigger (text, occurrence);
    deliverMessages();
}

void dismiss()
{
    juce::PopupMenu::dismissAllActiveMenus();
    deliverMessages();
}
} // namespace OpenMenu

juce::Image paintOf (juce::Component& component)
{
    // At least one pixel each way, because an image without a size is invalid. Unpainted areas
    // stay transparent.
    juce::Image image (juce::Image::ARGB, std::max (component.getWidth(), 1), std::max (component.getHeight(), 1),
                       true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

juce::Rectangle<int> inkBounds (const juce::Image& image, std::optional<juce::Colour> colour)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::Rectangle<int> bounds;

    // A union with an empty rectangle is the other one, so no match gives an empty result. Pixels
    // at (2, 3) and (5, 4) give x 2, y 3, width 4, height 2.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto pixel = pixels.getPixelColour (x, y); colour ? pixel == *colour : ! pixel.isTransparent())
                bounds = bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}
