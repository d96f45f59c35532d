/*
 * Checks the product's shared constants and small helpers against the values the rest of the
 * program relies on: stored-state identifiers, the preset extension, the numeric editors'
 * character sets, colours, the level meter's eleven paths, strip layouts, choice maps, credits,
 * code templates and the loaders that build images, strings and typefaces from raw bytes. The
 * tests read the constants directly and share no state, so their order does not matter. Where a
 * value follows a rule, such as a meter colour or a centred area, the test recomputes it from the
 * rule.
 */
#include "SharedConstants.h"
#include "SharedConstantsProduct.h"

#include <gtest/gtest.h>

// A stored host state as an earlier session wrote it: the view settings must be found with the
// shared identifiers, or a restored session silently loses them.
TEST(SharedConstants, IdentifiersReadTheStoredViewSettings)
{
    // The value attributes are stored as text, so the view flag must read back as a bool and the
    // scale as a double within 1e-4 of 1.4142.
    const auto document = juce::parseXML("<velnorPatch version=\"1.0\">"
                                         "<MISCELLANEOUS id=\"VIEW\" value=\"1\"/>"
                                         "<MISCELLANEOUS id=\"SCALE\" value=\"1.41419994831085\"/>"
                                         "</velnorPatch>");
    ASSERT_NE(document, nullptr);

    // Scans only children tagged with the shared key and matches their id attribute, returning
    // null when none matches so the asserts below stop the test instead of dereferencing it.
    auto find = [&](const juce::String& id) -> const juce::XmlElement*
    {
        for (const auto* element : document->getChildWithTagNameIterator(miscellaneousKey))
            if (element->getStringAttribute(idId) == id)
                return element;
        return nullptr;
    };

    const auto* view = find(viewKey);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getBoolAttribute(valueId));

    const auto* scale = find(scaleKey);
    ASSERT_NE(scale, nullptr);
    EXPECT_NEAR(scale->getDoubleAttribute(valueId), 1.4142, 1e-4);
}

TEST(SharedConstants, PresetExtensionNamesPresetFiles)
{
    // Callers add the dot themselves ("Init." + extension).
    EXPECT_EQ("Init." + presetFileExtension, "Init.vtsbp");
    EXPECT_TRUE(juce::File("/presets/V1 TRI REF Earth Movement.vtsbp").hasFileExtension(presetFileExtension));
    EXPECT_FALSE(juce::File("/presets/notes.txt").hasFileExtension(presetFileExtension));
}

// The numeric editors accept exactly the characters of their set.
TEST(SharedConstants, NumberCharacterSetsDifferOnlyInTheMinusSign)
{
    struct Case
    {
        const char* text;
        bool signedAccepts;
        bool unsignedAccepts;
    };
    // Each row gives a text and whether each set accepts it: only the minus sign separates the two
    // sets, while exponent, plus, comma and space are in neither.
    const Case cases[] = {
        {"0123456789", true, true}, {"12.5", true, true}, {"-12.5", true, false}, {"-", true, false},
        {"1e3", false, false},      {"+1", false, false}, {"1,5", false, false},  {" 1", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(juce::String(c.text).containsOnly(signedNumberCharacters), c.signedAccepts);
        EXPECT_EQ(juce::String(c.text).containsOnly(unsignedNumberCharacters), c.unsignedAccepts);
    }
    // Pinning the sets to digitCharacters means a change to the digits reaches both sets.
    EXPECT_EQ(signedNumberCharacters, digitCharacters + "-.");
    EXPECT_EQ(unsignedNumberCharacters, digitCharacters + ".");
}

TEST(SharedConstants, DerivedColoursFollowTheFrameworkRules)
{
    EXPECT_EQ(popupBlack.getARGB(), 0xff171717u);
    EXPECT_EQ(greyTint.getARGB(), 0x1aa5a4a4u);
}

TEST(SharedConstants, MeterColoursMatchTheirBars)
{
    // Index 0 is the unlit meter and 1 to 10 are the bars, so both arrays hold eleven entries.
    ASSERT_EQ(meterColours.size(), 11);
    ASSERT_EQ(meterPaths.size(), meterColours.size());

    for (int i = 0; i < meterColours.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Bars 1 to 6 are green, 7 to 9 yellow and 10 red; for example i = 7 fails i <= 6 and
        // passes i <= 9, so yellow is expected.
        const auto expected = i == 0 ? greyColour : i <= 6 ? greenColour : i <= 9 ? yellowColour : redColour;
        EXPECT_EQ(meterColours[i], expected);
    }
    EXPECT_EQ(greyColour.getARGB(), 0xffa5a4a4u);
}

TEST(SharedConstants, MeterBarsRunLeftToRightWithoutOverlap)
{
    ASSERT_EQ(meterPaths.size(), 11);
    for (int bar = 1; bar <= 10; ++bar)
    {
        SCOPED_TRACE(bar);
        const auto bounds = meterPaths[bar].getBounds();
        EXPECT_NEAR(bounds.getY(), 7.0f, 1e-4f);
        EXPECT_NEAR(bounds.getBottom(), 23.0f, 1e-4f);
        if (bar > 1)
        {
            // Each bar's left edge must lie right of its neighbour's right edge less 3.77, so
            // neighbouring bounding boxes may share less than 3.77 units of width.
            EXPECT_GT(bounds.getX(), meterPaths[bar - 1].getBounds().getRight() - 3.77f - 1e-3f);
        }
    }
    // Together the ten bars run from x = 4 to x = 54, all between y = 7 and y = 23.
    EXPECT_NEAR(meterPaths[1].getBounds().getX(), 4.0f, 1e-4f);
    EXPECT_NEAR(meterPaths[10].getBounds().getRight(), 54.0f, 1e-4f);
}

// The unlit meter is drawn from entry 0 and the lit bars from entries 1 to 10; where they
// disagree, a lit bar would show beside its unlit shadow.
TEST(SharedConstants, UnlitMeterCoversExactlyTheTenBars)
{
    int inside = 0;
    // The grid reaches one unit beyond the bars' extent on every side, at steps of 0.125 across
    // and 0.25 down, so the unlit path can neither spill outside the bars nor leave gaps inside
    // them.
    for (float y = 6.0f; y <= 24.0f; y += 0.25f)
        for (float x = 3.0f; x <= 55.0f; x += 0.125f)
        {
            bool inBar = false;
            for (int bar = 1; bar <= 10; ++bar)
                inBar = inBar || meterPaths[bar].contains(x, y);
            ASSERT_EQ(meterPaths[0].contains(x, y), inBar) << "at " << x << ", " << y;
            inside += inBar ? 1 : 0;
        }
    // Guards against a grid that missed every bar, which would let the equality above pass on
    // empty paths.
    EXPECT_GT(inside, 0);
    // The copy must match entry for entry, compared through each path's string form.
    EXPECT_EQ(meterPathsCopy.size(), meterPaths.size());
    for (int i = 0; i < meterPaths.size(); ++i)
        EXPECT_EQ(meterPathsCopy[i].toString(), meterPaths[i].toString());
}

TEST(SharedConstants, StripLayoutsCentreThePresetArea)
{
    for (const auto* layout : {&stripLayoutNarrow, &stripLayoutWide})
    {
        ASSERT_EQ(layout->size(), 2);
        const auto strip = (*layout)[0];
        const auto area = (*layout)[1];
        EXPECT_EQ(strip, juce::Rectangle<int>(0, 0, 650, 30));
        // Integer centring in the 650-wide strip: an area 300 wide must start at (650 - 300) / 2 =
        // 175.
        EXPECT_EQ(area.getX(), (strip.getWidth() - area.getWidth()) / 2);
        EXPECT_EQ(area.getY(), 3);
        EXPECT_EQ(area.getHeight(), 24);
    }
}

TEST(SharedConstants, ChoiceMapsLabelEveryChoiceIndex)
{
    struct Case
    {
        const ChoiceMap* map;
        const char* name;
        juce::StringArray items;
    };
    const Case cases[] = {
        {&oversamplingChoiceMap, "OVERSAMPLING", {"OFF", "2x", "4x", "8x"}},
        {&fxQualityChoiceMap, "FX QUALITY", {"1x", "2x", "4x", "8x"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.map->name, c.name);
        EXPECT_EQ(c.map->items, c.items);
        // One label per item, keyed by choice index from 0, so a missing or extra index fails here
        // before the lookups below.
        ASSERT_EQ(c.map->labels.size(), static_cast<std::size_t>(c.items.size()));
        for (int i = 0; i < c.items.size(); ++i)
        {
            const auto label = c.map->labels.find(i);
            ASSERT_NE(label, c.map->labels.end()) << i;
            EXPECT_EQ(label->second, c.items[i]);
        }
    }

    ASSERT_EQ(abLabels.size(), 2u);
    EXPECT_EQ(abLabels.at(0), "A");
    EXPECT_EQ(abLabels.at(1), "B");
}

TEST(SharedConstants, CreditListHoldsFourteenDistinctNames)
{
    ASSERT_EQ(creditNames.size(), 14);
    juce::StringArray distinct(creditNames);
    distinct.removeDuplicates(true);
    EXPECT_EQ(distinct.size(), creditNames.size());
    // A name must have no surrounding whitespace and at least one inner space.
    for (const auto& name : creditNames)
        EXPECT_TRUE(name.trim().contains(" ") && name == name.trim()) << name;
}

// Every placeholder a generator fills in must be spelled the same in the template.
TEST(SharedConstants, CodeTemplatesCarryTheirPlaceholders)
{
    struct Case
    {
        const juce::String* text;
        juce::StringArray placeholders;
    };
    const Case cases[] = {
        {&svgDocumentTemplate, {"svgString"}},
        {&parseSvgPathTemplate, {"path"}},
        {&pathArrayTemplate, {"varName", "paths"}},
        {&imagePointerArrayTemplate, {"pointers"}},
        {&rawSvgLiteralTemplate, {"filtered"}},
        {&createFromSvgTemplate, {"chars"}},
        {&drawableButtonClassTemplate, {"namespace", "class", "buttonStyle", "setImages", "pointers"}},
    };
    for (const auto& c : cases)
    {
        // Each listed placeholder is replaced once found, so any %% left at the end marks a
        // placeholder the list does not name or one spelled differently.
        auto filled = *c.text;
        for (const auto& name : c.placeholders)
        {
            EXPECT_TRUE(filled.contains("%%" + name + "%%")) << name;
            filled = filled.replace("%%" + name + "%%", "X");
        }
        EXPECT_FALSE(filled.contains("%%")) << filled;
    }

    // Filling the document template with a small path must still give well-formed XML with an svg
    // root, its width and the inserted path child.
    const auto svg = juce::parseXML(svgDocumentTemplate.replace("%%svgString%%", "<path d=\"M0,0L1,1\"/>"));
    ASSERT_NE(svg, nullptr);
    EXPECT_TRUE(svg->hasTagName("svg"));
    EXPECT_EQ(svg->getStringAttribute("width"), "300px");
    EXPECT_NE(svg->getChildByName("path"), nullptr);
}

TEST(SharedConstants, MemoryLoadersBuildFromRawData)
{
    juce::Image picture(juce::Image::ARGB, 3, 2, true);
    picture.setPixelAt(1, 1, juce::Colours::red);
    juce::MemoryOutputStream png;
    // A 3 by 2 image with one red pixel is encoded to PNG so imageFromMemory is checked on real
    // encoded bytes.
    ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(picture, png));

    const auto loaded = imageFromMemory(png.getData(), static_cast<int>(png.getDataSize()));
    ASSERT_TRUE(loaded.isValid());
    EXPECT_EQ(loaded.getWidth(), 3);
    EXPECT_EQ(loaded.getPixelAt(1, 1).getARGB(), juce::Colours::red.getARGB());

    // The literal holds multi-byte UTF-8 sequences; a length of 5 shows they are counted as
    // characters, not bytes.
    EXPECT_EQ(stringFromUtf8("Gr\xc3\xbc\xc3\x9f"
                             "e",
                             -1)
                  .length(),
              5);

    // The typeface is built from bundled font bytes, and its reported name shows those bytes were
    // read as that font.
    const auto typeface = typefaceFromMemory(TsbFonts::OpenSans_400Regular_ttf,
                                             static_cast<std::size_t>(TsbFonts::OpenSans_400Regular_ttfSize));
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->getName(), "Open Sans");
}
