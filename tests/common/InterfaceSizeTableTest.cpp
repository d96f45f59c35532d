/*
 * Checks the interface size table. Its sizes array and its names map each hold five entries, keyed
 * 0 to 4, and each entry pairs a long name with a short code. Indices just outside that range find
 * nothing in either.
 */
#include "InterfaceSizeTable.h"

#include <gtest/gtest.h>

TEST(InterfaceSizeTable, EveryIndexNamesItsRowAndShortCode)
{
    struct Row
    {
        int index;
        const char* longName;
        const char* shortCode;
    };
    const Row rows[] = {
        {0, "ENORMOUS", "XL"}, {1, "LARGE", "L"}, {2, "MEDIUM", "M"}, {3, "SMALL", "S"}, {4, "MINI", "XS"},
    };

    const InterfaceSizeTable table;
    ASSERT_EQ(table.sizes.size(), 5);
    ASSERT_EQ(table.names.size(), 5u);

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.index);
        const auto found = table.names.find(row.index);
        ASSERT_NE(found, table.names.end());
        EXPECT_EQ(found->second, row.longName);

        const auto& size = table.sizes.getReference(row.index);
        ASSERT_EQ(size.size(), 2);
        EXPECT_EQ(size[0], row.longName);
        EXPECT_EQ(size[1], row.shortCode);
    }
}

TEST(InterfaceSizeTable, IndicesOutsideTheTableFindNothing)
{
    const InterfaceSizeTable table;
    for (const int index : {-1, 5})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(table.names.count(index), 0u);
        // An out-of-range index into sizes is expected to give an empty entry rather than fail,
        // and the test relies on this for both -1 and 5.
        EXPECT_TRUE(table.sizes[index].isEmpty());
    }
}
