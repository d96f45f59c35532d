#pragma once

#include <juce_core/juce_core.h>

// What kind of audio file some bytes begin, in a few words ("a FLAC file"), for the messages that
// refuse a file given in the place of another kind: a WAV file is not a saved state, and FLAC,
// AIFF or Wave64 are not WAV files.
class AudioFileKind final
{
public:
    AudioFileKind() = delete;

    // The kind of file the first bytes (all there are, or at least 16) are the start of, where
    // it is a kind people mistake for another: "a WAV file" (RIFF or RF64, a size, then "WAVE"),
    // a RIFF or RF64 file of another type ("a RIFF file of type 'AVI '"), FLAC, AIFF, AIFF-C,
    // Wave64, Ogg or MP3. Empty otherwise.
    static juce::String of(const void* bytes, size_t count);
};
