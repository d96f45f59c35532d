#pragma once

#include "AboutLayout.h"
#include "AnimationScrollingString.h"
#include "AnimationStrip.h"
#include "ProductIdentity.h"
#include "SharedConstants.h"
#include "SystemServices.h"
#include "TsbArtwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor::Trivane::About
{
// What the About box shows: the maker's animated mark, the product's name and version, the
// scrolling names of its makers, the plug-in format credits and the legal notices, in an orange
// frame on black, all at the editor's interface scale. A click anywhere but on the mark (which
// opens the maker's site) closes the box. It takes what it needs from the editor when it is
// built: the host may close the editor while the box is open, and the box, ended then, is
// deleted only later and keeps painting meanwhile.
template <typename Editor>
class Content final : public juce::Component
{
public:
    static constexpr int artworkFrameHeight = 240;

    Content(Editor& editorToUse, bool showExtraCreditLine)
        : baseLayout(Layout::baseValues()), layout(baseLayout), showExtraCredit(showExtraCreditLine),
          title(editorToUse.audioProcessor.getName().toUpperCase()), scale(editorToUse.getUiScale())
    {
        strip = std::make_unique<Velnor::Animation::Strip>(
            imageFromMemory(TsbArtwork::about_png, TsbArtwork::about_pngSize), artworkFrameHeight);
        strip->setURL(ProductIdentity::siteUrl);
        strip->setUrlLauncher([](const juce::URL& url) { SystemServices::get().openInBrowser(url); });
        addAndMakeVisible(*strip);

        credits = std::make_unique<Velnor::Animation::ScrollingString>(&creditNames);
        credits->setFont(juce::Font(typefaceRegular));
        addAndMakeVisible(*credits);

        setSize(static_cast<int>(Layout::baseWidth * scale), static_cast<int>(Layout::baseHeight * scale));
    }

    ~Content() override
    {
        credits.reset();
        strip.reset();
    }

    void mouseDown(const juce::MouseEvent&) override
    {
        if (auto* window = getTopLevelComponent(); window->isCurrentlyModal())
            window->exitModalState(0);
    }

    void paint(juce::Graphics& g) override
    {
        const auto value = [this](Layout::Value which) { return layout[which]; };

        g.setColour(orangeColour);
        g.drawRect(getLocalBounds().toFloat().reduced(value(Layout::frameInset)),
                   value(Layout::frameThickness));

        g.setFont(font(typefaceBold, value(Layout::titleHeight)));
        g.drawFittedText(title, areas[Layout::titleArea], juce::Justification::centred, 1, 1.0f);

        paintVersion(g);

        auto notices = areas[Layout::noticesArea];
        const auto lineHeight = static_cast<int>(value(Layout::creditLineHeight));
        g.setFont(font(typefaceRegular, value(Layout::creditLineHeight)));
        g.setColour(greyColour.darker(0.4f));
        g.drawText(ProductIdentity::noticeLine, notices.removeFromTop(lineHeight),
                   juce::Justification::centred, true);
        g.drawText(ProductIdentity::trademarkLine, notices.removeFromTop(lineHeight),
                   juce::Justification::centred, true);

        auto formatCredits = areas[Layout::formatCreditsArea];
        g.setColour(greyColour.brighter(0.2f));
        juce::StringArray lines{ProductIdentity::formatCreditLines[1], ProductIdentity::formatCreditLines[3],
                                ProductIdentity::formatCreditLines[6]};

        if (showExtraCredit)
            lines.add(ProductIdentity::fftCreditLine);

        for (const auto& line : lines)
            g.drawText(line, formatCredits.removeFromTop(lineHeight), juce::Justification::centred, true);

        g.setFont(font(typefaceRegular, value(Layout::rowHeight)));
        g.setColour(greyColour);
        g.drawText(developedByLabel, areas[Layout::headingArea], juce::Justification::centred, true);
    }

    void resized() override
    {
        layout = Layout::scaled(baseLayout, scale);
        areas = Layout::areasFor(getLocalBounds(), layout);
        strip->setBounds(areas[Layout::artArea]);
        credits->setBounds(areas[Layout::namesArea]);
        credits->setScale(scale);
    }

    juce::Array<juce::Rectangle<int>> areas;
    std::unique_ptr<Velnor::Animation::Strip> strip;
    std::unique_ptr<Velnor::Animation::ScrollingString> credits;
    juce::Array<float> baseLayout;
    juce::Array<float> layout;
    bool showExtraCredit;

private:
    static juce::Font font(const juce::Typeface::Ptr& typeface, float height)
    {
        juce::Font result(typeface);
        result.setHeight(height);
        return result;
    }

    void paintVersion(juce::Graphics& g)
    {
        const auto value = [this](Layout::Value which) { return layout[which]; };
        auto row = areas[Layout::versionArea];
        const auto rowHeight = static_cast<int>(value(Layout::rowHeight));

        g.setFont(font(typefaceRegular, value(Layout::rowHeight)));
        g.setColour(greyColour);
        g.drawText(ProductIdentity::versionLabel, row.removeFromTop(rowHeight),
                   juce::Justification::centredLeft, true);

        auto rest = row.toFloat();
        rest.removeFromTop(value(Layout::gap));
        const auto box = rest.removeFromTop(value(Layout::valueBoxHeight));
        g.setColour(greyColour.withAlpha(0.15f));
        g.fillRoundedRectangle(box, value(Layout::cornerRadius));

        g.setFont(font(typefaceSemiBold, value(Layout::rowHeight)));
        g.setColour(juce::Colours::white);
        g.drawText(ProductIdentity::versionString, box, juce::Justification::centred, true);
    }

    // The product's name in capitals, and the interface scale when the box was opened (the box
    // keeps its size while it is open).
    juce::String title;
    float scale;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Content)
};
} // namespace Velnor::Trivane::About
