/*
 * Serialises a flat list of named values into chunk bytes and parses such bytes back into the
 * list. A chunk starts with a four-byte marker. Each entry is then a field holding a one-character
 * type tag, '_', the name and a terminator, padded to four bytes, followed by its value: a
 * big-endian number in at least four bytes, or terminated text padded to four. The Add methods
 * append entries; GetChunkDataSize and GetChunkData write them in list order. LoadChunk clears the
 * list and rebuilds it from bytes, and the Find methods look entries up by name and kind.
 */
#include "AAX_CChunkDataParser.h"

#include "AAX_CHostServices.h"
#include "AAX_Enums.h"
#include "AAX_IString.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace
{
// Every chunk this parser writes begins with these bytes, and LoadChunk ignores any chunk that
// does not.
constexpr unsigned char kMarker[4] = {1, 1, 1, 1};
constexpr size_t kMarkerBytes = sizeof(kMarker);
constexpr size_t kTagBytes = 2;
// Tag and name together are read back through at most this many bytes.
constexpr size_t kMaxNameFieldBytes = 255;

size_t paddedToFour(size_t iBytes)
{
    // Rounds up to the next multiple of four: 5 gives 8, 8 stays 8 and 0 stays 0.
    return (iBytes + 3) & ~size_t(3);
}

// Tag, name, terminator and padding.
size_t nameFieldBytes(const AAX_CString& iName)
{
    // For the name "Gain", two tag bytes, four name bytes and a terminator make 7, which pads to
    // 8.
    return paddedToFour(kTagBytes + iName.Length() + 1);
}

void storeBigEndian(unsigned char* oBytes, uint64_t iBits, size_t iCount)
{
    // Writes the low iCount bytes of iBits, most significant first, so for iCount 2 only the low
    // 16 bits survive.
    for (size_t i = 0; i < iCount; ++i)
        oBytes[i] = static_cast<unsigned char>(iBits >> (8 * (iCount - 1 - i)));
}

uint64_t loadBigEndian(const unsigned char* iBytes, size_t iCount)
{
    uint64_t bits = 0;
    // Inverse of storeBigEndian: the bytes 0x01 0x02 load as 0x0102.
    for (size_t i = 0; i < iCount; ++i)
        bits = (bits << 8) | iBytes[i];
    return bits;
}

int32_t failWrite(const char* iReason)
{
    AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "AAX_CChunkDataParser::GetChunkData ERROR: %s",
                             iReason);
    return AAX_CChunkDataParser::kChunkWriteFailed;
}
} // namespace

void AAX_CChunkDataParser::Clear()
{
    // Also resets the lookup cursor, so FindName starts again from the first entry; the version
    // stays -1 until a chunk is loaded.
    mEntries.clear();
    mLastFoundIndex = -1;
    mChunkVersion = -1;
}

// Kind 0 (an unrecognised tag read from a chunk) counts no value bytes here although the writer
// gives it four, so a list holding one is refused by GetChunkData rather than written with a
// made-up type.
int32_t AAX_CChunkDataParser::GetChunkDataSize() const
{
    // The marker is counted once, and each entry adds its name field and its value field. Once the
    // running total passes the int32 maximum the size is reported as -1, and GetChunkData treats
    // that as failure.
    int64_t size = kMarkerBytes;
    for (const Entry& entry : mEntries)
    {
        size += static_cast<int64_t>(nameFieldBytes(entry.name));
        if (entry.kind != kUnknown)
            size += static_cast<int64_t>(valueFieldBytes(entry));
        if (size > std::numeric_limits<int32_t>::max())
            return -1;
    }
    return static_cast<int32_t>(size);
}

size_t AAX_CChunkDataParser::valueFieldBytes(const Entry& iEntry)
{
    switch (iEntry.kind)
    {
    case kString:
        // Text plus its terminator, padded: "abc" takes 4 bytes and "abcd" takes 8.
        return paddedToFour(size_t(iEntry.text.Length()) + 1);
    case kDouble:
        return 8;
    case kUnknown:
    case kFloat:
    case kInt32:
    case kInt16:
        break;
    }
    // A 16-bit value fills only two of these four bytes; the zero fill in GetChunkData leaves the
    // rest zero.
    return 4;
}

size_t AAX_CChunkDataParser::numericBytes(Kind iKind)
{
    // The number of bytes that actually carry the number: 8 for a double, 2 for a 16-bit value and
    // 4 otherwise.
    return iKind == kDouble ? 8 : iKind == kInt16 ? 2 : 4;
}

int32_t AAX_CChunkDataParser::GetChunkData(AAX_SPlugInChunk* oChunk) const
{
    const int32_t dataSize = GetChunkDataSize();
    // A null chunk, or the size -1 reported on overflow, stops the write before any byte is
    // touched.
    if (oChunk == nullptr || dataSize < static_cast<int32_t>(kMarkerBytes))
        return kChunkWriteFailed;

    const size_t end = static_cast<size_t>(dataSize);
    unsigned char* data = reinterpret_cast<unsigned char*>(oChunk->fData);
    // The caller must have made room for GetChunkDataSize bytes at fData, because that whole span
    // is cleared here.
    std::memset(data, 0, end);
    std::memcpy(data, kMarker, kMarkerBytes);

    // Indexed by the entry's kind; the letters are the same ones LoadChunk recognises.
    static constexpr char kTags[] = {'\0', 'f', 'l', 'd', 's', 'r'};
    size_t position = kMarkerBytes;
    for (const Entry& entry : mEntries)
    {
        // Both checks run before any byte of this entry is placed. Entries already written stay in
        // the buffer, but fSize is not set.
        if (entry.name.Length() > kMaxNameLength)
            return failWrite("aborting: chunk data name too long to be read back");
        const size_t valueStart = position + nameFieldBytes(entry.name);
        const size_t entryEnd = valueStart + valueFieldBytes(entry);
        if (entryEnd > end)
            return failWrite("aborting: chunk data will overflow buffer");

        // The zero fill above supplies every terminator and padding byte.
        if (entry.kind != kUnknown)
        {
            data[position] = static_cast<unsigned char>(kTags[entry.kind]);
            data[position + 1] = '_';
        }
        std::memcpy(data + position + kTagBytes, entry.name.Get(), entry.name.Length());
        if (entry.kind == kString)
            std::memcpy(data + valueStart, entry.text.Get(), entry.text.Length());
        else
            storeBigEndian(data + valueStart, entry.bits, numericBytes(entry.kind));
        position = entryEnd;
    }

    oChunk->fSize = dataSize;
    return AAX_SUCCESS;
}

void AAX_CChunkDataParser::LoadChunk(const AAX_SPlugInChunk* iChunk)
{
    // Any earlier list, cursor and version are dropped first, so a load that fails or finds
    // nothing leaves an empty list.
    Clear();
    if (iChunk == nullptr)
        return;
    mChunkVersion = iChunk->fVersion;
    // A chunk holding only the marker, or less, gives no entries but still keeps its version.
    if (iChunk->fSize <= static_cast<int32_t>(kMarkerBytes))
        return;

    const size_t end = static_cast<size_t>(iChunk->fSize);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(iChunk->fData);
    if (std::memcmp(data, kMarker, kMarkerBytes) != 0)
        return;

    size_t position = kMarkerBytes;
    while (position < end)
    {
        const unsigned char* field = data + position;
        // The terminator of the tag-and-name field is looked for within at most kMaxNameFieldBytes
        // bytes and never past the chunk end; if none is found, fieldLength is the whole limit.
        const size_t fieldLimit = std::min(end - position, kMaxNameFieldBytes);
        const size_t fieldLength = static_cast<size_t>(std::find(field, field + fieldLimit, 0) - field);
        // Skips the field, its terminator and its padding: a 7-byte field at position 4 moves the
        // position to 12.
        position = paddedToFour(position + fieldLength + 1);

        Entry entry;
        // A field of two bytes or fewer holds no name, so the entry keeps an empty one.
        if (fieldLength > kTagBytes)
            entry.name =
                std::string(reinterpret_cast<const char*>(field) + kTagBytes, fieldLength - kTagBytes)
                    .c_str();

        // Only the first character of the tag decides the type.
        const char tag = fieldLength > 0 ? static_cast<char>(field[0]) : '\0';
        switch (tag)
        {
        case 'd':
        case 'f':
        case 'l':
        case 's':
        {
            entry.kind = tag == 'd' ? kDouble : tag == 'f' ? kFloat : tag == 'l' ? kInt32 : kInt16;
            const size_t count = numericBytes(entry.kind);
            // Padding can carry position past end, so that is checked before the subtraction.
            if (position > end || end - position < count)
                return; // a truncated value ends the list
            entry.bits = loadBigEndian(data + position, count);
            // A value shorter than four bytes still takes four, which matches valueFieldBytes.
            position += std::max(count, size_t(4));
            break;
        }
        case 'r':
        {
            if (position >= end)
                return;
            const unsigned char* text = data + position;
            const unsigned char* terminator = std::find(text, data + end, 0);
            if (terminator == data + end)
                return; // a text without its terminator is truncated
            entry.kind = kString;
            entry.text = reinterpret_cast<const char*>(text);
            position = paddedToFour(position + static_cast<size_t>(terminator - text) + 1);
            break;
        }
        default:
            // An unknown tag becomes an entry that consumes no value bytes, so the next field is
            // read straight after the name.
            entry.kind = kUnknown;
            break;
        }
        mEntries.push_back(std::move(entry));
    }
}

void AAX_CChunkDataParser::AddDouble(const char* iName, double iValue)
{
    Entry entry;
    entry.kind = kDouble;
    entry.name = iName;
    // The bit pattern of the double is stored unchanged, and GetChunkData writes it as eight
    // big-endian bytes.
    std::memcpy(&entry.bits, &iValue, sizeof(iValue));
    mEntries.push_back(std::move(entry));
}

void AAX_CChunkDataParser::AddString(const char* iName, const AAX_CString& iValue)
{
    Entry entry;
    entry.kind = kString;
    entry.name = iName;
    entry.text = iValue;
    mEntries.push_back(std::move(entry));
}

void AAX_CChunkDataParser::AddInt32(const char* iName, int32_t iValue)
{
    Entry entry;
    entry.kind = kInt32;
    entry.name = iName;
    // The value goes through uint32, so a negative value fills only the low 32 bits: -1 becomes
    // 0xFFFFFFFF.
    entry.bits = static_cast<uint32_t>(iValue);
    mEntries.push_back(std::move(entry));
}

const AAX_CChunkDataParser::Entry* AAX_CChunkDataParser::findEntry(const char* iName, Kind iKind)
{
    const int32_t index = FindName(AAX_CString(iName));
    // An entry found under another kind counts as absent. With duplicate names, only the entry
    // FindName lands on is checked.
    if (index < 0 || mEntries[static_cast<size_t>(index)].kind != iKind)
        return nullptr;
    return &mEntries[static_cast<size_t>(index)];
}

bool AAX_CChunkDataParser::FindDouble(const char* iName, double* oValue)
{
    const Entry* entry = findEntry(iName, kDouble);
    if (entry == nullptr || oValue == nullptr)
        return false;
    std::memcpy(oValue, &entry->bits, sizeof(*oValue));
    return true;
}

bool AAX_CChunkDataParser::FindString(const char* iName, AAX_IString* oValue)
{
    const Entry* entry = findEntry(iName, kString);
    if (entry == nullptr || oValue == nullptr)
        return false;
    oValue->Set(entry->text.Get());
    return true;
}

bool AAX_CChunkDataParser::FindInt32(const char* iName, int32_t* oValue)
{
    const Entry* entry = findEntry(iName, kInt32);
    if (entry == nullptr || oValue == nullptr)
        return false;
    *oValue = static_cast<int32_t>(static_cast<uint32_t>(entry->bits));
    return true;
}

int32_t AAX_CChunkDataParser::FindName(const AAX_CString& iName)
{
    // The search starts just after the previous hit, wraps to the start and records every hit.
    // With entries a, b, a and a previous hit at 0, looking up a returns 2 and then 0 again, so
    // duplicates are visited in turn.
    const auto matches = [&](int32_t index)
    { return !(mEntries[static_cast<size_t>(index)].name != iName.Get()); };
    const int32_t count = static_cast<int32_t>(mEntries.size());
    // A previous hit on the last entry, or an empty list, restarts the scan at index 0.
    if (mLastFoundIndex >= count - 1)
        mLastFoundIndex = -1;
    for (int32_t index = mLastFoundIndex + 1; index < count; ++index)
        if (matches(index))
            return mLastFoundIndex = index;
    for (int32_t index = 0; index <= mLastFoundIndex; ++index)
        if (matches(index))
            return mLastFoundIndex = index;
    // A miss leaves the cursor where it was.
    return -1;
}
