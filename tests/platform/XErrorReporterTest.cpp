#include "XErrorReporter.h"

#include <gtest/gtest.h>

// After the test framework: Xlib's macros (None, Bool...) would clash with its names.
#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The handler a program had before the reporters came: it counts what reaches it, per connection.
std::map<Display*, int>& handedOn()
{
    static std::map<Display*, int> counts;
    return counts;
}

int countingHandler(Display* display, XErrorEvent*)
{
    ++handedOn()[display];
    return 0;
}

int otherHandler(Display*, XErrorEvent*)
{
    return 0;
}

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection connect()
{
    return {::XOpenDisplay(nullptr), ::XCloseDisplay};
}

// Requests the server refuses, answered at once: a property named by no atom (as the framework
// asks a window on a display without a window manager), and one of a window that does not exist.
void askForTheMissingAtom(Display* display)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ::XGetWindowProperty(display, ::XDefaultRootWindow(display), 0, 0, 1, False, AnyPropertyType, &type,
                         &format, &items, &after, &data);
    if (data != nullptr)
        ::XFree(data);
}

void askAboutNoWindow(Display* display)
{
    XWindowAttributes attributes;
    ::XGetWindowAttributes(display, 1, &attributes);
    ::XSync(display, False);
}

class XErrorReporterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        handedOn().clear();
        mBefore = ::XSetErrorHandler(countingHandler);
    }

    void TearDown() override
    {
        if (std::getenv("DISPLAY") != nullptr)
            ::XSetErrorHandler(mBefore);
    }

    static XErrorReporter::Report into(std::vector<std::string>& reports)
    {
        return [&reports](const std::string& text) { reports.push_back(text); };
    }

    static XErrorReporter::Claim claiming(Display* display)
    {
        return [display](_XDisplay* connection) { return connection == display; };
    }

    // The handler in place now, left in place.
    static XErrorHandler current()
    {
        const auto handler = ::XSetErrorHandler(otherHandler);
        ::XSetErrorHandler(handler);
        return handler;
    }

private:
    XErrorHandler mBefore = nullptr;
};

// A host and a plug-in in one process, each with its own connection and reporter, and a
// connection of someone else's: each error reaches the one whose connection it came on.
TEST_F(XErrorReporterTest, AnErrorReachesTheOwnerOfItsConnectionAndOnlyThem)
{
    const auto host = connect();
    const auto plugin = connect();
    const auto stranger = connect();
    ASSERT_TRUE(host && plugin && stranger);
    std::vector<std::string> hostReports;
    std::vector<std::string> pluginReports;
    XErrorReporter hostReporter("host", claiming(host.get()), into(hostReports));
    XErrorReporter pluginReporter("plug-in", claiming(plugin.get()), into(pluginReports));

    for (int i = 0; i < 3; ++i)
    {
        askForTheMissingAtom(plugin.get());
        askForTheMissingAtom(stranger.get());
    }
    askAboutNoWindow(host.get());

    EXPECT_EQ(pluginReporter.errorsTaken(), 3);
    EXPECT_EQ(hostReporter.errorsTaken(), 1);
    EXPECT_EQ(handedOn()[stranger.get()], 3) << "errors of other connections go to the handler before";
    EXPECT_EQ(handedOn()[plugin.get()], 0);
    EXPECT_EQ(handedOn()[host.get()], 0);

    ASSERT_EQ(pluginReports.size(), 1u) << "the same error again is not reported again";
    EXPECT_NE(pluginReports[0].find("plug-in: "), std::string::npos) << pluginReports[0];
    EXPECT_NE(pluginReports[0].find("BadAtom"), std::string::npos) << pluginReports[0];
    EXPECT_NE(pluginReports[0].find("X_GetProperty"), std::string::npos) << pluginReports[0];
    ASSERT_EQ(hostReports.size(), 1u);
    EXPECT_NE(hostReports[0].find("BadWindow"), std::string::npos) << hostReports[0];
}

TEST_F(XErrorReporterTest, EachKindOfErrorIsReportedOnce)
{
    const auto display = connect();
    ASSERT_TRUE(display);
    std::vector<std::string> reports;
    const XErrorReporter reporter("plug-in", claiming(display.get()), into(reports));

    for (int i = 0; i < 2; ++i)
    {
        askForTheMissingAtom(display.get());
        askAboutNoWindow(display.get());
    }

    EXPECT_EQ(reporter.errorsTaken(), 4);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("BadAtom"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("BadWindow"), std::string::npos) << reports[1];
}

TEST_F(XErrorReporterTest, TheHandlerBeforeIsBackOnceTheLastReporterHasGone)
{
    const auto display = connect();
    ASSERT_TRUE(display);
    {
        const XErrorReporter first("host", claiming(display.get()), [](const std::string&) {});
        {
            const XErrorReporter second("plug-in", claiming(nullptr), [](const std::string&) {});
            EXPECT_NE(current(), countingHandler);
        }
        EXPECT_NE(current(), countingHandler) << "one reporter is still there";
    }
    EXPECT_EQ(current(), countingHandler);

    askForTheMissingAtom(display.get());
    EXPECT_EQ(handedOn()[display.get()], 1);
}

// A host that puts its own handler in front of the reporter's, handing on what it does not want
// to the one it found, keeps it in front when the reporter goes; the reporter's then hands
// everything on, and a reporter made later takes its errors again without sending any round in a
// circle.
XErrorHandler behindFront = nullptr;

int frontHandler(Display* display, XErrorEvent* event)
{
    return behindFront(display, event);
}

TEST_F(XErrorReporterTest, AHandlerPutInFrontMeanwhileStaysInFront)
{
    const auto display = connect();
    const auto stranger = connect();
    ASSERT_TRUE(display && stranger);
    {
        const XErrorReporter reporter("plug-in", claiming(display.get()), [](const std::string&) {});
        behindFront = ::XSetErrorHandler(frontHandler);
    }
    EXPECT_EQ(current(), frontHandler);
    askForTheMissingAtom(stranger.get());
    EXPECT_EQ(handedOn()[stranger.get()], 1);

    std::vector<std::string> reports;
    const XErrorReporter later("plug-in", claiming(display.get()), into(reports));
    askForTheMissingAtom(display.get());
    askForTheMissingAtom(stranger.get());
    EXPECT_EQ(later.errorsTaken(), 1);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(handedOn()[display.get()], 0);
}
} // namespace
