#pragma once

#include "shell/text/FontSetData.h"

// Font entries found by reference, for callers that apply them on every refresh (a label in a scrolled
// list) and must not copy the record's font path each time.

// The first entry of the language; else the first None entry; else an empty record.
const LanguageFontData& FindLanguageFontData(const FontSetData& fontSet, LanguageType language);

// The current language's entry; null stands for the global default set.
const LanguageFontData& CurrentLanguageFontData(const FontSetData* fontSet);
