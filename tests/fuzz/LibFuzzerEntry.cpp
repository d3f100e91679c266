// The entry point of one libFuzzer program; the build names its target in STOMPFIELD_FUZZ_TARGET.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return STOMPFIELD_FUZZ_TARGET(data, size);
}
