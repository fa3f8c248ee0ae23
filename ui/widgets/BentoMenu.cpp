/*
 * Shows a grid of icon buttons that acts as a single choice. A click runs the cell's onClick,
 * which calls setSelectedIndex() to light one cell and store its index in selectedValue, and then
 * reports the change. BentoMenuAttachment links that same value to a parameter. Cells get their
 * bounds only in resized(), so they must be added, and rows set, before the menu is laid out.
 */
#include "ui/widgets/BentoMenu.h"
#include "ui/look/Shapes.h"

namespace
{
// The flags are bits that can be combined: topLeft | topRight is 3 and leaves the bottom corners
// square.
juce::Path roundedRectangle (juce::Rectangle<float> area, float cornerSize, int cornerFlags)
{
    const auto rounds = [cornerFlags] (int corner) { return (cornerFlags & corner) != 0; };

    juce::Path path;
    path.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), cornerSize, cornerSize,
                              rounds (BentoMenuItem::topLeft), rounds (BentoMenuItem::topRight),
                              rounds (BentoMenuItem::bottomLeft), rounds (BentoMenuItem::bottomRight));
    return path;
}
} // namespace

BentoMenuItem::BentoMenuItem (int roundedCornerFlags, juce::Path icon, juce::StringRef tooltip)
    : Button ({}),
      cornerFlags (roundedCornerFlags),
      iconPath (std::move (icon))
{
    setTooltip (tooltip);
}

void BentoMenuItem::setIconPadding (float padding)
{
    // Stored as given and limited only when painting, because the limit depends on the cell's
    // size.
    iconPadding = padding;
    repaint();
}

void BentoMenuItem::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto accent = getLookAndFeel().findColour (juce::ToggleButton::tickColourId);
    const auto bounds = getLocalBounds().toFloat();
    const auto isLit = getToggleState();

    g.setColour (isLit ? accent : Palette::withAlpha (accent, highlighted ? 0x26 : 0x1a));
    g.fillPath (roundedRectangle (bounds, 3.0f, cornerFlags));

    // A cell of 40 by 40 gives an icon area of 20 by 30, so the padding is held between 0 and 3.75
    // pixels.
    const auto iconArea = bounds.getProportion (juce::Rectangle (0.25f, 0.125f, 0.5f, 0.75f));
    g.setColour (isLit ? Palette::background : accent);
    Shapes::fillFitted (g, iconPath, iconArea.reduced (std::clamp (iconPadding, 0.0f, iconArea.getHeight() / 8.0f)));
}

void BentoMenu::addItem (int roundedCornerFlags, juce::Path icon, juce::StringRef tooltip)
{
    // Read before the cell is added, so it is the new cell's own position. It stays right because
    // cells are never removed.
    const auto index = items.size();
    auto* item = items.add (std::make_unique<BentoMenuItem> (roundedCornerFlags, std::move (icon), tooltip));

    item->setIconPadding (iconPadding);
    item->onClick = [this, index]
    {
        // The selection is stored first, so the callback already sees the new index. The callback
        // may be left empty.
        setSelectedIndex (index);
        juce::NullCheckedInvocation::invoke (onSelectionChange);
    };

    addAndMakeVisible (item);
}

void BentoMenu::setSelectedIndex (int index)
{
    // With four cells, 7 becomes 3 and -1 becomes 0. The std::max keeps the upper limit from
    // falling below the lower one in an empty menu, which std::clamp does not allow.
    const auto selected = std::clamp (index, 0, std::max (items.size() - 1, 0));

    for (int i = 0; i < items.size(); ++i)
        items[i]->setToggleState (i == selected, juce::dontSendNotification);

    selectedValue = selected;
}

void BentoMenu::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 6.0f;
    const auto bounds = getLocalBounds().toFloat();
    const auto bottomCorners = squareBottomCorners ? 0 : BentoMenuItem::bottomLeft | BentoMenuItem::bottomRight;
    const auto corners = BentoMenuItem::topLeft | BentoMenuItem::topRight | bottomCorners;

    g.setColour (Palette::faintEdge);
    g.strokePath (roundedRectangle (bounds.reduced (0.5f), cornerSize, corners), juce::PathStrokeType (1.0f));
    g.setColour (Palette::background);
    g.fillPath (roundedRectangle (bounds.reduced (1.0f), cornerSize, corners));
}

void BentoMenu::resized()
{
    constexpr int margin = 4, gap = 2;
    const auto grid = getLocalBounds().reduced (margin - gap / 2);
    const auto width = grid.getWidth(), height = grid.getHeight();
    // The number of cells should be a multiple of rows, and rows at least 1, as it is a divisor.
    // Eight cells in two rows give four columns, and cell 5 lands in column 1 of row 1.
    const auto columns = std::max (items.size() / rows, 1);

    // Multiplying before dividing spreads leftover pixels over the grid. A menu 120 wide with
    // three columns has slots of 38 and cells of 36 at 4, 42 and 80, which leaves 4 pixels at the
    // right edge too.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setBounds ((i % columns) * width / columns + margin, (i / columns) * height / rows + margin,
                             std::max (width / columns - gap, 0), std::max (height / rows - gap, 0));
}

// The lambdas refer to the parameter and the menu, so both must outlive the attachment.
BentoMenuAttachment::BentoMenuAttachment (juce::RangedAudioParameter& parameter, BentoMenu& menu,
                                          juce::UndoManager* undoManager)
    : ValueAttachment (
        parameter, menu.selectedValue,
        [&] (float choice) {
            // Choice 3 of 0 to 4 becomes 0.75, and times 4 that is cell 3. The cells are counted
            // at each call, so all must be added before a value arrives.
            menu.setSelectedIndex (
                juce::roundToInt (parameter.convertTo0to1 (choice) * (float) (menu.getNumItems() - 1)));
        },
        [&] { return (float) menu.selectedValue.getValue(); }, undoManager)
{}
