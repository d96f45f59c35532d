/*
 * Checks the built module from outside: its dynamic symbol table, and the fixed answers of three
 * entry points called through the loaded library. The symbol list comes from running nm on the
 * module file and keeping the name field of each line. Both the table and the answers must match
 * what the library gives when linked directly.
 */
#include "ModuleTestSupport.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The dynamic symbols the module defines, as the platform's symbol lister shows them.
std::set<std::string> definedDynamicSymbols(const std::string& path)
{
    // Each nm line splits into address, type and name; a line that does not yield all three fields
    // is skipped.
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    // If the pipe cannot be opened, the set is empty, and the comparison with the seven names
    // fails.
    if (pipe == nullptr)
        return names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
    {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            names.insert(name);
    }
    // A non-zero exit status from nm fails the test and reports the command.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return names;
}

TEST(ModuleExports, ExactlyTheSevenEntryPoints)
{
    const std::set<std::string> expected{
        "ACFCanUnloadNow",   "ACFGetClassFactory", "ACFGetSDKVersion", "ACFRegisterComponent",
        "ACFRegisterPlugin", "ACFShutdown",        "ACFStartup"};
    // Set equality: any extra exported symbol or any missing entry point fails the test.
    EXPECT_EQ(definedDynamicSymbols(moduletest::modulePath()), expected);
}

TEST(ModuleExports, ConstantAnswersOfTheEntryPoints)
{
    aaxhost::ModuleLibrary& module = moduletest::sharedHost().module();
    // The loader's error text is shown if the module did not load.
    ASSERT_TRUE(module.loaded()) << module.error();

    acfUInt64 version = 0;
    EXPECT_EQ(module.getSDKVersion(&version), ACF_OK);
    EXPECT_EQ(version, 0x00000204013449EAull);

    int marker = 0;
    void* out = &marker;
    EXPECT_EQ(module.registerComponent(nullptr, 0, &out), ACF_OK);
    EXPECT_EQ(out, nullptr);

    // out is pointed back at marker so the class-factory check proves its own write of null.
    out = &marker;
    EXPECT_EQ(module.getClassFactory(nullptr, IID_IACFUnknown, IID_IACFUnknown, &out),
              AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(out, nullptr);
}
} // namespace
