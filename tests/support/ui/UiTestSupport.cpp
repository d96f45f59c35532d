#include "UiTestSupport.h"

#include "DisplayRequests.h"
#include "FrameworkDisplayErrors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

namespace tsbtest
{
namespace
{
// The framework is started in the test program's main thread before the first test and shut
// down after the last, so every test runs on the message thread.
class JuceGuiEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
#if JUCE_LINUX
        // The framework loads Xlib when it first talks to the display and unloads it at
        // shutdown. Xlib's own caches (input method, resource database) then lose their roots
        // and the leak checker of the sanitizer build reports them as leaks of the program.
        // Keep Xlib loaded for the program's life, as a real host does.
        dlopen("libX11.so.6", RTLD_NOW | RTLD_NODELETE);
#endif
        initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        // As the module does in a host: a request the display refuses (the tree of a window the
        // window manager has just destroyed, asked for on a busy machine) is reported, and the
        // program goes on instead of ending in Xlib's default handler.
        displayErrors = std::make_unique<FrameworkDisplayErrors>("test program");
    }
    void TearDown() override
    {
        // Asynchronous work still queued (a menu's closing, a repaint) finishes before shutdown.
        EXPECT_TRUE(deliverPostedMessages());
        // Errors of the framework's shutdown are the program's too.
        initialiser.reset();
        displayErrors.reset();
    }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
    std::unique_ptr<FrameworkDisplayErrors> displayErrors;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new JuceGuiEnvironment);
} // namespace

bool hasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

juce::Image renderComponent(juce::Component& component, float scale)
{
    const auto width = juce::roundToInt(static_cast<float>(component.getWidth()) * scale);
    const auto height = juce::roundToInt(static_cast<float>(component.getHeight()) * scale);
    juce::Image image(juce::Image::ARGB, juce::jmax(1, width), juce::jmax(1, height), true);
    juce::Graphics g(image);
    g.addTransform(juce::AffineTransform::scale(scale));
    component.paintEntireComponent(g, true);
    return image;
}

juce::File saveArtefact(const juce::Image& image, const juce::String& name)
{
    const juce::File folder(TSB_ARTEFACT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    juce::FileOutputStream out(file);
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream(image, out);
    return file;
}

namespace
{
// The message loop hears of the display only when its connection has something to read; events
// Xlib has already read off it (while the condition, a paint or a timer waited for the answer to
// a request) wait until the display sends something more. On a desktop more always comes soon;
// on a test's quiet display it may never come. Events that have waited so for a while are
// delivered, as the next news from the display would deliver them: not at once, which would
// hand the framework news of a window while the window manager still works on what the
// framework asked of it after that news, earlier than a host's loop could hear of it.
class EventsXlibHolds
{
public:
    void deliverOnceTheyHaveWaited()
    {
        const auto held = eventsXlibHolds();
        const auto now = std::chrono::steady_clock::now();
        if (held == 0 || held < lastHeld)
            since = now;
        lastHeld = held;
        if (held > 0 && now - since >= waitedLongEnough)
        {
            deliverEventsXlibHasRead();
            lastHeld = 0;
            since = now;
        }
    }

private:
    static constexpr std::chrono::milliseconds waitedLongEnough{100};
    int lastHeld = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
};
} // namespace

::testing::AssertionResult messageLoopUntil(const std::string& what, const std::function<bool()>& condition,
                                            std::chrono::milliseconds bound)
{
    // One for the program: the framework's display connection is one, and so is its message thread.
    static EventsXlibHolds held;
    const auto turn = []
    {
        held.deliverOnceTheyHaveWaited();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        held.deliverOnceTheyHaveWaited();
    };
    return waitUntil(what, condition, turn, bound);
}

::testing::AssertionResult deliverPostedMessages()
{
    for (int turn = 0; turn < 3; ++turn)
    {
        auto delivered = std::make_shared<bool>(false);
        juce::MessageManager::callAsync([delivered] { *delivered = true; });
        if (auto result = messageLoopUntil("the messages posted so far to be delivered",
                                           [delivered] { return *delivered; });
            !result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult closeMenus()
{
    juce::PopupMenu::dismissAllActiveMenus();
    return deliverPostedMessages();
}
} // namespace tsbtest
