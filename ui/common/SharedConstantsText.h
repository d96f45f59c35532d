#pragma once

// Text constants of the user interface: labels, the credit list, identifiers, text keys and
// the character sets of the numeric editors. Each is one program-wide object (an inline
// variable) built at load in declaration order, so it is ready before any static object of a
// file that includes this header; it is only read afterwards.

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <memory>

inline const juce::String developedByLabel{"Developed by :"};

// The names scrolling in the About box, in scrolling order.
inline const juce::StringArray creditNames{
    "Mirela Voskanyan", "Tobias Lindqvar", "Anouk Brevetti",   "Hiroshi Tanebe",  "Marguerite Olsvik",
    "Daniel Okonkwe",   "Ilse Varnhagen",  "Rafael Quintanar", "Kofi Adjeman",    "Petra Zelinkova",
    "Emil Castellane",  "Noor Haddadin",   "Lucas Ferreiro",   "Yelena Dubrovska"};

// The variant selector's own spelling of the ten circuit variants, in variant order: its popup
// menu lists them and its window shows them. The sixth is "V7 RUS BLK" where the host
// parameter's choice list says "V7 RUS BL"; both stand as they are.
inline const juce::StringArray selectorVariantNames{"V1 TRI REF", "V1 TRI STD", "V2 RAM 47",  "V2 RAM WHT",
                                                    "V2 RAM 75",  "V7 RUS BLK", "V9 TRI NYC", "ACTON FUZZ",
                                                    "EL SUSTAIN", "J CREATOR"};

inline constexpr juce::String (*stringFromUtf8)(const char*, int) = &juce::String::fromUTF8;
inline constexpr juce::Image (*imageFromMemory)(const void*, int) = &juce::ImageCache::getFromMemory;
inline constexpr juce::Typeface::Ptr (*typefaceFromMemory)(const void*, std::size_t) =
    &juce::Typeface::createSystemTypefaceFor;

inline std::unique_ptr<juce::FileChooser> fileChooserHolder;

// Allowed characters of the numeric text editors. The 0 at both ends of the digit text is
// harmless: the sets are used for membership only.
inline const juce::String digitCharacters{"01234567890"};
inline const juce::String signedNumberCharacters{digitCharacters + "-."};
inline const juce::String unsignedNumberCharacters{signedNumberCharacters.removeCharacters("-")};

inline const juce::Identifier paramId{"PARAM"};
inline const juce::Identifier valueId{"value"};
inline const juce::Identifier idId{"id"};
inline const juce::Identifier uiId{"UI"};
inline const juce::Identifier versionId{"VERSION"};
inline const juce::Identifier settingsId{"SETTINGS"};
inline const juce::Identifier nameId{"name"};
inline const juce::Identifier headersId{"HEADERS"};
inline const juce::Identifier columnId{"COLUMN"};
inline const juce::Identifier itemId{"ITEM"};
inline const juce::Identifier dataId{"DATA"};
inline const juce::Identifier choicesId{"choices"};
inline const juce::Identifier typeId{"type"};
inline const juce::Identifier labelId{"label"};
inline const juce::Identifier numericId{"numeric"};
inline const juce::Identifier parametersId{"PARAMETERS"};

inline const juce::String oversamplingKey{"OVERSAMPLING"};
inline const juce::String scaleKey{"SCALE"};
inline const juce::String pageKey{"PAGE"};
inline const juce::String bypassKey{"BYPASS"};
inline const juce::String miscellaneousKey{"MISCELLANEOUS"};
inline const juce::String viewKey{"VIEW"};
inline const juce::String topKey{"TOP"};
inline const juce::String cabinetKey{"CABINET"};
inline const juce::String bottomKey{"BOTTOM"};

inline const juce::Array<float> stepValues{0.58f, 0.512f, 0.444f, 0.376f, 0.296f};
