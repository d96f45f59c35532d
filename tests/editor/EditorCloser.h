#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// An editor as a host holds one: made through the processor, and handed back to it before it
// goes (the framework's wrappers do both).
struct EditorCloser
{
    void operator()(juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted(editor);
        delete editor;
    }
};

using OpenEditor = std::unique_ptr<juce::AudioProcessorEditor, EditorCloser>;
