#include "SystemServices.h"

#include "AlertActions.h"
#include "DesktopOpener.h"
#include "FakeDesktopPrograms.h"
#include "MouseActions.h"
#include "PanelTestSupport.h"
#include "ProductIdentity.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{
// The processes this test program started that have not been waited for, running or defunct.
int childrenLeft()
{
    int count = 0;

    for (const auto& entry :
         juce::RangedDirectoryIterator(juce::File("/proc"), false, "*", juce::File::findDirectories))
    {
        // "pid (name) state ppid ...": the name may hold blanks and brackets, so read from the
        // last ")". Read as a stream: the system gives these files no size.
        std::ifstream file(entry.getFile().getChildFile("stat").getFullPathName().toStdString());
        std::string line;
        std::getline(file, line);
        const juce::String stat(line);
        const auto fields =
            juce::StringArray::fromTokens(stat.fromLastOccurrenceOf(")", false, false).trim(), " ", "");
        if (fields.size() > 2 && fields[1].getIntValue() == static_cast<int>(getpid()))
            ++count;
    }

    return count;
}

// The desktop's own services (no replacement), with stand-ins for the programs they start.
class SystemServicesTest : public ::testing::Test
{
protected:
    ~SystemServicesTest() override
    {
        FakeDesktopPrograms::remove("xdg-open");
        FakeDesktopPrograms::remove("x-www-browser");
        FakeDesktopPrograms::forgetCalls();
        folder.deleteRecursively();
    }

    Velnor::SystemServices desktop;
    // In the system's temporary folder: the test never touches a home folder.
    const juce::File folder = juce::File::createTempFile("opened");
    const juce::File manual = folder.getChildFile("TrivaneSkyBiscuit Manual.pdf");

    struct Target
    {
        const char* what;
        juce::String shown;
        std::function<void()> open;
    };

    std::vector<Target> targets()
    {
        manual.replaceWithText("%PDF-1.4");
        return {{"folder", folder.getFullPathName(), [this] { desktop.openWithSystem(folder); }},
                {"document", manual.getFullPathName(), [this] { desktop.openWithSystem(manual); }},
                {"web address", ProductIdentity::siteUrl,
                 [this] { desktop.openInBrowser(juce::URL(ProductIdentity::siteUrl)); }}};
    }
};

// A host runs for hours: every opener the services start is waited for, whatever it answers,
// and one that cannot open its target (xdg-open ends with 3 when the desktop has no program
// for it) is reported in an alert that names the target.
TEST_F(SystemServicesTest, OpenersAreWaitedForAndAFailureIsReportedByName)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    ASSERT_TRUE(folder.createDirectory());
    ASSERT_EQ(childrenLeft(), 0);

    for (const int exitCode : {0, 3})
    {
        FakeDesktopPrograms::install("xdg-open", exitCode);

        for (const auto& target : targets())
        {
            SCOPED_TRACE(juce::String(target.what) + ", opener ending with " + juce::String(exitCode));
            FakeDesktopPrograms::forgetCalls();
            target.open();

            EXPECT_TRUE(
                tsbtest::messageLoopUntil("the opener to be started", [&]
                                          { return FakeDesktopPrograms::calls().contains(target.shown); }))
                << "the opener was not started for " << target.shown;
            EXPECT_TRUE(tsbtest::messageLoopUntil("the opener's process to be waited for",
                                                  [] { return childrenLeft() == 0; }))
                << "the opener's process was not waited for";

            if (exitCode == 0)
            {
                ASSERT_TRUE(tsbtest::deliverPostedMessages());
                EXPECT_EQ(tsbtest::foremostAlert(), nullptr);
                continue;
            }

            ASSERT_TRUE(
                tsbtest::messageLoopUntil("an alert", [] { return tsbtest::foremostAlert() != nullptr; }))
                << "no alert";
            EXPECT_TRUE(tsbtest::foremostAlert()->getDescription().contains(target.shown))
                << tsbtest::foremostAlert()->getDescription();
            EXPECT_TRUE(paneltest::answerAlert("OK"));
        }
    }

    // No opener on the system at all.
    FakeDesktopPrograms::remove("xdg-open");
    desktop.openWithSystem(folder);
    ASSERT_TRUE(tsbtest::messageLoopUntil("an alert", [] { return tsbtest::foremostAlert() != nullptr; }));
    EXPECT_TRUE(tsbtest::foremostAlert()->getDescription().contains(folder.getFullPathName()));
    EXPECT_TRUE(paneltest::answerAlert("OK"));
}

// A host may have the system reap its children for it (SIGCHLD ignored): an opener's exit status
// is then gone by the time it is asked for. An opener that ran is no failure: the target is opened
// once, by the first opener that starts, and the caller hears that it was. One that cannot be
// started at all is still told apart, and the next is tried.
TEST_F(SystemServicesTest, InAHostThatIgnoresItsChildrensEndsAnOpenerThatRanHasOpened)
{
    ASSERT_TRUE(folder.createDirectory());
    const auto target = folder.getFullPathName();

    const struct
    {
        const char* what;
        bool xdgOpenStarts;
        bool browserStarts;
        bool opened;
    } cases[] = {
        {"xdg-open runs", true, true, true},
        {"xdg-open cannot start, the browser runs", false, true, true},
        {"nothing can start", false, false, false},
    };

    struct IgnoredChildren
    {
        struct sigaction previous = {};
        IgnoredChildren()
        {
            struct sigaction ignore = {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            sigaction(SIGCHLD, &ignore, &previous);
        }
        ~IgnoredChildren() { sigaction(SIGCHLD, &previous, nullptr); }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeDesktopPrograms::forgetCalls();
        for (const auto& [program, starts] :
             {std::pair{"xdg-open", c.xdgOpenStarts}, {"x-www-browser", c.browserStarts}})
            if (starts)
                FakeDesktopPrograms::install(program, 0);
            else
                FakeDesktopPrograms::installUnstartable(program);

        std::optional<bool> opened;
        {
            const IgnoredChildren ignored;
            Velnor::DesktopOpener::open(target, [&opened](bool answer) { opened = answer; });
            ASSERT_TRUE(tsbtest::messageLoopUntil("the opener's answer", [&] { return opened.has_value(); }));
        }

        EXPECT_EQ(*opened, c.opened);
        EXPECT_EQ(FakeDesktopPrograms::calls().joinIntoString(" | "), c.opened ? target : juce::String())
            << "the target was opened more or less than once";
    }
}
} // namespace
