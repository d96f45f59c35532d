/*
 * Tests the chunk list that flattens named double, 32-bit integer and text entries into a host
 * chunk record and reads them back. The expected layout is a four-byte marker of ones, then for
 * each entry a tag letter, '_', the name and a zero byte, padded to a four-byte boundary. A
 * big-endian value follows, or for text its bytes and a zero, padded the same way. Records are
 * allocated at their exact size so sanitizer builds catch stray accesses. A refused write must
 * leave the record's size field unchanged.
 */
#include "AAX_CChunkDataParser.h"
#include "AaxTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Offset of the data area within a record, as both the allocation and data() assume.
constexpr size_t kHeaderBytes = 56;
// Pattern stored in the size field before a write, so a test can tell that a refused write left
// the field alone.
constexpr int32_t kUntouchedSize = 0x5A5A5A5A;

// A host chunk record with room for exactly dataBytes of data, so that the address sanitizer
// sees any access past the data area.
class ChunkRecord
{
public:
    // Allocates nothing beyond the data area, so any overrun reaches the sanitizer.
    explicit ChunkRecord(size_t dataBytes)
        : mLength(kHeaderBytes + dataBytes), mBytes(new uint8_t[kHeaderBytes + dataBytes])
    {
        // Every byte starts as 0xEE, so bytes the parser never writes stand out in data().
        std::memset(mBytes.get(), 0xEE, mLength);
        get()->fSize = kUntouchedSize;
        get()->fVersion = 0;
    }

    // A record holding exactly these data bytes, with the size field saying so.
    static ChunkRecord holding(const Bytes& data, int32_t version = 0)
    {
        ChunkRecord record(data.size());
        std::memcpy(record.get()->fData, data.data(), data.size());
        // The size field states exactly the bytes copied, leaving the reader no slack to read
        // past.
        record.get()->fSize = static_cast<int32_t>(data.size());
        record.get()->fVersion = version;
        return record;
    }

    AAX_SPlugInChunk* get() { return reinterpret_cast<AAX_SPlugInChunk*>(mBytes.get()); }
    Bytes data() const { return Bytes(mBytes.get() + kHeaderBytes, mBytes.get() + mLength); }

private:
    size_t mLength;
    std::unique_ptr<uint8_t[]> mBytes;
};

struct WriteResult
{
    int32_t result;
    int32_t sizeField;
    Bytes data;
};

// Writes into a record of exactly the size the parser asks for.
WriteResult write(const AAX_CChunkDataParser& parser)
{
    // Even an empty list writes its four-byte marker, hence at least 4. std::max keeps a negative
    // answer from becoming a huge allocation.
    const int32_t size = parser.GetChunkDataSize();
    EXPECT_GE(size, 4);
    ChunkRecord record(static_cast<size_t>(std::max(size, 0)));
    const int32_t result = parser.GetChunkData(record.get());
    // The size field and data are captured whether or not the write succeeded, so callers can
    // check both outcomes.
    return {result, record.get()->fSize, record.data()};
}

AAX_CChunkDataParser load(const Bytes& data, int32_t version = 0)
{
    AAX_CChunkDataParser parser;
    ChunkRecord record = ChunkRecord::holding(data, version);
    parser.LoadChunk(record.get());
    return parser;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

const Bytes kMarker = {1, 1, 1, 1};

uint64_t bitsOf(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
} // namespace

TEST(AAX_CChunkDataParser, WritesTheAgreedByteLayout)
{
    struct Case
    {
        const char* what;
        void (*fill)(AAX_CChunkDataParser&);
        Bytes expected;
    };
    // Worked example for "Gain": "d_Gain" is six bytes, and a zero plus one pad byte bring it to
    // eight, followed by eight big-endian bytes of 1.0. For "ab", "l_ab" already fills a word, so
    // its zero costs a whole extra word.
    const Case cases[] = {
        {"empty list", [](AAX_CChunkDataParser&) {}, kMarker},
        {"double under a four-letter name", [](AAX_CChunkDataParser& p) { p.AddDouble("Gain", 1.0); },
         kMarker + text("d_Gain") + Bytes{0, 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"integer under a one-letter name", [](AAX_CChunkDataParser& p) { p.AddInt32("x", 1); },
         kMarker + text("l_x") + Bytes{0, 0, 0, 0, 1}},
        {"negative integer, name padded", [](AAX_CChunkDataParser& p) { p.AddInt32("ab", -2); },
         kMarker + text("l_ab") + Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"two-letter text", [](AAX_CChunkDataParser& p) { p.AddString("x", AAX_CString("ab")); },
         kMarker + text("r_x") + Bytes{0} + text("ab") + Bytes{0, 0}},
        {"empty name and empty text", [](AAX_CChunkDataParser& p) { p.AddString("", AAX_CString()); },
         kMarker + text("r_") + Bytes{0, 0, 0, 0, 0, 0}},
        {"text filling its last word", [](AAX_CChunkDataParser& p) { p.AddString("t", AAX_CString("abc")); },
         kMarker + text("r_t") + Bytes{0} + text("abc") + Bytes{0}},
        {"entries keep their order, duplicates included",
         [](AAX_CChunkDataParser& p)
         {
             // 258 is 0x00000102 big-endian. The same name under another type is kept as a second
             // entry.
             p.AddInt32("n", 258);
             p.AddDouble("n", -2.0);
             // Text bytes are copied as they are: two bytes plus the zero and one pad byte fill
             // one word.
             p.AddString("s", AAX_CString("\xC3\xBC"));
         },
         kMarker + text("l_n") + Bytes{0, 0, 0, 1, 2} + text("d_n") + Bytes{0, 0xC0, 0, 0, 0, 0, 0, 0, 0} +
             text("r_s") + Bytes{0, 0xC3, 0xBC, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AAX_CChunkDataParser parser;
        c.fill(parser);
        EXPECT_EQ(parser.GetChunkDataSize(), static_cast<int32_t>(c.expected.size()));
        const WriteResult written = write(parser);
        EXPECT_EQ(written.result, AAX_SUCCESS);
        EXPECT_EQ(written.sizeField, static_cast<int32_t>(c.expected.size()));
        EXPECT_EQ(written.data, c.expected);

        // Reading the layout back gives a list that writes the same bytes.
        const AAX_CChunkDataParser reread = load(c.expected);
        EXPECT_EQ(reread.GetChunkDataSize(), static_cast<int32_t>(c.expected.size()));
        EXPECT_EQ(write(reread).data, c.expected);
    }
}

TEST(AAX_CChunkDataParser, ValuesSurviveWritingAndReading)
{
    // Values are compared by bit pattern below, so -0.0, the smallest denormal, infinity and NaN
    // must all come back bit for bit.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const int32_t integers[] = {0, -1, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max()};
    // Covers an empty text, non-ASCII bytes, a 10000-byte text and a text that ends exactly on a
    // word boundary.
    const std::string texts[] = {"", "\xC3\xBC\xFF\x80", std::string(10000, 'q'), "ends on a word"};
    // A name of exactly kMaxNameLength bytes must still be written and found again.
    const std::string longestName(AAX_CChunkDataParser::kMaxNameLength, 'N');

    AAX_CChunkDataParser parser;
    for (size_t i = 0; i < std::size(doubles); ++i)
        parser.AddDouble(("d" + std::to_string(i)).c_str(), doubles[i]);
    for (size_t i = 0; i < std::size(integers); ++i)
        parser.AddInt32(("\xE2\x82\xAC" + std::to_string(i)).c_str(), integers[i]);
    for (size_t i = 0; i < std::size(texts); ++i)
        parser.AddString(("t" + std::to_string(i)).c_str(), AAX_CString(texts[i].c_str()));
    parser.AddInt32(longestName.c_str(), 42);

    ChunkRecord record(static_cast<size_t>(parser.GetChunkDataSize()));
    ASSERT_EQ(parser.GetChunkData(record.get()), AAX_SUCCESS);
    // The version lives in the record header, not in the data. It is set after writing and must
    // come back through LoadChunk.
    record.get()->fVersion = 7;

    AAX_CChunkDataParser reader;
    reader.LoadChunk(record.get());
    EXPECT_EQ(reader.GetChunkVersion(), 7);
    EXPECT_EQ(reader.GetChunkDataSize(), parser.GetChunkDataSize());
    for (size_t i = 0; i < std::size(doubles); ++i)
    {
        double value = 0.0;
        ASSERT_TRUE(reader.FindDouble(("d" + std::to_string(i)).c_str(), &value));
        EXPECT_EQ(bitsOf(value), bitsOf(doubles[i])) << doubles[i];
    }
    for (size_t i = 0; i < std::size(integers); ++i)
    {
        int32_t value = 0;
        ASSERT_TRUE(reader.FindInt32(("\xE2\x82\xAC" + std::to_string(i)).c_str(), &value));
        EXPECT_EQ(value, integers[i]);
    }
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        AAX_CString value("unchanged");
        ASSERT_TRUE(reader.FindString(("t" + std::to_string(i)).c_str(), &value));
        EXPECT_EQ(std::string(value.Get()), texts[i]);
    }
    int32_t value = 0;
    EXPECT_TRUE(reader.FindInt32(longestName.c_str(), &value));
    EXPECT_EQ(value, 42);
}

TEST(AAX_CChunkDataParser, RefusesANameTooLongToBeReadBack)
{
    AAX_CChunkDataParser parser;
    parser.AddInt32("a", 1);
    // One byte over kMaxNameLength refuses the whole write, even though the first entry is fine.
    parser.AddInt32(std::string(AAX_CChunkDataParser::kMaxNameLength + 1, 'N').c_str(), 2);
    const WriteResult written = write(parser);
    EXPECT_EQ(written.result, AAX_CChunkDataParser::kChunkWriteFailed);
    EXPECT_EQ(written.sizeField, kUntouchedSize);
}

TEST(AAX_CChunkDataParser, UnknownTagGivesAnEntryWithoutValueAndBlocksWriting)
{
    // The unknown entry's value bytes are read as the next name field: here they hold a whole
    // double entry.
    const Bytes chunk = kMarker + text("l_a") + Bytes{0, 0, 0, 0, 7} + text("q_b") + Bytes{0} + text("d_c") +
                        Bytes{0, 0x40, 0x04, 0, 0, 0, 0, 0, 0};
    // "l_a" holds 7. The four bytes after "q_b" are read as the next name field "d_c", which is
    // followed by 2.5.
    AAX_CChunkDataParser parser = load(chunk);

    int32_t integer = 0;
    EXPECT_TRUE(parser.FindInt32("a", &integer));
    EXPECT_EQ(integer, 7);
    double number = -1.0;
    EXPECT_TRUE(parser.FindDouble("c", &number));
    EXPECT_EQ(number, 2.5);

    // The unknown entry still has a name and takes index 1, but no typed find accepts it and none
    // touches its output.
    EXPECT_EQ(parser.FindName(AAX_CString("b")), 1);
    integer = -1;
    number = -1.0;
    AAX_CString string("unchanged");
    EXPECT_FALSE(parser.FindInt32("b", &integer));
    EXPECT_FALSE(parser.FindDouble("b", &number));
    EXPECT_FALSE(parser.FindString("b", &string));
    EXPECT_EQ(integer, -1);
    EXPECT_EQ(number, -1.0);
    EXPECT_STREQ(string.Get(), "unchanged");

    // The size counts no value for the unknown entry, the writer would need four more bytes.
    EXPECT_EQ(parser.GetChunkDataSize(), static_cast<int32_t>(chunk.size()));
    // The writer would emit a four-byte value that the size never counted, so it refuses.
    const WriteResult written = write(parser);
    EXPECT_EQ(written.result, AAX_CChunkDataParser::kChunkWriteFailed);
    EXPECT_EQ(written.sizeField, kUntouchedSize);
}

TEST(AAX_CChunkDataParser, TellsTheHostWhyAWriteWasRefused)
{
    // The started module collects the host's trace calls, so the two refusal messages can be
    // checked in order.
    const aaxtest::StartedModule module;
    const AAX_CChunkDataParser unknownEntry = load(kMarker + text("q_b") + Bytes{0});
    EXPECT_EQ(write(unknownEntry).result, AAX_CChunkDataParser::kChunkWriteFailed);

    AAX_CChunkDataParser longName;
    longName.AddInt32(std::string(AAX_CChunkDataParser::kMaxNameLength + 1, 'N').c_str(), 2);
    EXPECT_EQ(write(longName).result, AAX_CChunkDataParser::kChunkWriteFailed);

    const auto& traces = module.services->traces;
    ASSERT_EQ(traces.size(), 2u);
    // Both refusals are traced at the same priority; only the message text differs.
    EXPECT_EQ(traces[0].priority, 0x08000000);
    EXPECT_EQ(traces[0].text,
              "AAX_CChunkDataParser::GetChunkData ERROR: aborting: chunk data will overflow buffer");
    EXPECT_EQ(traces[1].priority, 0x08000000);
    EXPECT_EQ(traces[1].text,
              "AAX_CChunkDataParser::GetChunkData ERROR: aborting: chunk data name too long to be read back");
}

TEST(AAX_CChunkDataParser, OnlyTheFirstTagCharacterDecidesTheType)
{
    // "dX" is read as a double and "s" values carry two bytes in a four-byte field.
    const Bytes chunk = kMarker + text("dXv") + Bytes{0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0} + text("s_w") +
                        Bytes{0, 0x12, 0x34, 0, 0} + text("f_f") + Bytes{0, 0x3F, 0x80, 0, 0};
    const AAX_CChunkDataParser parser = load(chunk);
    const WriteResult written = write(parser);
    EXPECT_EQ(written.result, AAX_SUCCESS);
    // Written back with canonical tags; the 16-bit and float values keep their bytes.
    const Bytes expected = kMarker + text("d_v") + Bytes{0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0} + text("s_w") +
                           Bytes{0, 0x12, 0x34, 0, 0} + text("f_f") + Bytes{0, 0x3F, 0x80, 0, 0};
    // Only the double's tag changes, from "dX" to "d_". Both are two bytes, so every offset stays
    // the same.
    EXPECT_EQ(written.data, expected);
}

TEST(AAX_CChunkDataParser, ChunksWithoutEntriesParseToAnEmptyList)
{
    struct Case
    {
        const char* what;
        Bytes data;
        int32_t sizeField;
    };
    // Each case is rejected as a whole. In every one, the stale entry added before loading must be
    // gone afterwards.
    const Case cases[] = {
        {"negative size", kMarker + text("l_a") + Bytes{0, 0, 0, 0, 1}, -8},
        {"zero size", kMarker, 0},
        {"shorter than the marker", kMarker, 3},
        {"marker only", kMarker, 4},
        {"wrong marker", Bytes{1, 1, 1, 2} + text("l_a") + Bytes{0, 0, 0, 0, 1}, 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AAX_CChunkDataParser parser;
        parser.AddInt32("stale", 1);
        ChunkRecord record = ChunkRecord::holding(c.data, 3);
        record.get()->fSize = c.sizeField;
        parser.LoadChunk(record.get());
        EXPECT_EQ(parser.GetChunkDataSize(), 4);
        EXPECT_EQ(parser.FindName(AAX_CString("stale")), -1);
        // The version is taken from the header even when the data is rejected.
        EXPECT_EQ(parser.GetChunkVersion(), 3);
    }
}

TEST(AAX_CChunkDataParser, ReadingStopsAtTheStatedSize)
{
    const Bytes whole =
        kMarker + text("l_a") + Bytes{0, 0, 0, 0, 1} + text("d_b") + Bytes{0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    struct Case
    {
        const char* what;
        Bytes data;
        int32_t sizeField;
        int32_t entriesSize; // data size of what was read
    };
    // Worked sizes: the marker is 4 and "l_a" with its value adds 8, giving 12. The double entry
    // needs 12 more, so cutting at 20 or 14 keeps only the integer. An unknown tag at the end
    // counts its name field as one word, 4 + 4 = 8, though only three of its bytes are present.
    const Case cases[] = {
        {"whole chunk", whole, 24, 24},
        {"cut inside the double", whole, 20, 12},
        {"cut inside the second name", whole, 14, 12},
        {"cut inside the first value", whole, 10, 4},
        {"text without terminator", kMarker + text("r_t") + Bytes{0} + text("abc"), 11, 4},
        {"name without terminator", kMarker + text("l_abc"), 9, 4},
        {"text cut by the size field", kMarker + text("r_t") + Bytes{0} + text("abc") + Bytes{0}, 10, 4},
        {"unknown tag at the end", kMarker + text("x_y"), 7, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AAX_CChunkDataParser parser;
        // The record holds only sizeField bytes, so any read beyond the stated size is caught.
        ChunkRecord record(static_cast<size_t>(c.sizeField));
        std::memcpy(record.get()->fData, c.data.data(), static_cast<size_t>(c.sizeField));
        record.get()->fSize = c.sizeField;
        parser.LoadChunk(record.get());
        EXPECT_EQ(parser.GetChunkDataSize(), c.entriesSize);
    }
}

TEST(AAX_CChunkDataParser, NameFieldsAreReadThroughAtMost255Bytes)
{
    // A name field without terminator within 255 bytes: the tag and 253 name bytes are taken and
    // reading resumes at the next word boundary after 256 bytes, inside the over-long name.
    const Bytes chunk = kMarker + text("l_" + std::string(300, 'n')) + Bytes{0, 0, 0, 0, 0, 0, 0, 0, 9};
    // The name field starts at offset 4, so the value is read at offset 260. That lies inside the
    // 302 bytes of tag, '_' and 'n's, so all four value bytes are 'n'.
    AAX_CChunkDataParser parser = load(chunk);
    int32_t value = 0;
    ASSERT_TRUE(parser.FindInt32(std::string(253, 'n').c_str(), &value));
    EXPECT_EQ(value, 0x6E6E6E6E);
}

TEST(AAX_CChunkDataParser, NameSearchStartsAfterTheLastMatch)
{
    AAX_CChunkDataParser parser;
    parser.AddInt32("A", 0);
    parser.AddInt32("B", 1);
    parser.AddInt32("A", 2);
    parser.AddInt32("C", 3);

    struct Step
    {
        const char* name;
        int32_t index;
    };
    // The search starts after the last match and wraps around. "A" alternates between 0 and 2, and
    // the lone "B" finds itself again. A miss, such as "missing" or the case-differing "a", leaves
    // the start point where it was, so "A" after a miss that followed 0 gives 2.
    const Step steps[] = {
        {"A", 0}, {"A", 2},        {"A", 0}, {"B", 1},  {"B", 1}, {"C", 3},
        {"A", 0}, {"missing", -1}, {"A", 2}, {"a", -1}, {"B", 1},
    };
    for (const Step& step : steps)
        EXPECT_EQ(parser.FindName(AAX_CString(step.name)), step.index) << step.name;

    // The typed finds share the search: each finds the next duplicate in turn.
    int32_t value = -1;
    // The last match was "B" at 1, so the next "A" is at 2, and then the search wraps to 0.
    EXPECT_TRUE(parser.FindInt32("A", &value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(parser.FindInt32("A", &value));
    EXPECT_EQ(value, 0);
}

TEST(AAX_CChunkDataParser, FindsAnswerOnlyForTheirOwnType)
{
    AAX_CChunkDataParser parser;
    parser.AddDouble("d", 0.5);
    parser.AddInt32("i", 5);
    parser.AddString("s", AAX_CString("text"));
    parser.AddInt32("", 9);

    double number = -1.0;
    int32_t integer = -1;
    AAX_CString string("unchanged");
    EXPECT_FALSE(parser.FindDouble("i", &number));
    EXPECT_FALSE(parser.FindInt32("s", &integer));
    EXPECT_FALSE(parser.FindString("d", &string));
    EXPECT_FALSE(parser.FindDouble("missing", &number));
    EXPECT_EQ(number, -1.0);
    EXPECT_EQ(integer, -1);
    EXPECT_STREQ(string.Get(), "unchanged");

    EXPECT_TRUE(parser.FindString("s", &string));
    EXPECT_STREQ(string.Get(), "text");
    // A null name matches the entry with the empty name.
    EXPECT_TRUE(parser.FindInt32(nullptr, &integer));
    EXPECT_EQ(integer, 9);
    // A null output pointer makes the find fail even though the name and type match.
    EXPECT_FALSE(parser.FindDouble("d", nullptr));
}

TEST(AAX_CChunkDataParser, ClearForgetsEntriesAndVersion)
{
    AAX_CChunkDataParser parser = load(kMarker + text("l_a") + Bytes{0, 0, 0, 0, 1}, 12);
    ASSERT_EQ(parser.GetChunkVersion(), 12);
    parser.Clear();
    // Clear sets the version to -1 and leaves only the marker counted.
    EXPECT_EQ(parser.GetChunkVersion(), -1);
    EXPECT_EQ(parser.GetChunkDataSize(), 4);
    EXPECT_EQ(parser.FindName(AAX_CString("a")), -1);
}

TEST(AAX_CChunkDataParser, NullRecordsAreRefusedQuietly)
{
    AAX_CChunkDataParser parser;
    parser.AddInt32("a", 1);
    EXPECT_EQ(parser.GetChunkData(nullptr), AAX_CChunkDataParser::kChunkWriteFailed);
    // Loading a null record still empties the list, which shrinks from 12 bytes to the bare 4-byte
    // marker.
    parser.LoadChunk(nullptr);
    EXPECT_EQ(parser.GetChunkDataSize(), 4);
}

// Mutated chunks must never lead the reader outside the stated size, and whatever it reads must
// write back within the size it asks for. Every record is allocated at its exact size, so the
// sanitizer build reports any stray access. Fixed seed: the run is the same every time.
TEST(AAX_CChunkDataParser, MutatedChunksStayWithinTheirBounds)
{
    // The source covers each type, an empty name, an empty text and a 200-byte name, so mutations
    // land in every kind of field.
    AAX_CChunkDataParser source;
    source.AddDouble("inputVol", 0.5);
    source.AddInt32("type", 3);
    source.AddString("path", AAX_CString("C:\\presets\\\xC3\xBC.vtsbp"));
    source.AddDouble("", -1.0);
    source.AddString("x", AAX_CString());
    source.AddInt32(std::string(200, 'k').c_str(), -7);
    const Bytes original = write(source).data;
    ASSERT_FALSE(original.empty());

    const uint8_t interesting[] = {0, 1, 'd', 'f', 'l', 's', 'r', '_', 0xFF, 0x80};
    std::mt19937 random(20240611u);
    const auto below = [&random](size_t limit) { return static_cast<size_t>(random() % limit); };

    int written = 0;
    int refused = 0;
    for (int iteration = 0; iteration < 4000; ++iteration)
    {
        Bytes data = original;
        // Each chunk gets one to six mutations: overwrite with a random or chosen byte, truncate,
        // insert or erase. An emptied chunk is refilled with one byte, so no record has zero size.
        const size_t mutations = 1 + below(6);
        for (size_t m = 0; m < mutations; ++m)
        {
            switch (below(5))
            {
            case 0:
                data[below(data.size())] = static_cast<uint8_t>(random());
                break;
            case 1:
                data[below(data.size())] = interesting[below(std::size(interesting))];
                break;
            case 2:
                data.resize(below(data.size() + 1));
                break;
            case 3:
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(below(data.size() + 1)),
                            interesting[below(std::size(interesting))]);
                break;
            default:
                if (!data.empty())
                    data.erase(data.begin() + static_cast<std::ptrdiff_t>(below(data.size())));
                break;
            }
            if (data.empty())
                data.push_back(1);
        }

        // One record in four then gets a size anywhere from -1 up to its length, so the
        // negative-size path is reached too.
        ChunkRecord record = ChunkRecord::holding(data, iteration);
        // Now and then the size field claims less than the bytes present.
        if (below(4) == 0)
            record.get()->fSize =
                static_cast<int32_t>(below(data.size() + 1)) - static_cast<int32_t>(below(2));
        AAX_CChunkDataParser parser;
        parser.LoadChunk(record.get());
        // The version comes from the header whatever has happened to the data.
        ASSERT_EQ(parser.GetChunkVersion(), iteration);

        const WriteResult first = write(parser);
        // Only success or the parser's own refusal code may come back.
        ASSERT_TRUE(first.result == AAX_SUCCESS || first.result == AAX_CChunkDataParser::kChunkWriteFailed);
        if (first.result != AAX_SUCCESS)
        {
            ++refused;
            continue;
        }
        ++written;
        // A list that could be written reads back to the very same bytes.
        AAX_CChunkDataParser reread = load(first.data);
        ASSERT_EQ(write(reread).data, first.data) << "iteration " << iteration;
    }
    // Both outcomes must occur, or the mutations have stopped reaching the interesting paths.
    EXPECT_GT(written, 100);
    EXPECT_GT(refused, 100);
}
