/*
 * Passes each libFuzzer input to the target's Fuzz, then aborts if an error was logged.
 */
#include "base/Log.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t count) {
    crownlane::Fuzz({bytes, count});
    crownlane::Insist(crownlane::LoggedErrorCount() == 0);
    return 0;
}
