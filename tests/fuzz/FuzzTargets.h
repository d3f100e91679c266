#pragma once
// The readers of the player's files as fuzz targets. Each takes any bytes as the file's content and
// must neither crash nor trip a sanitizer; what a reader accepts must also keep the reader's own
// promises, checked with FUZZ_CHECK (which aborts, so that the fuzzer keeps the input).
//
// The same targets run two ways: built with libFuzzer (clang) as one program each, and in the
// ordinary test build, where every file of their seed corpus is replayed as a test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fuzz {

// The save file: its enciphered text, and a deciphered record.
int saveFile(const std::uint8_t* data, std::size_t size);
// The preferences file.
int prefs(const std::uint8_t* data, std::size_t size);
// The local remote-configuration file, through to the tuning values.
int remoteConfig(const std::uint8_t* data, std::size_t size);
// The power-up settings file.
int powerUps(const std::uint8_t* data, std::size_t size);

// Makes the engine the targets share (once) and silences its log: rejected input is logged by
// design, and at fuzzing speed that would be most of the work.
void quietEngine();
// A file of the given name in a scratch folder of this process, holding `bytes`.
std::filesystem::path scratchFile(std::string_view name, std::string_view bytes);

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
