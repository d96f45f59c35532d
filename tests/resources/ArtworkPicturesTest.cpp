// Pictures of the artwork for people to look at (build/artefacts): a contact sheet of every
// strip's frames, and the pedal face with its controls placed where the editor puts them, at
// half size as the editor shows it at interface scale 1 and at full size.

#include "ArtworkTestSupport.h"

#include "FilmStrip.h"
#include "SharedConstantsGraphics.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace arttest;

// The controls one face picture shows. The knob values lie in 0..1, variant is a selector frame
// from 0 to 9, and on and pressed choose the LED and footswitch frames.
struct FaceState
{
    float sustain;
    float tone;
    float level;
    int variant;
    bool on;
    bool pressed;
};

// Frame `frame` of the strip drawn into the bounds, as the film-strip widgets draw it.
void drawFrame(juce::Graphics& g, const juce::Image& strip, int frames, int frame,
               juce::Rectangle<int> bounds)
{
    Velnor::FilmStrip::drawFrame(g, strip, Velnor::FilmStrip::geometryFor(strip, frames, {}), frame, bounds);
}

// Uses the frame count from the artwork table, which agrees with the 101 that face passes to
// drawFrame.
int knobFrame(float value)
{
    return Velnor::FilmStrip::frameForKnobValue(value, 0.0, 1.0, artwork("knob").frames);
}

juce::Image face(float scale, const FaceState& state)
{
    // The 1060 × 1300 face times the scale, rounded: 0.5 gives 530 × 650.
    const auto width = juce::roundToInt(1060.0f * scale);
    const auto height = juce::roundToInt(1300.0f * scale);
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::black);
    // Set after the black fill, so the background and the face-space bounds of the controls are
    // all scaled together and the control positions need no rescaling.
    g.addTransform(juce::AffineTransform::scale(scale));
    // Drawn first; each control frame is laid over it.
    g.drawImageAt(decode("background"), 0, 0);
    const auto knob = decode("knob");
    drawFrame(g, knob, 101, knobFrame(state.sustain), sustainKnobBounds);
    drawFrame(g, knob, 101, knobFrame(state.tone), toneKnobBounds);
    drawFrame(g, knob, 101, knobFrame(state.level), levelKnobBounds);
    // The LED strip has 4 frames; only the first (off) and the last (on) are shown here.
    drawFrame(g, decode("led"), 4, state.on ? 3 : 0, ledBounds);
    // variant is used directly as the frame index.
    drawFrame(g, decode("selector"), 10, state.variant, selectorBounds);
    Velnor::FilmStrip::ButtonState footswitch;
    footswitch.toggledOn = state.on;
    footswitch.down = state.pressed;
    // FilmStrip picks one of the 4 footswitch frames from the on and down states.
    drawFrame(g, decode("footswitch"), 4,
              Velnor::FilmStrip::frameForButton(Velnor::FilmStrip::ButtonStrip::footswitch, footswitch),
              footswitchBounds);
    return image;
}

// One strip's block on the sheet: its title, its table name, how many cells go in a row, the
// drawing scale, and the colour filled behind each cell.
struct Section
{
    const char* title;
    const char* name;
    int columns;
    float scale;
    juce::Colour ground;
};

juce::Image contactSheet()
{
    // The ground behind the control frames, whose edges fade out; the About artwork is drawn on
    // black instead.
    const juce::Colour paint{0xff2f7fbd};
    const Section sections[] = {
        {"knob: 101 frames, -150 to +150 degrees", "knob", 11, 1.0f, paint},
        {"footswitch: off, off pressed, on, on pressed", "footswitch", 4, 1.0f, paint},
        {"LED: off, 1, 2, on (three times enlarged)", "led", 4, 3.0f, paint},
        {"circuit-variant selector: frames 0 to 9", "selector", 2, 1.0f, paint},
        {"About artwork: 37 frames (half size)", "about", 10, 0.5f, juce::Colours::black},
    };
    constexpr int margin = 16;
    constexpr int titleHeight = 36;
    const auto font = juce::Font(juce::Typeface::Ptr(typefaceSemiBold.get())).withHeight(22.0f);

    // A first pass sizes the sheet. For the knob, a cell is 134 + 4 = 138 wide, so 11 columns need
    // 2 × 16 + 11 × 138 = 1550, and 101 frames need 10 rows of 142.
    auto width = 0;
    auto height = margin;
    for (const auto& s : sections)
    {
        const auto& art = artwork(s.name);
        const auto cellW = juce::roundToInt(static_cast<float>(art.width) * s.scale) + 4;
        const auto cellH = juce::roundToInt(static_cast<float>(art.frameHeight) * s.scale) + 4;
        width = std::max(width, 2 * margin + s.columns * cellW);
        // (frames + columns - 1) / columns rounds the row count up, so a part-filled last row is
        // included.
        height += titleHeight + ((art.frames + s.columns - 1) / s.columns) * cellH + margin;
    }
    juce::Image sheet(juce::Image::ARGB, width, height, true);
    juce::Graphics g(sheet);
    g.fillAll(juce::Colour(0xff202224));
    auto y = margin;
    for (const auto& s : sections)
    {
        const auto& art = artwork(s.name);
        const auto strip = decode(art);
        g.setColour(juce::Colours::white);
        g.setFont(font);
        g.drawText(s.title, margin, y, width - 2 * margin, titleHeight, juce::Justification::centredLeft);
        y += titleHeight;
        const auto w = juce::roundToInt(static_cast<float>(art.width) * s.scale);
        const auto h = juce::roundToInt(static_cast<float>(art.frameHeight) * s.scale);
        for (int frame = 0; frame < art.frames; ++frame)
        {
            // The column comes from frame % columns and the row from frame / columns, with the
            // same 4-pixel gap the sizing pass added.
            const juce::Rectangle<int> cell{margin + (frame % s.columns) * (w + 4),
                                            y + (frame / s.columns) * (h + 4), w, h};
            // The ground is filled before the frame is drawn, so transparent parts show it.
            g.setColour(s.ground);
            g.fillRect(cell);
            drawFrame(g, strip, art.frames, frame, cell);
        }
        // Advances by exactly the height the first pass reserved, so the sections stay inside the
        // sheet.
        y += ((art.frames + s.columns - 1) / s.columns) * (h + 4) + margin;
    }
    return sheet;
}

// Renders four pictures and saves each one. The test passes when every file exists; no pixels are
// checked.
TEST(ArtworkPictures, ContactSheetAndFaceCompositesAreKept)
{
    const FaceState playing{0.3f, 0.5f, 0.85f, 5, true, false};
    // Bypassed means off with the footswitch held down, at the other end of the knob travel.
    const FaceState bypassed{0.0f, 0.547f, 1.0f, 0, false, true};
    const struct
    {
        const char* name;
        juce::Image image;
    } pictures[] = {
        {"artwork-contact-sheet", contactSheet()},
        {"artwork-face-half-on", face(0.5f, playing)},
        {"artwork-face-half-bypassed", face(0.5f, bypassed)},
        {"artwork-face-full-on", face(1.0f, playing)},
    };
    for (const auto& picture : pictures)
    {
        // Names the picture whose save failed.
        SCOPED_TRACE(picture.name);
        EXPECT_TRUE(tsbtest::saveArtefact(picture.image, picture.name).existsAsFile());
    }
}
} // namespace
