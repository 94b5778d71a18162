/*
 * libFuzzer entry point: runs each input as an "afpbin" file through CheckAfpCache.
 */
#include "fingerprint_input_check.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return RunFuzzInput("afpbin", CheckAfpCache, data, size);
}
