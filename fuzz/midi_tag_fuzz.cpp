/*
 * Feeds each fuzz input, saved as a .mid file, through the advanced-tag read checks.
 */
#include "fuzz_target.h"
#include "media_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return RunFuzzInput("mid", CheckAdvancedTagRead, data, size);
}
