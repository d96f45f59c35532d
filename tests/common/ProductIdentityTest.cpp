#include "ProductIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Every test program points HOME at a fresh temporary folder of its own before anything else runs.
juce::File home()
{
    const char* path = std::getenv("HOME");
    return juce::File(path != nullptr ? path : "");
}

// It also moves the shared folder of the factory content into HOME.
juce::File commonData()
{
    return home().getChildFile("common-data");
}
} // namespace

// The preset list, the settings file and the header menu build their paths from these
// folders and names; where they point decides where users' presets and settings live.
TEST(ProductIdentity, FilesLandInTheMakersFolders)
{
    // Never the real home folder.
    ASSERT_TRUE(home().getFileName().startsWith("tsb-test-home")) << home().getFullPathName();
    using namespace ProductIdentity;
    struct Case
    {
        const char* what;
        juce::File actual;
        juce::File expected;
    };
    const Case cases[] = {
        {"preset folder", presetsFolder.getChildFile(productName),
         home().getChildFile("Documents/Velnor/Presets/TrivaneSkyBiscuit")},
        {"settings folder", settingsFolder, home().getChildFile("Documents/Velnor/Settings")},
        {"settings file", productAppDataFolder.getChildFile(productName + settingsSuffix),
         home().getChildFile(".config/TrivaneSkyBiscuit/TrivaneSkyBiscuit.settings")},
        {"user manual", userManualsFolder.getChildFile(productName + manualSuffix),
         commonData().getChildFile("Velnor/User Manuals/TrivaneSkyBiscuit Manual.pdf")},
        {"default presets", defaultPresetsFolder, commonData().getChildFile("Velnor/Default Presets")},
        {"libraries", librariesFolder, commonData().getChildFile("Velnor/Libraries")},
        {"misc", miscFolder, commonData().getChildFile("Velnor/Misc")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual.getFullPathName(), c.expected.getFullPathName()) << c.what;

    // The user's presets must never be looked for in the shared, usually read-only folder.
    EXPECT_FALSE(presetsFolder.isAChildOf(makerCommonFolder));
    EXPECT_TRUE(presetsFolder.isAChildOf(makerDocumentsFolder));
    EXPECT_TRUE(userManualsFolder.isAChildOf(makerCommonFolder));
}

// Only an absolute path moves the shared folder; anything else leaves the system's own, which is
// fixed at /opt on this platform.
TEST(ProductIdentity, CommonDataFolderMovesOnlyToAnAbsolutePath)
{
    const juce::File system("/opt");
    struct Case
    {
        const char* value;
        juce::File expected;
    };
    const Case cases[] = {
        {"", system},
        {"relative/folder", system},
        {"/tmp/tsb-content", juce::File("/tmp/tsb-content")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductIdentity::resolveCommonDataFolder(c.value).getFullPathName(),
                  c.expected.getFullPathName())
            << c.value;
}

TEST(ProductIdentity, ProductIdentifierIsTheMakersReversedDomainAndProductName)
{
    using namespace ProductIdentity;
    ASSERT_TRUE(siteUrl.startsWith("https://"));
    ASSERT_TRUE(siteUrl.endsWith("/"));
    EXPECT_EQ(shopUrl, siteUrl + "shop");

    auto host = juce::URL(siteUrl).getDomain();
    if (host.startsWith("www."))
        host = host.substring(4);
    juce::StringArray labels;
    labels.addTokens(host, ".", "");
    std::reverse(labels.begin(), labels.end());

    EXPECT_EQ(productIdentifier, labels.joinIntoString(".") + "." + productName);
    EXPECT_FALSE(productIdentifier.containsChar(' '));
}

TEST(ProductIdentity, LegalLinesNameTheCompany)
{
    using namespace ProductIdentity;
    const auto copyrightSign = juce::String::charToString(0x00a9);
    const auto year = juce::Time::getCurrentTime().getYear();

    // The year is taken at load; allow for a test that runs across midnight of New Year's Eve.
    EXPECT_TRUE(noticeLine == copyrightSign + " " + juce::String(year) + " " + companyName + "." ||
                noticeLine == copyrightSign + " " + juce::String(year - 1) + " " + companyName + ".")
        << noticeLine;
    EXPECT_FALSE(companyName.endsWithChar('.'));

    EXPECT_TRUE(trademarkLine.contains("Trivane Sky Biscuit"));
    EXPECT_TRUE(trademarkLine.contains(companyName));
    EXPECT_TRUE(trademarkLine.endsWithChar('.'));
}

// The About box shows the lines at positions 1, 3 and 6. The positions are those of the
// framework's wrapper types from before RTAS left the enumeration, so from position 5 on they
// no longer match juce::AudioProcessor::WrapperType and must not be looked up by it.
TEST(ProductIdentity, FormatTextsKeepTheirPositions)
{
    using namespace ProductIdentity;
    struct Case
    {
        int position;
        const char* creditLine;
        const char* formatName;
    };
    const Case cases[] = {
        {0, "", ""},
        {1, "VST by Steinberg Media Technologies, GmbH.", "VST2.4"},
        {2, "VST3 by Steinberg Media Technologies, GmbH.", "VST3"},
        {3, "AU by Apple Computer, Inc.", "AU"},
        {4, "AUv3 by Apple Computer, Inc.", "AUv3"},
        {5, "RTAS by Avid Technology, Inc.", "RTAS"},
        {6, "AAX by Avid Technology, Inc.", "AAX"},
        {7, "", "Standalone"},
        {8, "", "Unity"},
        {9, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(formatCreditLines[c.position], c.creditLine);
        EXPECT_EQ(formatNames[c.position], c.formatName);
    }
}
