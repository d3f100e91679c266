/*
 * Makes a uniquely named directory when constructed, hands out paths inside it through operator/,
 * and deletes the whole tree when destroyed.
 */
#pragma once
// A fresh folder inside the test's data folder, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        const char* base = std::getenv("STOMPFIELD_DATA_DIR");
        std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
        std::string tmpl = (root / "platform-XXXXXX").string();
        // mkdtemp writes the final name into tmpl's own buffer, so tmpl is the real path once it
        // succeeds.
        path = mkdtemp(tmpl.data()) ? tmpl : (root / "platform-fallback").string();
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};
