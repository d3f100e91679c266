#pragma once
// Render tests write their pictures into the test's data folder, which is removed afterwards;
// with STOMPFIELD_KEEP_PNG_DIR set, a copy is kept there to be looked at.
#include <cstdlib>
#include <filesystem>

inline void keepPng(const std::filesystem::path& png) {
    const char* dir = std::getenv("STOMPFIELD_KEEP_PNG_DIR");
    if (!dir) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                               std::filesystem::copy_options::overwrite_existing, ec);
}
