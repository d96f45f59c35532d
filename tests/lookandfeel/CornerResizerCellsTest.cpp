#include "CornerResizerCells.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace
{
constexpr float gap = 1.618034f;

// Grid positions (column, row) of the six cells in the order the function gives them: the
// right-hand column top to bottom, the bottom row left to right, then the middle one.
constexpr std::array<std::pair<int, int>, 6> gridPositions{{{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}, {1, 1}}};
} // namespace

// In a square box the dots sit on a 3 x 3 grid of pitch s + gap, forming the lower-right
// triangle, and together they fill the box exactly: nothing sticks out, nothing falls short.
TEST(CornerResizerCells, SquareBoxPutsTheSixDotsOnAThreeByThreeGrid)
{
    for (const int size : {15, 16, 24, 60})
    {
        SCOPED_TRACE(size);
        const auto cells = Velnor::cornerResizerCells(size, size);
        const auto s = (static_cast<float>(size) - 2.0f * gap) / 3.0f;
        const auto pitch = s + gap;

        juce::Rectangle<float> all;
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            SCOPED_TRACE(i);
            const auto [column, row] = gridPositions[i];
            EXPECT_NEAR(cells[i].getX(), static_cast<float>(column) * pitch, 1e-4f);
            EXPECT_NEAR(cells[i].getY(), static_cast<float>(row) * pitch, 1e-4f);
            EXPECT_NEAR(cells[i].getWidth(), s, 1e-4f);
            EXPECT_NEAR(cells[i].getHeight(), s, 1e-4f);
            all = i == 0 ? cells[i] : all.getUnion(cells[i]);
        }
        EXPECT_NEAR(all.getX(), 0.0f, 1e-4f);
        EXPECT_NEAR(all.getY(), 0.0f, 1e-4f);
        EXPECT_NEAR(all.getRight(), static_cast<float>(size), 1e-4f);
        EXPECT_NEAR(all.getBottom(), static_cast<float>(size), 1e-4f);
    }
}

// The cell size follows the height only: in a wide box the dots stay square, the column hugs
// the right edge, the bottom row starts at the left edge, and the middle dot sits one gap
// left of the column and one gap above the row.
TEST(CornerResizerCells, WideBoxKeepsSquareDotsSizedFromTheHeight)
{
    const auto cells = Velnor::cornerResizerCells(40, 15);
    const auto s = (15.0f - 2.0f * gap) / 3.0f;
    for (const auto& cell : cells)
    {
        EXPECT_NEAR(cell.getWidth(), s, 1e-4f);
        EXPECT_NEAR(cell.getHeight(), s, 1e-4f);
    }
    EXPECT_NEAR(cells[0].getRight(), 40.0f, 1e-4f);
    EXPECT_NEAR(cells[2].getBottom(), 15.0f, 1e-4f);
    EXPECT_NEAR(cells[3].getX(), 0.0f, 1e-4f);
    EXPECT_NEAR(cells[4].getX(), s + gap, 1e-4f);
    EXPECT_NEAR(cells[5].getRight(), 40.0f - s - gap, 1e-4f);
    EXPECT_NEAR(cells[5].getBottom(), 15.0f - s - gap, 1e-4f);
}

// Boxes too small or too narrow for the pattern shrink cells to what is left, never to
// negative sizes, and nothing ends outside the box.
TEST(CornerResizerCells, TinyBoxesNeverGiveNegativeOrOutsideCells)
{
    const std::array<std::pair<int, int>, 6> boxes{{{0, 0}, {2, 2}, {3, 3}, {4, 15}, {15, 4}, {1, 40}}};
    for (const auto& [w, h] : boxes)
    {
        SCOPED_TRACE(juce::String(w) + " x " + juce::String(h));
        for (const auto& cell : Velnor::cornerResizerCells(w, h))
        {
            EXPECT_GE(cell.getWidth(), 0.0f);
            EXPECT_GE(cell.getHeight(), 0.0f);
            EXPECT_GE(cell.getX(), -1e-4f);
            EXPECT_GE(cell.getY(), -1e-4f);
            EXPECT_LE(cell.getRight(), static_cast<float>(w) + 1e-4f);
            EXPECT_LE(cell.getBottom(), static_cast<float>(h) + 1e-4f);
        }
    }
}
