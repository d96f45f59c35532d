#pragma once

#include "AAX.h"
#include "AAX_CString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class AAX_IString;

// Turns an ordered list of named, typed values into the data area of a host chunk and back.
// Both directions share one byte layout: a marker word, then per entry a two-character type tag
// and the zero-terminated name padded to four bytes, then the value, big-endian, padded to four.
// Entries keep their order; a name may occur more than once.
class AAX_CChunkDataParser final
{
public:
    // What GetChunkData answers when the data does not fit or cannot be written.
    static constexpr int32_t kChunkWriteFailed = -333;
    // Longest name that reads back whole: the reader looks at no more than 255 bytes of tag and
    // name together.
    static constexpr uint32_t kMaxNameLength = 253;

    void Clear();

    // Bytes of data area the current list needs; negative when that exceeds a 32-bit size.
    int32_t GetChunkDataSize() const;
    // Fills the chunk's data area and size field. The chunk must have room for
    // GetChunkDataSize() bytes of data; nothing past them is written.
    int32_t GetChunkData(AAX_SPlugInChunk* oChunk) const;
    // Replaces the list with the chunk's entries. Reads only within the size the chunk states;
    // whatever cannot be read ends the list early, nothing fails.
    void LoadChunk(const AAX_SPlugInChunk* iChunk);
    // The version of the last chunk loaded, -1 after Clear.
    int32_t GetChunkVersion() const { return mChunkVersion; }

    void AddDouble(const char* iName, double iValue);
    void AddString(const char* iName, const AAX_CString& iValue);
    void AddInt32(const char* iName, int32_t iValue);

    // Each answers true only when the entry that the name search finds holds a value of its
    // type; otherwise the out value is left untouched. A null name is the empty name.
    bool FindDouble(const char* iName, double* oValue);
    bool FindString(const char* iName, AAX_IString* oValue);
    bool FindInt32(const char* iName, int32_t* oValue);

    // Index of an entry with exactly this name, or -1. The search starts after the last match,
    // so reading entries back in the order they were written finds each at the first try.
    int32_t FindName(const AAX_CString& iName);

private:
    enum Kind : int32_t
    {
        kUnknown = 0,
        kFloat = 1,
        kInt32 = 2,
        kDouble = 3,
        kInt16 = 4,
        kString = 5
    };

    struct Entry
    {
        Kind kind = kUnknown;
        AAX_CString name;
        // The double's bits, or a 32- or 16-bit value in the low bytes.
        uint64_t bits = 0;
        AAX_CString text;
    };

    // Value bytes as the writer lays them out, padding included; four for kind 0.
    static size_t valueFieldBytes(const Entry& iEntry);
    // Bytes of a numeric value before padding.
    static size_t numericBytes(Kind iKind);
    const Entry* findEntry(const char* iName, Kind iKind);

    int32_t mLastFoundIndex = -1;
    int32_t mChunkVersion = -1;
    std::vector<Entry> mEntries;
};
