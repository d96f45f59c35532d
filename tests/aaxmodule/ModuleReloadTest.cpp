#include "ModuleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <dlfcn.h>

// A program of its own: it unloads the module and loads it again, which nothing else in the
// program may keep from happening.
namespace
{
// The editor of a new stereo instance in a window of the host's, as drawn once it has settled
// (the same over two looks); the editor, the instance and the window go again before it answers.
std::vector<unsigned long> pictureOfANewEditor(aaxhost::StandInHost& host)
{
    EditorWindow window(530, 650, "module reload test");
    auto instance = host.makeInstance(0, 1, 48000.0);
    if (instance == nullptr || instance->create() != AAX_SUCCESS)
    {
        ADD_FAILURE() << "no instance";
        return {};
    }
    AAX_Point size{0.0f, 0.0f};
    if (instance->openEditor(window.nativeView(), &size) != AAX_SUCCESS)
    {
        ADD_FAILURE() << "the editor did not open";
        return {};
    }
    const int width = static_cast<int>(size.horz);
    const int height = static_cast<int>(size.vert);
    window.resize(width, height);
    std::vector<unsigned long> picture;
    EXPECT_TRUE(moduletest::waitUntilDrawn(window, width, height, picture,
                                           [&] { window.run(100, [&instance] { instance->idle(); }); }));
    EXPECT_EQ(instance->closeEditor(), AAX_SUCCESS);
    return picture;
}

size_t differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i)
        count += a[i] != b[i] ? 1u : 0u;
    return count;
}
} // namespace

// When the last instance and editor have gone, the framework inside the module shuts down and lets
// its typefaces go (the embedded ones too); an editor opened after that, and one of the module
// unloaded and loaded again, sets its text as the first did.
TEST(ModuleReload, AnEditorDrawsTheSameAfterTheFrameworkShutDownAndAfterTheModuleWasLoadedAgain)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    std::vector<unsigned long> first;
    {
        aaxhost::StandInHost host(TSB_AAX_MODULE_PATH);
        ASSERT_TRUE(host.module().loaded()) << host.module().error();
        ASSERT_EQ(host.startup(), ACF_OK);
        ASSERT_EQ(host.registerPlugin(), ACF_OK);
        first = pictureOfANewEditor(host);
        ASSERT_FALSE(first.empty());
        ASSERT_EQ(host.canUnloadNow(), 0) << "an object of the module outlived its instance";
        EXPECT_EQ(differing(pictureOfANewEditor(host), first), 0u) << "pixels differ in the second editor";
        EXPECT_EQ(host.shutdown(), ACF_OK);
    }
    EXPECT_EQ(::dlopen(TSB_AAX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD), nullptr)
        << "the module stayed loaded after the host let it go";

    aaxhost::StandInHost host(TSB_AAX_MODULE_PATH);
    ASSERT_TRUE(host.module().loaded()) << host.module().error();
    ASSERT_EQ(host.startup(), ACF_OK);
    ASSERT_EQ(host.registerPlugin(), ACF_OK);
    EXPECT_EQ(differing(pictureOfANewEditor(host), first), 0u)
        << "pixels differ in the reloaded module's editor";
    EXPECT_EQ(host.shutdown(), ACF_OK);
}
