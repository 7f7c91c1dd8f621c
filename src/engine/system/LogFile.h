#pragma once

namespace forecourt {

/// From now on the log goes to "forecourt.log" in the user folder, bounded in size; warnings and errors go to the
/// terminal too.
void KeepLogFile();

}  // namespace forecourt
