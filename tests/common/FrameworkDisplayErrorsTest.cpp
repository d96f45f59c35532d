#include "FrameworkDisplayRequests.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
} // namespace

// Every program that shows the editor without being the framework's application (a host with the
// module, the test programs) keeps the framework's display connection from ending the process on
// a request the server refuses: the framework asks about windows that another client may destroy
// at any moment. Xlib's default handler would print the error and end the program here.
TEST(FrameworkDisplayErrors, ARefusedRequestIsReportedOnceAndTheProgramGoesOn)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    testing::internal::CaptureStderr();
    const bool asked =
        tsbtest::askTheFrameworksDisplayAboutNoWindow() && tsbtest::askTheFrameworksDisplayAboutNoWindow();
    const auto said = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(asked) << "the framework has no display connection";
    EXPECT_EQ(occurrences(said, "test program: the X server refused one of its requests (BadWindow"), 1)
        << said;
}
