#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>
#include <vector>

// How deep a document's elements nest (text nodes aside), measured without recursion so that it
// works on any tree the framework's parser builds.
inline int xmlTreeDepth(const juce::XmlElement& root)
{
    int deepest = 0;
    std::vector<std::pair<const juce::XmlElement*, int>> pending{{&root, 1}};
    while (!pending.empty())
    {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const auto* child : element->getChildIterator())
            if (!child->isTextElement())
                pending.emplace_back(child, depth + 1);
    }
    return deepest;
}
