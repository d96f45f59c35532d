#pragma once

#include <juce_core/juce_core.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tsbtest
{
// A device that refuses every byte written to it, as /dev/full does. Where the user may make
// devices it is a new one in the given folder: a writer that wrongly put a file in the device's
// place (a temporary file renamed over it) would replace that one, never /dev/full itself.
// Otherwise /dev/full, but only for a user who cannot replace anything in /dev; for any other,
// no file (the caller skips what needs one).
inline juce::File fullDevice(const juce::File& folder)
{
    const auto own = folder.getChildFile("full");
    if (mknod(own.getFullPathName().toRawUTF8(), S_IFCHR | 0600, makedev(1, 7)) == 0)
        return own;
    return access("/dev", W_OK) != 0 ? juce::File("/dev/full") : juce::File();
}
} // namespace tsbtest
