#pragma once

#include <string>
#include <vector>

namespace bench {

// What a workbench refresh shows: the counts of both banks, their chapter lists and the tablet file's size.
struct RefreshCounts {
    long long sourceQuestions = 0, sourceChapters = 0, sourceTerms = 0, sourceQuestionsAgain = 0;
    long long targetQuestions = 0, targetChapters = 0, targetTerms = 0;
    std::vector<std::string> sourceChapterNames, targetChapterNames;
    long long tabletFileBytes = 0;
};

// The work of the workbench refresh written straight on SQLCipher's C API: both banks opened with
// their key, their questions and terms counted, their chapter names gathered and counted, and the
// tablet file compacted.
RefreshCounts refreshDirectly(const std::string& applicationFolder);

}  // namespace bench
