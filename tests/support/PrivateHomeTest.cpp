// Test programs run by hand, as a person debugging one test runs them, by a user whose home folder
// and shared content folder hold their own files: the programs must neither change nor leave
// anything there, and must leave no temporary folder behind, however they end.

#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string readFile(const fs::path& file)
{
    std::string bytes;
    if (std::FILE* in = std::fopen(file.c_str(), "rb"))
    {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, got);
        std::fclose(in);
    }
    return bytes;
}

// Everything under a folder as it stands: each entry's kind, size, time of last change and,
// for files, bytes.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        struct stat status
        {
        };
        lstat(entry.path().c_str(), &status);
        std::ostringstream description;
        description << (S_ISDIR(status.st_mode) ? "folder" : "file") << ' ' << status.st_size
                    << " bytes, changed " << status.st_mtim.tv_sec << '.' << status.st_mtim.tv_nsec;
        if (S_ISREG(status.st_mode))
            description << ": " << readFile(entry.path());
        entries[fs::relative(entry.path(), root).string()] = description.str();
    }
    return entries;
}

// What differs between two snapshots, one line per entry; empty when nothing does.
std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    std::string lines;
    for (const auto& [path, description] : before)
        if (const auto found = after.find(path); found == after.end())
            lines += "  removed " + path + "\n";
        else if (found->second != description)
            lines += "  changed " + path + "\n";
    for (const auto& [path, description] : after)
        if (before.count(path) == 0)
            lines += "  added " + path + "\n";
    return lines;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The private folders left in a temporary folder.
std::vector<std::string> privateHomesIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("tsb-test-home.", 0) == 0)
            found.push_back(entry.path().string());
    return found;
}

// A user's machine in a scratch folder: a home with a preset of their own, a settings file and
// documents, the shared content folder with factory content, and a temporary folder.
class UsersMachine
{
public:
    UsersMachine()
    {
        std::string pattern = fs::temp_directory_path() / "tsb-users-machine.XXXXXX";
        root = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        writeFile(home() / "Documents/Velnor/Presets/TrivaneSkyBiscuit/Mine.vtsbp", "<velnorPatch mine/>");
        writeFile(home() / ".config/TrivaneSkyBiscuit/TrivaneSkyBiscuit.settings", "<settings mine/>");
        writeFile(home() / "Documents/Velnor/Settings/TrivaneSkyBiscuit.setting", "<setting mine/>");
        writeFile(shared() / "Velnor/Default Presets/TrivaneSkyBiscuit/Ver.1.0.0/Factory.vtsbp",
                  "<velnorPatch factory/>");
        writeFile(shared() / "Velnor/User Manuals/TrivaneSkyBiscuit Manual.pdf", "%PDF manual");
        fs::create_directories(temporary());
    }
    ~UsersMachine()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    UsersMachine(const UsersMachine&) = delete;
    UsersMachine& operator=(const UsersMachine&) = delete;

    fs::path home() const { return root / "home"; }
    fs::path shared() const { return root / "shared"; }
    fs::path temporary() const { return root / "tmp"; }

    // The user's environment, pointing at this machine's folders, with the given extra settings.
    std::vector<std::string> environment() const
    {
        const std::map<std::string, std::string> ours{
            {"HOME", home()},
            {"XDG_CONFIG_HOME", home() / ".config"},
            {"XDG_DATA_HOME", home() / ".local/share"},
            {"XDG_CACHE_HOME", home() / ".cache"},
            {"XDG_STATE_HOME", home() / ".local/state"},
            {"TSB_COMMON_DATA_DIR", shared()},
            {"TMPDIR", temporary()},
        };
        std::vector<std::string> result;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string text = *entry;
            if (ours.count(text.substr(0, text.find('='))) == 0)
                result.push_back(text);
        }
        for (const auto& [name, value] : ours)
            result.push_back(name + "=" + value);
        return result;
    }

    // What the programs started here printed.
    fs::path output() const { return root / "output.txt"; }

    // Starts a program with this machine's environment, its output going to output(); answers
    // its id.
    pid_t start(const std::vector<std::string>& command) const
    {
        std::vector<char*> argv;
        for (const auto& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        auto variables = environment();
        std::vector<char*> envp;
        for (auto& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    fs::path root;
};

// Waits for a program to end; answers how it ended ("exit code 0", "signal 9"...).
std::string waitForEnd(pid_t pid, const std::string& what)
{
    int status = 0;
    const auto ended = tsbtest::waitUntil(
        what + " to end", [&] { return waitpid(pid, &status, WNOHANG) == pid; },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }, std::chrono::minutes(10));
    if (!ended)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return ended.message();
    }
    if (WIFEXITED(status))
        return "exit code " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
}
} // namespace

// What this program itself sees: every folder the product resolves lies in a fresh private folder
// (named as the checks of the product's folders expect) in the temporary folder, never in the
// user's home. The runs below also use this test as a program that leaves files in its home.
TEST(PrivateHome, EveryUserFolderLiesInAFreshPrivateFolder)
{
    const fs::path home = environmentValue("HOME");
    EXPECT_EQ(home.filename().string().rfind("tsb-test-home.", 0), 0u) << home;
    if (const auto* user = getpwuid(getuid()); user != nullptr)
    {
        EXPECT_NE(home, fs::path(user->pw_dir));
    }
    struct stat status
    {
    };
    ASSERT_EQ(stat(home.c_str(), &status), 0) << home;
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u) << "only the user reaches it";
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                             "TSB_COMMON_DATA_DIR", "TMPDIR"})
        EXPECT_EQ(environmentValue(name).rfind(home.string() + "/", 0), 0u)
            << name << " " << environmentValue(name);

    writeFile(home / "Documents/Velnor/Presets/TrivaneSkyBiscuit/Left.vtsbp", "<velnorPatch left/>");
}

// Test programs that work on presets, settings files, the factory content and the user manual,
// run directly, each with the tests that write into those folders.
TEST(PrivateHome, ProgramsRunByHandLeaveTheUsersFoldersAlone)
{
    struct Case
    {
        const char* program;
        const char* filter;
    };
    // Tests that empty or fill the preset folder, write the settings, copy the factory presets
    // and read the shared content, without windows, menus or alerts.
    const Case cases[] = {
        {TSB_EDITOR_TESTS,
         "PresetListTest.Arrows*:PresetFolderTest.*:FactoryPresetCopy.*:EditorSettingsFile.*:"
         "MenuPresetTest.SaveAs*:Editor.FirstOpening*"},
        {TSB_PROCESSOR_TESTS, "PresetPaths.*:ProcessorTest.*"},
        {TSB_MODULE_TESTS, "ModuleInstance.*"},
        {TSB_COMMON_TESTS, "ProductIdentity.*"},
    };
    for (const auto& c : cases)
    {
        const UsersMachine machine;
        ASSERT_FALSE(machine.root.empty());
        const auto homeBefore = snapshot(machine.home());
        const auto sharedBefore = snapshot(machine.shared());

        const pid_t pid = machine.start({c.program, std::string("--gtest_filter=") + c.filter});
        ASSERT_GT(pid, 0) << c.program;
        EXPECT_EQ(waitForEnd(pid, c.program), "exit code 0")
            << c.program << " --gtest_filter=" << c.filter << " printed:\n"
            << readFile(machine.output());

        EXPECT_EQ(differences(homeBefore, snapshot(machine.home())), "")
            << c.program << " in the home folder";
        EXPECT_EQ(differences(sharedBefore, snapshot(machine.shared())), "")
            << c.program << " in the shared content folder";
        EXPECT_EQ(differences({}, snapshot(machine.temporary())), "")
            << c.program << " left something in the temporary folder";
    }
}

// A program killed half-way (a crash, a debugger stopped, a runner's time-out) leaves no private
// folder behind either.
TEST(PrivateHome, AKilledProgramLeavesNoPrivateFolderBehind)
{
    const UsersMachine machine;
    ASSERT_FALSE(machine.root.empty());
    const auto homeBefore = snapshot(machine.home());

    // This program, repeating the test above without end, until it is killed.
    const pid_t pid = machine.start({"/proc/self/exe",
                                     "--gtest_filter=PrivateHome.EveryUserFolderLiesInAFreshPrivateFolder",
                                     "--gtest_repeat=-1"});
    ASSERT_GT(pid, 0);
    const auto left = [&machine]
    {
        for (const auto& folder : privateHomesIn(machine.temporary()))
            if (fs::exists(fs::path(folder) / "Documents/Velnor/Presets/TrivaneSkyBiscuit/Left.vtsbp"))
                return true;
        return false;
    };
    EXPECT_TRUE(tsbtest::waitUntil("the program to write into its private folder", left));
    kill(pid, SIGKILL);
    EXPECT_EQ(waitForEnd(pid, "the killed program"), "signal 9");

    EXPECT_TRUE(tsbtest::waitUntil("the killed program's private folder to go",
                                   [&machine] { return privateHomesIn(machine.temporary()).empty(); }));
    EXPECT_EQ(differences(homeBefore, snapshot(machine.home())), "");
}
