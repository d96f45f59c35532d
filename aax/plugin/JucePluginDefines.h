#pragma once

// What the module tells the host about the plug-in: names, maker and product codes, category,
// version and effect identifier. The framework's wrapper reads these names; the processor
// itself decides buses and parameters.

#define JucePlugin_Build_VST 0
#define JucePlugin_Build_VST3 0
#define JucePlugin_Build_AU 0
#define JucePlugin_Build_AUv3 0
#define JucePlugin_Build_RTAS 0
#define JucePlugin_Build_AAX 1
#define JucePlugin_Build_Standalone 0
#define JucePlugin_Build_Unity 0
#define JucePlugin_Build_LV2 0
#define JucePlugin_Enable_IAA 0
#define JucePlugin_Enable_ARA 0

#define JucePlugin_Name "Trivane Sky Biscuit"
// The product name without the family word; the host lists it as the first package name.
#define JucePlugin_Desc "Sky Biscuit"
#define JucePlugin_Manufacturer "Velnor"
#define JucePlugin_ManufacturerWebsite "https://www.velnor.example/"
#define JucePlugin_ManufacturerEmail ""

// Four-character codes, first character in the most significant byte.
#define JucePlugin_ManufacturerCode 0x564E525F // 'VNR_'
#define JucePlugin_PluginCode 0x56545342       // 'VTSB'
#define JucePlugin_AAXManufacturerCode JucePlugin_ManufacturerCode
#define JucePlugin_AAXProductId JucePlugin_PluginCode

// The same reverse-domain identifier as the product identity and the patch documents use;
// the wrapper turns it into text itself.
#define JucePlugin_AAXIdentifier example.velnor.TrivaneSkyBiscuit
// Harmonic (distortion) effects.
#define JucePlugin_AAXCategory 64
#define JucePlugin_AAXDisableBypass 0
#define JucePlugin_AAXDisableMultiMono 0

#define JucePlugin_Version 1.0.0
#define JucePlugin_VersionString "1.0.0"
#define JucePlugin_VersionCode 0x10000

#define JucePlugin_IsSynth 0
#define JucePlugin_WantsMidiInput 0
#define JucePlugin_ProducesMidiOutput 0
#define JucePlugin_IsMidiEffect 0
#define JucePlugin_EditorRequiresKeyboardFocus 0
