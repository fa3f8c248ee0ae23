/*
 * Paints the standard JUCE widgets of an editor and supplies their fonts, sizes and colours. The
 * constructor fills the colour table once; the drawing methods then look colours up at paint time,
 * on the widget or on this object, and take the remaining ones from Palette. The one piece of
 * changing state is scale, which textHeight() turns into the common font size and which the knob,
 * pill and toggle code multiply into their strokes and insets. Long drawing jobs are split into
 * helpers that share a rectangle or the current colour of the Graphics, so the order of their
 * calls matters.
 */
#include "ui/look/VantrelLookAndFeel.h"
#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"

#include <BinaryData.h>

namespace
{
constexpr float referenceTextHeight = 17.0f;
// Shared by text editors, combo boxes and tooltips, so that their corners match.
constexpr float fieldCornerSize = 5.0f;
// In pixels and not multiplied by scale, so a larger scale fits fewer words on a line.
constexpr float widestTooltip = 400.0f;

// The top of a rotary slider's usual range of angles.
constexpr float twelveOClock = juce::MathConstants<float>::twoPi;

juce::Typeface::Ptr createTypeface()
{
    return juce::Typeface::createSystemTypefaceFor (BinaryData::CondensedSansMedium_ttf,
                                                    BinaryData::CondensedSansMedium_ttfSize);
}

// Tests only that the limits mirror each other: -12 to 12 is bipolar, while 0 to 1 and -24 to -6
// are not. Callers then start the coloured fill at the middle of the travel, which is where an
// unskewed symmetric range has its zero.
bool isBipolar (const juce::Slider& slider)
{
    return juce::approximatelyEqual (-slider.getMinimum(), slider.getMaximum());
}

// Looks at the direct parent only. An editor with no parent gives false, because a dynamic_cast of
// null is null.
bool isInAlertWindow (const juce::TextEditor& editor)
{
    return dynamic_cast<const juce::AlertWindow*> (editor.getParentComponent()) != nullptr;
}

// Strokes with the colour that the caller has already set on g. The path stays open, so no line
// joins end to start.
void strokeChevron (juce::Graphics& g, juce::Point<float> start, juce::Point<float> tip, juce::Point<float> end)
{
    juce::Path path;
    path.startNewSubPath (start);
    path.lineTo (tip);
    path.lineTo (end);
    g.strokePath (path, juce::PathStrokeType (2.0f));
}

void drawSeparator (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    auto line = area.reduced (5, 0);
    // Skips the rows above the middle one: a height of 9 gives 9 * 0.5 - 0.5 = 4, so the line
    // fills the fifth row with four on either side.
    line.removeFromTop (juce::roundToInt ((float) line.getHeight() * 0.5f - 0.5f));
    g.setColour (colour);
    g.fillRect (line.removeFromTop (1));
}

/** Takes its room from the right of the row. */
void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row, float height)
{
    // The strip's left edge is read after it has been cut off, so the arrow starts where the
    // remaining row ends. With a height of 10 the strip is 10 wide and the chevron inside it 6
    // wide and 10 tall.
    const auto x = (float) row.removeFromRight ((int) height).getX();
    const auto y = (float) row.getCentreY();
    strokeChevron (g, { x, y - height / 2.0f }, { x + 0.6f * height, y }, { x, y + height / 2.0f });
}
} // namespace

// Sets defaults for the whole look; a colour set on a single component still wins over them. The
// tooltip's background and outline are not in the table and keep the values of LookAndFeel_V4. A
// later setColourScheme() would write over these entries, as it sets the base class's colours
// anew.
VantrelLookAndFeel::VantrelLookAndFeel()
{
    using namespace juce;

    // The family's own accent, which a product's editor replaces.
    const Colour familyAccent { 0xffec6a58 };
    const Colour menuBackground { 0xff16171a };
    const Colour focusedEdge { 0x26ffffff };
    const auto dimText = Palette::withAlpha (Palette::slate, 0x99);
    const auto fieldText = Palette::withAlpha (Palette::slate, 0xcc);

    // The accent reaches four entries: the slider fill, the toggle tick, and the background and
    // text of a highlighted menu item. Replacing it means setting all four, since the menu
    // background is a blend computed here once, with a tenth of the accent in it.
    const std::initializer_list<std::pair<int, Colour>> table {
        { ResizableWindow::backgroundColourId, Palette::background },
        { Label::textColourId, dimText },
        { Slider::rotarySliderFillColourId, familyAccent },
        { Slider::rotarySliderOutlineColourId, Palette::edge },
        { Slider::thumbColourId, Palette::slate },
        { ToggleButton::tickColourId, familyAccent },
        { DrawableButton::backgroundOnColourId, Colours::transparentWhite },
        { DrawableButton::backgroundColourId, Colours::transparentWhite },
        { TextButton::textColourOffId, Palette::slate },
        { TextButton::buttonColourId, Palette::withAlpha (Palette::slate, 0x0d) },
        { ComboBox::backgroundColourId, Colours::transparentBlack },
        { ComboBox::textColourId, fieldText },
        { ComboBox::arrowColourId, fieldText },
        { ComboBox::outlineColourId, Palette::edge },
        { ComboBox::focusedOutlineColourId, focusedEdge },
        { PopupMenu::backgroundColourId, menuBackground },
        { PopupMenu::textColourId, dimText },
        { PopupMenu::headerTextColourId, Palette::withAlpha (Palette::slate, 0xb2) },
        { PopupMenu::highlightedBackgroundColourId, menuBackground.interpolatedWith (familyAccent, 0.1f) },
        { PopupMenu::highlightedTextColourId, familyAccent },
        { TextEditor::backgroundColourId, Colours::transparentBlack },
        { TextEditor::textColourId, fieldText },
        { TextEditor::highlightColourId, fieldText },
        { CaretComponent::caretColourId, fieldText },
        { TextEditor::highlightedTextColourId, Colours::black },
        { TextEditor::outlineColourId, Palette::edge },
        { TextEditor::focusedOutlineColourId, focusedEdge },
        { TextEditor::shadowColourId, Colours::transparentBlack },
        { TooltipWindow::textColourId, Palette::slate },
    };

    for (const auto& [id, colour] : table)
        setColour (id, colour);

    setDefaultSansSerifTypeface (createTypeface());
}

// Gives 17 at a scale of 1 and 25.5 at 1.5. Since scale is a plain field, changing it repaints
// nothing by itself, and fonts that were handed out earlier keep their old height.
float VantrelLookAndFeel::textHeight() const
{
    return referenceTextHeight * scale;
}

// The requested font is ignored, so its name and its bold or italic style do not change the
// typeface.
juce::Typeface::Ptr VantrelLookAndFeel::getTypefaceForFont (const juce::Font&)
{
    return createTypeface();
}

// A dot instead of a tick: it is half as wide as the given height and centred in a square of that
// height, so a height of 20 gives a dot of 10 with a margin of 5 all round.
juce::Path VantrelLookAndFeel::getTickShape (float height)
{
    juce::Path dot;
    dot.addEllipse (juce::Rectangle (height, height).reduced (0.25f * height));
    return dot;
}

void VantrelLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                               const juce::Colour& backgroundColour, bool, bool)
{
    Shapes::drawRecess (g, button.getLocalBounds().toFloat(), 4.0f, backgroundColour);
}

// The button's height caps the text: one 16 pixels high gets 14.4, while one 30 pixels high gets
// the full 17 at a scale of 1.
juce::Font VantrelLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return { std::min ((float) buttonHeight * 0.9f, textHeight()) };
}

void VantrelLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    // Runs from 0.6 at rest through 0.8 when highlighted to 1.0 when also pressed, so the sum
    // never passes full opacity. It replaces the alpha of the text colour rather than multiplying
    // it.
    const auto alpha = (highlighted ? 0.8f : 0.6f) + (down ? 0.2f : 0.0f);

    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (button.findColour (juce::TextButton::textColourOffId).withAlpha (alpha));
    g.drawText (button.getButtonText(), button.getLocalBounds().toFloat(), juce::Justification::centred, false);
}

void VantrelLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool)
{
    // The lamp colour is settled first because the halo of a lit button is made from it, so that
    // hovering brightens both. The halo of an unlit button is a fixed colour and only its lamp
    // reacts.
    const auto isOn = button.getToggleState();
    const auto lamp = (isOn ? button.findColour (juce::ToggleButton::tickColourId) : Palette::darkSlate)
                          .withMultipliedBrightness (highlighted ? 1.5f : 1.0f);
    const auto outer = Shapes::largestSquareIn (button.getLocalBounds().toFloat());
    const auto inner = outer.reduced (5.0f * scale);

    g.setColour (isOn ? Palette::withAlpha (lamp, 0x1a) : Palette::faintEdge);
    g.fillEllipse (outer);
    g.setColour (lamp);
    g.fillEllipse (inner);
    g.setColour (Palette::glint);
    // A stroke is centred on its path, so insetting by half of its 3 pixels puts the outer edge of
    // the rim exactly on the edge of the lamp.
    g.drawEllipse (inner.reduced (1.5f), 3.0f);
}

void VantrelLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));

    // Inside an alert window the field is a plain rectangle with a line along its bottom row. That
    // line has to be drawn here, because drawTextEditorOutline() returns early for such an editor.
    if (isInAlertWindow (editor))
    {
        g.fillRect (0, 0, width, height);
        g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
        g.drawHorizontalLine (height - 1, 0.0f, (float) width);
    }
    else
    {
        g.fillRoundedRectangle (juce::Rectangle (width, height).toFloat(), fieldCornerSize);
    }
}

void VantrelLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (isInAlertWindow (editor) || ! editor.isEnabled())
        return;

    // Passing true also counts focus held by a child of the editor. A read-only editor keeps the
    // thin, ordinary outline even when it has the focus.
    const auto isEditing = editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    const auto thickness = isEditing ? 2.0f : 1.0f;

    g.setColour (
        editor.findColour (isEditing ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId));
    // Insetting by half the thickness keeps the whole stroke inside the component, which would
    // otherwise clip its outer half.
    g.drawRoundedRectangle (juce::Rectangle (width, height).toFloat().reduced (thickness / 2.0f), fieldCornerSize,
                            thickness);
}

// Works inwards from both ends of the row: the mark is cut from the left and the arrow from the
// right, and the text gets what is left. The colour chosen near the top serves the tick, the arrow
// and both texts, so it must be set before any of them is drawn.
void VantrelLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                            const juce::String& text, const juce::String& shortcutKeyText,
                                            const juce::Drawable* icon, const juce::Colour* textColour)
{
    const auto menuTextColour = findColour (juce::PopupMenu::textColourId);

    if (isSeparator)
    {
        drawSeparator (g, area, menuTextColour.withAlpha (0.3f));
        return;
    }

    auto row = area.reduced (1);

    // An inactive item is never shown as highlighted. On a highlighted one the item's own
    // textColour gives way to the highlight colour, which keeps it readable on that background.
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (row);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (
            (textColour != nullptr ? *textColour : menuTextColour).withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // Narrow menus get a smaller side margin: a width of 80 gives 4 pixels, and from 100 upwards
    // it stays at 5.
    row.reduce (std::min (5, area.getWidth() / 20), 0);
    // An item 28 pixels high leaves a row of 26, hence text of at most 20. This limit also sets
    // the width of the mark column, whatever font size is used in the end.
    const auto tallestText = (float) row.getHeight() / 1.3f;
    const juce::Font font (std::min (textHeight(), tallestText));

    drawPopupMenuMark (g, row, tallestText, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, row, 0.6f * getPopupMenuFont().getAscent());

    row.removeFromRight (3);
    g.setFont (font);
    g.drawFittedText (text, row, juce::Justification::centredLeft, 1);
    g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
    g.drawText (shortcutKeyText, row, juce::Justification::centredRight, true);
}

/** Takes its room from the left of the row. */
void VantrelLookAndFeel::drawPopupMenuMark (juce::Graphics& g, juce::Rectangle<int>& row, float size,
                                            const juce::Drawable* icon, bool isTicked)
{
    // The column is taken even when there is neither icon nor tick, so that ticked and unticked
    // items line up. An icon takes half as much again as a gap: a size of 20 moves the text by 30
    // pixels.
    const auto area = row.removeFromLeft (juce::roundToInt (size)).toFloat();

    // An icon has precedence, so a ticked item that has one shows no dot. Icons are shrunk to fit
    // but never enlarged.
    if (icon != nullptr)
    {
        icon->drawWithin (g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        row.removeFromLeft (juce::roundToInt (size * 0.5f));
    }
    else if (isTicked)
    {
        // Cutting a third from each side leaves the dot the middle third of the column.
        Shapes::fillFitted (g, getTickShape (1.0f), area.reduced (area.getWidth() / 3.0f, 0.0f));
    }
}

juce::Font VantrelLookAndFeel::getPopupMenuFont()
{
    return { textHeight() };
}

void VantrelLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                       juce::ComboBox& box)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();
    // Square corners inside a property panel's choice row, rounded ones elsewhere.
    const auto cornerSize =
        box.findParentComponentOfClass<juce::ChoicePropertyComponent>() != nullptr ? 0.0f : fieldCornerSize;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerSize, 1.0f);

    // The arrow sits in the last 30 pixels: in a box 120 wide x is 90, and the chevron runs from
    // 93 to 107 with its tip at 100. These offsets do not follow scale.
    const auto x = bounds.getRight() - 30.0f, y = bounds.getCentreY();
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    strokeChevron (g, { x + 3.0f, y - 2.0f }, { x + 10.0f, y + 3.0f }, { x + 17.0f, y - 2.0f });
}

juce::Font VantrelLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return { std::min ((float) box.getHeight(), textHeight()) };
}

juce::Label* VantrelLookAndFeel::createComboBoxTextBox (juce::ComboBox& box)
{
    // Left to JUCE, the text would turn white and jump to the top of the box while it is being typed.
    auto* label = LookAndFeel_V4::createComboBoxTextBox (box);
    label->setColour (juce::Label::textWhenEditingColourId, findColour (juce::ComboBox::textColourId));
    // The text editor exists only while the label is being edited, so its layout has to be set
    // each time it opens. The callback is stored in the label it points to and so cannot outlive
    // it.
    label->onEditorShow = [label]
    {
        label->getCurrentTextEditor()->setJustification (juce::Justification::centredLeft);
        label->getCurrentTextEditor()->setIndents (label->getBorderSize().getLeft(), 0);
    };

    return label;
}

void VantrelLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float startAngle, float endAngle, juce::Slider& slider)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();

    if (slider.getSliderStyle() != juce::Slider::RotaryVerticalDrag)
    {
        drawPill (g, area, slider);
        return;
    }

    const auto square = Shapes::largestSquareIn (area);
    // A sliderPos of 0 gives startAngle and 1 gives endAngle. The arcs and the pointer share this
    // one angle, so they cannot disagree.
    const auto angle = juce::jmap (sliderPos, startAngle, endAngle);
    drawKnobArcs (g, square, { startAngle, endAngle }, angle, slider);
    drawKnobBody (g, square, angle, slider);
}

void VantrelLookAndFeel::drawKnobArcs (juce::Graphics& g, juce::Rectangle<float> square, juce::Range<float> travel,
                                       float angle, const juce::Slider& slider) const
{
    const auto thickness = 2.0f * scale;
    // Taking off the thickness before halving makes the outer edge of the arc touch the square
    // without crossing it.
    const auto radius = (square.getWidth() - thickness) / 2.0f;

    const auto strokeArc = [&] (juce::Range<float> angles, int colourId)
    {
        juce::Path arc;
        arc.addCentredArc (square.getCentreX(), square.getCentreY(), radius, radius, 0.0f, angles.getStart(),
                           angles.getEnd(), true);
        g.setColour (slider.findColour (colourId));
        g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::butt });
    };

    strokeArc (travel, juce::Slider::rotarySliderOutlineColourId);

    // A disabled slider keeps only the outline arc. Range::between() sorts its ends, so a bipolar
    // fill can run either way from the top: with a travel of 1.2 pi to 2.8 pi and a position of
    // 0.25, it covers 1.6 pi to 2 pi.
    if (slider.isEnabled())
        strokeArc (juce::Range<float>::between (isBipolar (slider) ? twelveOClock : travel.getStart(), angle),
                   juce::Slider::rotarySliderFillColourId);
}

void VantrelLookAndFeel::drawKnobBody (juce::Graphics& g, juce::Rectangle<float> square, float angle,
                                       const juce::Slider& slider) const
{
    const auto centre = square.getCentre();
    const auto knob = Shapes::squareAround (centre, 0.766f * square.getWidth());
    const auto radius = knob.getWidth() / 2.0f;

    // The gradient is radial and centred on the top of the knob, with the knob's height as its
    // radius, so the rim is brightest at the top and fades towards the bottom.
    g.setGradientFill ({ juce::Colour (0x4fffffff), centre.withY (knob.getY()), juce::Colour (0x1a999999),
                         centre.withY (knob.getBottom()), true });
    g.drawEllipse (knob, 1.5f);

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.drawLine ({ centre.getPointOnCircumference (0.375f * radius, angle),
                  centre.getPointOnCircumference (0.75f * radius, angle) },
                std::min (2.0f * scale, 2.0f));
}

// Everything is placed around the centre of area, and area itself does not limit the track, which
// is always 114 by 5 times scale. The value is read from the slider, as no position is passed in.
void VantrelLookAndFeel::drawPill (juce::Graphics& g, juce::Rectangle<float> area, juce::Slider& slider) const
{
    Shapes::drawRecess (g, area, 10.0f, Palette::well);

    const auto track = area.withSizeKeepingCentre (114.0f * scale, 5.0f * scale);
    g.setColour (Palette::edge);
    g.fillRoundedRectangle (track, 2.5f);

    const auto thumbRadius = 6.0f * scale;
    // Shortening the travel by the thumb's radius keeps the thumb within the track at both limits:
    // at a scale of 1 its centre moves over 102 of the 114 pixels.
    const auto travel = track.reduced (thumbRadius, 0.0f);
    const auto thumb = travel.getRelativePoint ((float) slider.valueToProportionOfLength (slider.getValue()), 0.5f);
    const auto groove = track.reduced (1.5f * scale);
    const auto bipolar = isBipolar (slider);

    if (bipolar)
    {
        g.setColour (Palette::slate);
        g.drawVerticalLine ((int) travel.getCentreX(), track.getY() - 6.0f, track.getY() - 3.0f);
        g.drawVerticalLine ((int) travel.getCentreX(), track.getBottom() + 3.0f, track.getBottom() + 6.0f);
    }

    const auto origin = bipolar ? groove.getCentreX() : groove.getX();
    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    // Built from two opposite corners, which Rectangle puts in order, so a bipolar fill is also
    // right when the thumb is left of the centre. The thumb is drawn afterwards and covers the end
    // of the fill.
    g.fillRoundedRectangle ({ { origin, groove.getY() }, { thumb.x, groove.getBottom() } },
                            (bipolar ? 1.5f : 1.0f) * scale);

    Shapes::drawThumb (g, Shapes::squareAround (thumb, 2.0f * thumbRadius), Palette::thumb);
}

// Used both to measure and to paint a tooltip, so the lines break in the same places and fit the
// bounds that were worked out.
juce::TextLayout VantrelLookAndFeel::layOutTooltip (const juce::String& text) const
{
    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, juce::Font (textHeight()), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (attributed, widestTooltip);
    return layout;
}

juce::Rectangle<int> VantrelLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                           juce::Rectangle<int> parentArea)
{
    const auto layout = layOutTooltip (tipText);
    const auto width = (int) (layout.getWidth() + 24.0f), height = (int) (layout.getHeight() + 16.0f);
    // The tooltip opens towards the middle of the parent area. In an area of 800 by 600 with the
    // mouse at (700, 500), a tooltip of 124 by 36 goes to (564, 458), ending 12 pixels left of the
    // mouse and 6 above it. The final constraint moves it back inside if it still sticks out.
    const auto x = screenPos.x > parentArea.getCentreX() ? screenPos.x - (width + 12) : screenPos.x + 24;
    const auto y = screenPos.y > parentArea.getCentreY() ? screenPos.y - (height + 6) : screenPos.y + 6;

    return juce::Rectangle (x, y, width, height).constrainedWithin (parentArea);
}

void VantrelLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.reduced (1.0f), fieldCornerSize);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (1.5f), fieldCornerSize, 1.0f);

    layOutTooltip (text).draw (g, bounds);
}
