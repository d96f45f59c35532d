#include "AboutTestSupport.h"
#include "SlowWindowManager.h"

// On a busy machine the window manager gets round to a new window's requests long after they
// were made, one at a time. The About box must still come up at its own size over the editor and
// stay so: once, the framework took a size the box had asked for only on its way to its own (the
// smallest a document window may be, 128 x 128) as the box's own, heard from the window manager
// while the later requests still waited, and the box stayed a small square in the corner of the
// screen. This program runs on a display without a window manager, so that it can run the slow
// one itself.
namespace
{
using namespace std::chrono_literals;
using namespace paneltest;
using Box = Velnor::Trivane::About::DialogWindow;

// Every place and size a window takes, on the screen.
class Geometries final : public juce::ComponentListener
{
public:
    explicit Geometries(juce::Component& watched) : component(&watched)
    {
        watched.addComponentListener(this);
    }
    ~Geometries() override
    {
        if (component != nullptr)
            component->removeComponentListener(this);
    }

    void componentMovedOrResized(juce::Component& moved, bool, bool) override
    {
        seen.push_back(moved.getScreenBounds());
    }

    std::vector<juce::Rectangle<int>> seen;

private:
    juce::Component::SafePointer<juce::Component> component;
};

using AboutOnASlowWindowManager = abouttest::AboutBoxTest;
} // namespace

TEST_F(AboutOnASlowWindowManager, TheBoxComesUpAtItsSizeOverTheEditorAndStaysSo)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";
    constexpr auto pause = 800ms;
    const tsbtest::SlowWindowManager windowManager(pause);
    ASSERT_TRUE(windowManager.running()) << "this display has a window manager of its own";

    showOnScreen();
    const auto editorCentre = editor().getScreenBounds().getCentre();
    // The box as launched, checked once: for all the compiler knows, each read through the safe
    // pointer may come back empty (and at full optimisation it says so).
    Box* const launched = Velnor::Trivane::About::launch(editor(), false);
    ASSERT_NE(launched, nullptr);
    juce::Component::SafePointer<Box> box(launched);
    const auto placed = launched->getScreenBounds();
    ASSERT_EQ(placed.getCentre().toString(), editorCentre.toString());
    const Geometries geometries(*launched);

    // Until the window manager has granted every request and the framework has heard back.
    ASSERT_TRUE(tsbtest::messageLoopUntil(
        "the window manager to grant every request of the box",
        [&] { return box != nullptr && box->isShowing() && windowManager.idleFor(2 * pause); }));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    ASSERT_NE(box, nullptr) << "the box closed by itself";
    for (const auto& geometry : geometries.seen)
        EXPECT_EQ(geometry.toString(), placed.toString())
            << "the box's window took another place or size on its way";
    EXPECT_EQ(box->getScreenBounds().toString(), placed.toString());
    const auto shown = tsbtest::SlowWindowManager::geometryOnTheDisplay(
        reinterpret_cast<juce::pointer_sized_uint>(box->getPeer()->getNativeHandle()));
    EXPECT_EQ(juce::Rectangle<int>(shown[0], shown[1], shown[2], shown[3]).toString(), placed.toString())
        << "the window as the display shows it";
}
