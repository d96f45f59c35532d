#pragma once

#include "EditorWindow.h"
#include "StandInHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace moduletest
{
constexpr AAX_CTypeID kElck = 0x656C636B;
constexpr AAX_CTypeID kJuce = 0x6A756365;
constexpr AAX_CFieldIndex kBypassField = 3;

const char* modulePath();

// The module as the whole test program shares it: loaded, started and registered once (a host
// loads a module once, and the framework inside it is not made to be loaded twice).
aaxhost::StandInHost& sharedHost();

// Deterministic test audio: a few sines and noise, `channels` channels of `samples` samples.
std::vector<std::vector<float>> testSignal(int channels, int samples, uint32_t seed);

// Pointers to each channel of a set of channels.
std::vector<float*> pointersTo(std::vector<std::vector<float>>& channels);

// A created instance of the given component (0 mono, 1 stereo) at 48 kHz.
std::unique_ptr<aaxhost::PluginInstance> createdInstance(size_t component);

// Runs `signal` through the instance in blocks of `blockSize` samples.
std::vector<std::vector<float>> processThrough(aaxhost::PluginInstance& instance,
                                               const std::vector<std::vector<float>>& signal, int blockSize);

// The normalized value of a parameter as the host reads it.
double hostValue(aaxhost::PluginInstance& instance, const char* identifier);

// Idles until the editor in the window is drawn: the window manager maps the host's window and the
// editor paints itself a moment later, so the picture (of width x height pixels) counts once it has
// more than one colour and is the same over two looks. picture holds the last look.
bool waitUntilDrawn(const EditorWindow& window, int width, int height, std::vector<unsigned long>& picture,
                    const std::function<void()>& idle);
} // namespace moduletest
