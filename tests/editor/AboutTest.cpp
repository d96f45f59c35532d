#include "AboutTestSupport.h"
#include "MouseActions.h"
#include "PixelChecks.h"
#include "ProductIdentity.h"

namespace
{
using namespace paneltest;
using Content = Velnor::Trivane::About::Content<StandInEditor>;
using Layout = Velnor::Trivane::About::Layout;

class AboutTest : public abouttest::AboutBoxTest
{
protected:
    static Content* contentOf(Velnor::Trivane::About::DialogWindow* window)
    {
        return window != nullptr ? dynamic_cast<Content*>(window->getContentComponent()) : nullptr;
    }

    juce::Component::SafePointer<Velnor::Trivane::About::DialogWindow> launchBox()
    {
        showOnScreen();
        editorCentreAtLaunch = editor().getScreenBounds().getCentre();
        Velnor::Trivane::About::launch(editor(), false);
        EXPECT_TRUE(tsbtest::messageLoopUntil("the About box to open",
                                              [] { return openBox() != nullptr && openBox()->isShowing(); }));
        EXPECT_TRUE(tsbtest::deliverPostedMessages());
        return openBox();
    }

    // The box as its window shows it: the content over the window's black background.
    static juce::Image onBlack(juce::Component& content)
    {
        juce::Image image(juce::Image::ARGB, content.getWidth(), content.getHeight(), true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::black);
        content.paintEntireComponent(g, true);
        return image;
    }

    static bool closes(const juce::Component::SafePointer<Velnor::Trivane::About::DialogWindow>& window)
    {
        return tsbtest::messageLoopUntil("the About box to close", [&window] { return window == nullptr; });
    }

    // Where the editor's middle was when the box opened: on a loaded machine the window manager
    // may still move a window that has just been opened.
    juce::Point<int> editorCentreAtLaunch;
};

TEST_F(AboutTest, SizeAndPartsFollowTheInterfaceScale)
{
    const struct
    {
        float scale;
        int width;
        int height;
    } cases[] = {{1.0f, 460, 350}, {2.0f, 920, 700}, {375.0f / 530.0f, 325, 247}};

    for (const auto& c : cases)
    {
        processor->uiScale = c.scale;
        Content content(editor(), false);

        EXPECT_EQ(content.getWidth(), c.width) << c.scale;
        EXPECT_EQ(content.getHeight(), c.height) << c.scale;
        const auto areas =
            Layout::areasFor(content.getLocalBounds(), Layout::scaled(Layout::baseValues(), c.scale));
        EXPECT_EQ(content.strip->getBounds(), areas[Layout::artArea]) << c.scale;
        EXPECT_EQ(content.credits->getBounds(), areas[Layout::namesArea]) << c.scale;
    }
}

TEST_F(AboutTest, PictureShowsFrameTitleAndCredits)
{
    processor->uiScale = 1.0f;
    const auto inkIn = [](const juce::Image& image, juce::Rectangle<int> area)
    { return tsbtest::countPixels(image, area, [](juce::Colour c) { return c.getBrightness() > 0.3f; }); };

    Content plain(editor(), false);
    // The mark as it stands once it has played to its end.
    for (int tick = 0; tick < 40; ++tick)
        plain.strip->timerCallback();
    const auto image = onBlack(plain);
    EXPECT_GT(inkIn(image, plain.strip->getBounds()), 500) << "no mark";
    tsbtest::saveArtefact(image, "panels-about");
    Content extra(editor(), true);
    const auto withExtra = onBlack(extra);

    // The orange frame, 4 wide and 10 in from the edges.
    for (const auto& point : {juce::Point<int>(11, 175), juce::Point<int>(13, 175), juce::Point<int>(230, 11),
                              juce::Point<int>(448, 175)})
        EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(point.x, point.y), juce::Colour(0xffed562b)))
            << point.toString();
    EXPECT_FALSE(tsbtest::nearlySameColour(image.getPixelAt(15, 175), juce::Colour(0xffed562b)));

    EXPECT_GT(inkIn(image, {206, 24, 230, 24}), 100) << "no title";
    EXPECT_GT(inkIn(image, {206, 64, 230, 41}), 50) << "no version";
    EXPECT_GT(inkIn(image, {24, 175, 412, 16}), 30) << "no heading";
    // Three format lines, and a fourth with the extra credit.
    EXPECT_GT(inkIn(image, {24, 249 + 24, 412, 12}), 30);
    EXPECT_EQ(inkIn(image, {24, 249 + 36, 412, 12}), 0);
    EXPECT_GT(inkIn(withExtra, {24, 249 + 36, 412, 12}), 30);

    processor->uiScale = 2.0f;
    Content large(editor(), false);
    tsbtest::saveArtefact(onBlack(large), "panels-about-scale2");
}

// The host may close the editor while the box is open; the box is ended then but deleted only
// later, and its animation keeps it painting meanwhile. It draws what it took when it was built.
TEST(AboutContent, PaintsWithoutTheEditorItWasOpenedOver)
{
    struct ClosableEditor
    {
        struct Processor
        {
            const ClosableEditor& editor;
            juce::String getName() const
            {
                EXPECT_FALSE(editor.closed) << "the box read the product's name through a closed editor";
                return "Trivane Sky Biscuit";
            }
        };

        float getUiScale() const
        {
            EXPECT_FALSE(closed) << "the box read the scale through a closed editor";
            return 1.0f;
        }

        Processor audioProcessor{*this};
        bool closed = false;
    };

    ClosableEditor editor;
    Velnor::Trivane::About::Content<ClosableEditor> content(editor, false);
    editor.closed = true;
    const auto image = tsbtest::renderComponent(content);
    EXPECT_GT(tsbtest::countPixels(image, content.areas[Layout::titleArea],
                                   [](juce::Colour c) { return c.getBrightness() > 0.3f; }),
              100)
        << "the title is still drawn";
}

TEST_F(AboutTest, OpensAsAModalBorderlessWindowOverTheEditor)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    auto window = launchBox();
    auto* box = window.getComponent();
    auto* content = contentOf(box);
    if (box == nullptr || content == nullptr)
        FAIL() << "no About box";

    EXPECT_TRUE(box->isAlwaysOnTop());
    EXPECT_FALSE(box->isUsingNativeTitleBar());
    EXPECT_EQ(box->getTitleBarHeight(), 0);
    EXPECT_FALSE(box->isResizable());
    EXPECT_EQ(box->getName(), "");
    EXPECT_EQ(content->getScreenBounds().getCentre(), editorCentreAtLaunch);
    // Just the content, at the size it was made: no title bar, at most the one-pixel border.
    EXPECT_EQ(content->getBounds().getWidth(), 460);
    EXPECT_EQ(content->getBounds().getHeight(), 350);
    EXPECT_LE(box->getWidth() - content->getWidth(), 2);
    EXPECT_LE(box->getHeight() - content->getHeight(), 2);

    // The mark plays and the names scroll while the box is open: their timers run.
    const auto offset = content->credits->getOffset();
    const auto before = tsbtest::renderComponent(*content->strip);
    const auto markChanged = [&]
    {
        const auto after = tsbtest::renderComponent(*content->strip);
        int changed = 0;
        for (int y = 0; y < after.getHeight(); ++y)
            for (int x = 0; x < after.getWidth(); ++x)
                changed += before.getPixelAt(x, y) != after.getPixelAt(x, y) ? 1 : 0;
        return changed;
    };
    EXPECT_TRUE(tsbtest::messageLoopUntil("the names to scroll",
                                          [&] { return content->credits->getOffset() < offset; }));
    EXPECT_TRUE(tsbtest::messageLoopUntil("the mark to move", [&] { return markChanged() > 100; }));
    tsbtest::saveArtefact(tsbtest::renderComponent(*box), "panels-about-window");
}

// Clicks on the frame, the title or the format credits close the box; a click on the scrolling
// names does nothing.
TEST_F(AboutTest, ClickOnTheBoxClosesItExceptOnTheNames)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    for (const auto where : {juce::Point<int>(230, 260), juce::Point<int>(12, 12), juce::Point<int>(300, 35)})
    {
        auto window = launchBox();
        auto* content = contentOf(window.getComponent());
        ASSERT_NE(content, nullptr);

        tsbtest::clickAt(*content, where);
        EXPECT_TRUE(closes(window)) << where.toString();
    }

    auto window = launchBox();
    auto* content = contentOf(window.getComponent());
    ASSERT_NE(content, nullptr);
    tsbtest::clickAt(*content, {230, 220});
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_NE(window, nullptr);
}

// Escape, and what the window system tells the window when the user clicks into another one. A
// real Escape key, which the display reports as held down, is taken by the shortcut of the
// window's close button before the window sees it as a key press.
TEST_F(AboutTest, EscapeAndLossOfFocusCloseIt)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    const struct
    {
        const char* name;
        std::function<void(juce::ComponentPeer&)> act;
    } cases[] = {
        {"Escape",
         [](juce::ComponentPeer& peer) { peer.handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey)); }},
        {"Escape as the close button's shortcut",
         [](juce::ComponentPeer& peer)
         {
             if (auto* window = dynamic_cast<juce::DocumentWindow*>(&peer.getComponent()))
                 if (auto* close = window->getCloseButton())
                 {
                     EXPECT_TRUE(close->isRegisteredForShortcut(juce::KeyPress(juce::KeyPress::escapeKey)));
                     close->triggerClick();
                 }
         }},
        {"focus loss", [](juce::ComponentPeer& peer) { peer.handleFocusLoss(); }},
    };

    for (const auto& c : cases)
    {
        auto window = launchBox();
        auto* peer = window != nullptr ? window->getPeer() : nullptr;
        ASSERT_NE(peer, nullptr) << c.name;
        // The window system hands the focus to the new window a moment later; only then can the
        // user take it away (and only the focused box hears its keys).
        ASSERT_TRUE(
            tsbtest::messageLoopUntil("the About box to have the keyboard focus", [&window]
                                      { return window != nullptr && window->hasKeyboardFocus(true); }))
            << c.name;

        c.act(*peer);
        EXPECT_TRUE(closes(window)) << c.name;
    }
}

TEST_F(AboutTest, ClickOnTheMarkOpensTheSiteAndKeepsTheBox)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    auto window = launchBox();
    auto* content = contentOf(window.getComponent());
    ASSERT_NE(content, nullptr);

    tsbtest::click(*content->strip);
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    ASSERT_EQ(services.browsed.size(), 1u);
    EXPECT_EQ(services.browsed[0].toString(false), ProductIdentity::siteUrl);
    EXPECT_NE(window, nullptr);
}

TEST_F(AboutTest, LogoOfTheHeaderOpensTheBox)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    showOnScreen();
    tsbtest::click(*top().logoButton);

    ASSERT_TRUE(tsbtest::messageLoopUntil("the About box to open", [] { return openBox() != nullptr; }));
    auto* content = contentOf(openBox());
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->showExtraCredit);
}
} // namespace
