#include "AnimationScrambledString.h"
#include "AnimationScrollingString.h"
#include "AnimationStrip.h"
#include "ScrambleSequence.h"
#include "StripPlayhead.h"

#include "SharedConstantsGraphics.h"
#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using Velnor::Animation::ScrambleSequence;
using Velnor::Animation::StripPlayhead;

namespace
{
// The frames a strip of frameCount frames should show tick after tick, written out from its
// description: forward from frame 2 to the last, the last held for holdTicks ticks in all,
// back down to frame 1, and again.
std::vector<int> describedFrames(int frameCount, int holdTicks, int ticks)
{
    std::vector<int> frames;
    const auto last = frameCount - 1;
    while (static_cast<int>(frames.size()) < ticks)
    {
        for (int f = 2; f <= last; ++f)
            frames.push_back(f);
        for (int i = 1; i < holdTicks; ++i)
            frames.push_back(last);
        for (int f = last - 1; f >= 1; --f)
            frames.push_back(f);
    }
    frames.resize(static_cast<std::size_t>(ticks));
    return frames;
}

// The y of the first row holding any ink, or -1.
int firstInkedRow(const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > 64)
                return y;
    return -1;
}
} // namespace

// 37 frames at 24 Hz with a 9 s hold: 1..36 forward, 216 ticks on 36, back to 1 for one tick.
TEST(StripPlayhead, ForwardHoldBackward)
{
    constexpr int frames = 37;
    constexpr int hold = 9 * 24;
    const auto expected = describedFrames(frames, hold, 3 * 285 + 40);

    StripPlayhead playhead;
    EXPECT_EQ(playhead.getCurrentFrame(), 1);
    std::vector<int> shown;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        playhead.advance(frames, hold);
        shown.push_back(playhead.getCurrentFrame());
    }
    EXPECT_EQ(shown, expected);

    // The last frame stays exactly for the hold, frame 1 for a single tick, frame 0 never.
    int run = 0;
    int longest = 0;
    for (const auto f : shown)
    {
        run = f == frames - 1 ? run + 1 : 0;
        longest = std::max(longest, run);
        EXPECT_GE(f, 1);
        EXPECT_LE(f, frames - 1);
    }
    EXPECT_EQ(longest, hold);
}

TEST(StripPlayhead, ShortHoldAndTinyStrips)
{
    for (const int hold : {0, 1, 5})
    {
        StripPlayhead playhead;
        std::vector<int> shown;
        const auto expected = describedFrames(5, juce::jmax(1, hold), 40);
        for (int i = 0; i < 40; ++i)
        {
            playhead.advance(5, hold);
            shown.push_back(playhead.getCurrentFrame());
        }
        EXPECT_EQ(shown, expected) << "hold " << hold;
    }

    // Two frames: only frame 1 ever shows.
    StripPlayhead two;
    for (int i = 0; i < 10; ++i)
    {
        two.advance(2, 3);
        EXPECT_EQ(two.getCurrentFrame(), 1);
    }
}

TEST(AnimationStrip, PaintsTheCurrentFrame)
{
    const auto image = widgettest::makeStrip(37, 6, 6);
    Velnor::Animation::Strip strip(image, 6);
    strip.stopTimer(); // the test steps it
    strip.setBounds(0, 0, 24, 24);
    strip.setHoldSeconds(1);

    std::vector<juce::Image> pictures;
    EXPECT_EQ(widgettest::frameShownBy(strip), 1);
    pictures.push_back(tsbtest::renderComponent(strip));
    const auto expected = describedFrames(37, 24, 100);
    for (int tick = 0; tick < 100; ++tick)
    {
        strip.timerCallback();
        ASSERT_EQ(widgettest::frameShownBy(strip), expected[static_cast<std::size_t>(tick)])
            << "tick " << tick;
        if (tick % 10 == 0)
            pictures.push_back(tsbtest::renderComponent(strip));
    }
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "AnimationStrip");
}

TEST(AnimationStrip, ClickOpensTheAddressWhenThereIsOne)
{
    Velnor::Animation::Strip strip(widgettest::makeStrip(37, 6, 6), 6);
    strip.stopTimer();
    strip.setBounds(0, 0, 24, 24);
    juce::StringArray opened;
    strip.setUrlLauncher([&](const juce::URL& url) { opened.add(url.toString(false)); });

    const auto click = [&](juce::ModifierKeys button) {
        strip.mouseDown(widgettest::mouseEvent(strip, {5, 5}, button, {5, 5}));
    };

    click(widgettest::leftButton);
    EXPECT_TRUE(opened.isEmpty());

    strip.setURL("https://velnor.example/");
    click(widgettest::leftButton);
    strip.setURL(juce::String("https://velnor.example/trivane"));
    click(widgettest::rightButton); // any button
    EXPECT_EQ(opened, juce::StringArray({"https://velnor.example/", "https://velnor.example/trivane"}));
}

TEST(ScrollingString, ScrollsUpAndReentersFromTheBottom)
{
    EXPECT_EQ(Velnor::Animation::ScrollingString::nextOffset(0, 224, 38), -1);
    EXPECT_EQ(Velnor::Animation::ScrollingString::nextOffset(-223, 224, 38), -224);
    EXPECT_EQ(Velnor::Animation::ScrollingString::nextOffset(-224, 224, 38), 38);
    EXPECT_EQ(Velnor::Animation::ScrollingString::nextOffset(38, 224, 38), 37);

    juce::StringArray lines;
    for (int i = 0; i < 14; ++i)
        lines.add("Credit line " + juce::String(i + 1));
    Velnor::Animation::ScrollingString credits(&lines);
    credits.stopTimer();
    credits.setBounds(0, 0, 200, 38);
    credits.setFont(juce::Font(juce::Typeface::Ptr(typefaceRegular)));
    credits.setScale(1.0f);
    EXPECT_EQ(credits.getTotalHeight(), 224);

    // The first line starts at the top edge.
    const auto first = tsbtest::renderComponent(credits);
    const auto top = firstInkedRow(first);
    EXPECT_GE(top, 0);
    EXPECT_LT(top, 8);

    std::vector<juce::Image> pictures{first};
    for (int tick = 1; tick <= 224; ++tick)
    {
        credits.timerCallback();
        ASSERT_EQ(credits.getOffset(), -tick);
        if (tick % 40 == 0)
            pictures.push_back(tsbtest::renderComponent(credits));
    }
    credits.timerCallback();
    EXPECT_EQ(credits.getOffset(), 38);
    EXPECT_EQ(firstInkedRow(tsbtest::renderComponent(credits)), -1); // all below the bottom edge

    // Eight ticks later the first line is coming in from the bottom.
    for (int tick = 0; tick < 8; ++tick)
        credits.timerCallback();
    const auto entering = firstInkedRow(tsbtest::renderComponent(credits));
    EXPECT_GE(entering, 30);
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "AnimationScrollingString");

    credits.setScale(2.0f);
    EXPECT_EQ(credits.getTotalHeight(), 448);
}

TEST(ScrambleSequence, ScramblesThenRevealsTheNextText)
{
    const juce::StringArray texts{"ALPHA", "BETA", "GAMMA"};
    ScrambleSequence sequence(&texts);
    sequence.setSeed(7);
    const auto letter = [&](int tick) { return std::string(1, sequence.letterFor(tick)); };

    // From the last text to the first: GAMMA overwritten from its end, one letter a tick.
    std::vector<std::string> expected{
        "GAMM" + letter(0),
        "GAM" + letter(1) + letter(0),
        "GA" + letter(2) + letter(1) + letter(0),
        "G" + letter(3) + letter(2) + letter(1) + letter(0), // then cut to ALPHA's length (the same)
        "G" + letter(3) + letter(2) + letter(1) + letter(0), // texts advance
        "A" + letter(3) + letter(2) + letter(1) + letter(0),
        "AL" + letter(2) + letter(1) + letter(0),
        "ALP" + letter(1) + letter(0),
        "ALPH" + letter(0),
        "ALPHA",
    };
    std::vector<float> alphas;
    for (const auto& text : expected)
    {
        EXPECT_TRUE(sequence.advance());
        EXPECT_EQ(sequence.getShownText(), text) << "tick " << sequence.getTick() - 1;
        alphas.push_back(sequence.getAlpha());
    }

    // The text fades while it is scrambled and is back at full opacity for the reveal.
    EXPECT_FLOAT_EQ(alphas[0], 1.0f);
    EXPECT_LT(alphas[1], alphas[0]);
    EXPECT_LT(alphas[3], alphas[2]);
    EXPECT_GE(alphas[3], 0.444f);
    EXPECT_FLOAT_EQ(alphas[4], 1.0f);

    // Then it rests until the cycle of 144 ticks is over, and the next goes from ALPHA to BETA.
    for (int tick = 10; tick < 144; ++tick)
    {
        EXPECT_FALSE(sequence.advance());
        EXPECT_EQ(sequence.getShownText(), "ALPHA");
    }
    EXPECT_EQ(sequence.getTick(), 0);
    for (int tick = 0; tick < 3; ++tick)
        sequence.advance();
    // Scrambled alike every cycle; at the cut the longer text is shortened to BETA's four letters.
    EXPECT_EQ(sequence.getShownText(), "AL" + letter(2) + letter(1));
    for (int tick = 3; tick < 8; ++tick)
        sequence.advance();
    EXPECT_EQ(sequence.getShownText(), "BETA");

    // BETA to GAMMA: the shorter text is padded; the reveal fills it.
    for (int tick = 8; tick < 144 + 10; ++tick)
        sequence.advance();
    EXPECT_EQ(sequence.getShownText(), "GAMMA");
}

TEST(ScrambleSequence, LettersAreCapitalsRepeatablePerSeed)
{
    const juce::StringArray texts{"X"};
    ScrambleSequence first(&texts);
    ScrambleSequence second(&texts);
    first.setSeed(3);
    second.setSeed(3);
    juce::String letters;
    for (int tick = 0; tick < 200; ++tick)
    {
        const auto c = first.letterFor(tick);
        EXPECT_GE(c, 'A');
        EXPECT_LE(c, 'Z');
        EXPECT_EQ(c, second.letterFor(tick));
        letters << juce::String::charToString(static_cast<juce::juce_wchar>(c));
    }
    // Not one letter over and over: most of the alphabet turns up.
    int distinct = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        distinct += letters.containsChar(static_cast<juce::juce_wchar>(c)) ? 1 : 0;
    EXPECT_GE(distinct, 20);

    second.setSeed(4);
    int same = 0;
    for (int tick = 0; tick < 50; ++tick)
        same += first.letterFor(tick) == second.letterFor(tick) ? 1 : 0;
    EXPECT_LT(same, 20);
}

// One-letter and empty texts have no scramble phase; nothing may run past their ends.
TEST(ScrambleSequence, ShortTexts)
{
    const juce::StringArray texts{"A", "", "BC"};
    ScrambleSequence sequence(&texts, 10);
    std::vector<std::string> shownAtRest;
    for (int cycle = 0; cycle < 6; ++cycle)
    {
        for (int tick = 0; tick < 10; ++tick)
            sequence.advance();
        shownAtRest.push_back(sequence.getShownText());
    }
    EXPECT_EQ(shownAtRest, (std::vector<std::string>{"A", "", "BC", "A", "", "BC"}));

    const juce::StringArray none;
    ScrambleSequence empty(&none);
    EXPECT_FALSE(empty.advance());
    EXPECT_EQ(empty.getShownText(), "");
}

namespace
{
int strongestAlpha(const juce::Image& image)
{
    int strongest = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            strongest = std::max(strongest, static_cast<int>(image.getPixelAt(x, y).getAlpha()));
    return strongest;
}
} // namespace

// The text is drawn in the owner's colour at the sequence's opacity: fading while scrambled.
TEST(ScrambledString, DrawsTheShownTextAtItsOpacity)
{
    const juce::StringArray texts{"TRIVANE", "SKY", "BISCUIT"};
    Velnor::Animation::ScrambledString text(&texts);
    text.stopTimer();
    text.setSeed(1);
    text.setBounds(0, 0, 160, 30);
    text.setFont(juce::Font(juce::Typeface::Ptr(typefaceBold)).withHeight(22.0f));
    text.setColour(juce::Colours::white);

    // BISCUIT to TRIVANE: six scramble ticks; the sixth is well into the fade.
    ScrambleSequence reference(&texts);
    reference.setSeed(1);
    std::vector<juce::Image> pictures;
    for (int tick = 0; tick < 6; ++tick)
    {
        reference.advance();
        text.timerCallback();
        pictures.push_back(tsbtest::renderComponent(text));
    }
    EXPECT_LT(reference.getAlpha(), 0.7f);
    EXPECT_NEAR(strongestAlpha(pictures.back()), 255.0f * reference.getAlpha(), 2.0f);

    // Revealed, at full opacity.
    for (int tick = 6; tick < 20; ++tick)
    {
        text.timerCallback();
        if (tick % 2 == 0)
            pictures.push_back(tsbtest::renderComponent(text));
    }
    EXPECT_EQ(strongestAlpha(pictures.back()), 255);
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "AnimationScrambledString");
}
