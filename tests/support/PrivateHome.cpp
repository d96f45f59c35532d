// Linked into every test program: before anything in the program can look at them, the user's
// folders move to a private temporary folder of the program's own, whoever starts it (CTest, a
// person debugging one test, a script). The product works out where the user's presets, settings
// and documents live from HOME (and the XDG folders under it) while its static objects are built,
// and where the shared factory content lives from TSB_COMMON_DATA_DIR; a test that empties "the
// preset folder" would otherwise empty the user's own. Processes the tests start inherit the
// private folders, and so do the temporary files (TMPDIR). The folder goes again when the program
// ends, however it ends.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Plain arrays, filled in before the program's static objects are built: nothing may construct
// them again afterwards.
char privateHome[PATH_MAX];
pid_t owner = 0;

[[noreturn]] void refuse(const char* what)
{
    std::fprintf(stderr, "test program: cannot %s (%s); it does not run on the user's own folders\n", what,
                 std::strerror(errno));
    std::_Exit(125);
}

void setOrRefuse(const char* name, const char* below)
{
    char value[PATH_MAX];
    const int length = std::snprintf(value, sizeof value, "%s%s", privateHome, below);
    if (length < 0 || static_cast<size_t>(length) >= sizeof value || setenv(name, value, 1) != 0)
        refuse("set the private folders");
}

int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    std::remove(path);
    return 0;
}

void removePrivateHome()
{
    // A copy of the program made by fork that ends through exit() must leave the folder to the
    // program that made it.
    if (getpid() == owner)
        nftw(privateHome, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A crash, an abort or a kill skips the removal at exit. A small shell waits for the end of a pipe
// whose other end only this program holds (closed on exec, so the processes it starts never
// hold it), and removes the folder once the program has gone, however it went. It ignores the
// signals a terminal or a test runner sends to the whole group, so that it outlives the program.
// It runs in the background of a shell that ends at once, so it is not this program's child: a
// test that counts or waits for the processes the product starts sees only those.
void startSweeper()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        refuse("open the pipe that removes the private folder");

    // A background list reads /dev/null unless told otherwise: the pipe is handed over as fd 3.
    static const char script[] = "exec 3<&0; (trap '' HUP INT TERM QUIT; while read -r _ <&3; do :; done; "
                                 "rm -rf -- \"$1\") </dev/null & exit 0";
    char shell[] = "sh";
    char option[] = "-c";
    char command[sizeof script];
    std::memcpy(command, script, sizeof script);
    char name[] = "tsb-test-home-sweeper";
    char* argv[] = {shell, option, command, name, privateHome, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Nothing else: a test runner waits for the program's output pipes to close.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t sweeper = 0;
    const int failed = posix_spawn(&sweeper, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (failed != 0)
    {
        errno = failed;
        refuse("start the process that removes the private folder");
    }
    int status = 0;
    while (waitpid(sweeper, &status, 0) != sweeper)
        if (errno != EINTR)
            refuse("wait for the shell that starts the process that removes the private folder");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        refuse("start the process that removes the private folder");
    // ends[1] stays open for the program's life.
}

// 101 is the first priority a program may use: this runs before every static object of the
// program is built, the product's folders included.
__attribute__((constructor(101))) void movePrivateFolders()
{
    const char* temporary = std::getenv("TMPDIR");
    if (temporary == nullptr || temporary[0] != '/')
        temporary = "/tmp";
    const int length = std::snprintf(privateHome, sizeof privateHome, "%s/tsb-test-home.XXXXXX", temporary);
    if (length < 0 || static_cast<size_t>(length) >= sizeof privateHome || mkdtemp(privateHome) == nullptr)
        refuse("make a private temporary folder");
    owner = getpid();
    if (std::atexit(removePrivateHome) != 0)
        refuse("arrange the removal of the private folder");
    startSweeper();

    setOrRefuse("HOME", "");
    setOrRefuse("XDG_CONFIG_HOME", "/.config");
    setOrRefuse("XDG_DATA_HOME", "/.local/share");
    setOrRefuse("XDG_STATE_HOME", "/.local/state");
    setOrRefuse("XDG_CACHE_HOME", "/.cache");
    setOrRefuse("TSB_COMMON_DATA_DIR", "/common-data");

    // The temporary files and folders the tests make go too, even when the program is killed.
    char temporaryFiles[PATH_MAX];
    const int used = std::snprintf(temporaryFiles, sizeof temporaryFiles, "%s/tmp", privateHome);
    if (used < 0 || static_cast<size_t>(used) >= sizeof temporaryFiles || mkdir(temporaryFiles, 0700) != 0)
        refuse("make the private temporary folder");
    setOrRefuse("TMPDIR", "/tmp");
}
} // namespace
