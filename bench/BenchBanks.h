#pragma once

#include "fixtures/SampleContent.h"

#include <QString>

namespace bench {

inline constexpr int kDefaultQuestions = 20000;

// Banks as users have them: chapters of about 100 questions, a term for every four questions.
fixtures::SampleSize sizeFor(int questions);
// A few seconds' worth, for the smoke run.
fixtures::SampleSize smallSize();

// The 6.0 bank the conversion replaces starts with a few rows of its own, which must be gone after it.
fixtures::SampleSize staleSize();

// Writes once the banks every run starts from: below `templates`, the folder "conversion" holds a
// 5.0 bank of the given size and a 6.0 bank with stale rows; "refresh" holds a 6.0 bank and a
// tablet bank, both of the given size; "copy" holds a 6.0 bank of the given size and an empty
// tablet bank. Throws std::runtime_error when a bank cannot be written.
void writeTemplateBanks(const QString& templates, const fixtures::SampleSize& size);

enum class RunKind { Conversion, Refresh, CopyAll };

// Makes `runFolder` a fresh application folder holding copies of the banks one run works on.
void prepareRun(const QString& templates, RunKind kind, const QString& runFolder);

// Empty when the 6.0 bank in the application folder holds exactly what a conversion of a 5.0 bank
// of this size gives (and none of the stale rows); else what is wrong.
QString checkConvertedBank(const QString& applicationFolder, const fixtures::SampleSize& size);

// Empty when the tablet bank holds exactly the rows of a 6.0 bank of this size appended to an empty
// one, with the study statistics cleared; else what is wrong.
QString checkCopiedBank(const QString& applicationFolder, const fixtures::SampleSize& size);

}  // namespace bench
