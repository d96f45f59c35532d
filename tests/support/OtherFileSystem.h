#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace tsbtest
{
// A new, empty folder on another file system than `than` (a rename from one to the other fails
// with "Invalid cross-device link"), removed again with everything in it when this goes; none
// (folder() is no file) where no second file system is at hand. The places tried are the
// system's memory file system and the usual temporary folders, each of which a user may write.
class OtherFileSystem final
{
public:
    explicit OtherFileSystem(const juce::File& than)
    {
        struct stat here = {};
        if (::stat(than.getFullPathName().toRawUTF8(), &here) != 0)
            return;
        for (const char* place : {"/dev/shm", "/run/user", "/tmp", "/var/tmp"})
        {
            struct stat there = {};
            if (::stat(place, &there) != 0 || there.st_dev == here.st_dev)
                continue;
            auto pattern = std::string(place) + "/.tsb-other-fs-XXXXXX";
            if (::mkdtemp(pattern.data()) != nullptr)
            {
                mFolder = juce::File(pattern);
                return;
            }
        }
    }

    ~OtherFileSystem()
    {
        if (mFolder != juce::File())
            mFolder.deleteRecursively();
    }

    OtherFileSystem(const OtherFileSystem&) = delete;
    OtherFileSystem& operator=(const OtherFileSystem&) = delete;

    const juce::File& folder() const { return mFolder; }

private:
    juce::File mFolder;
};
} // namespace tsbtest
