#pragma once

#include <string>

namespace bench {

enum class CommitPace {
    OneTransaction,  // every write of the conversion lands in one commit
    PerRow,          // no transaction: each insert commits (and syncs) by itself
};

// The conversion of the 5.0 bank into the 6.0 bank written straight on SQLCipher's C API, with one
// prepared insert per table reused for every row: the fastest this file format allows.
void convertDirectly(const std::string& applicationFolder, CommitPace pace);

}  // namespace bench
