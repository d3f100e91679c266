#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void quietEngine() {
    // Kept for the whole process: the targets are called many times in one run.
    static eng::Engine* engine = [] {
        auto* e = new eng::Engine();
        eng::Logger::current().setSink([](eng::LogLevel, const std::string&) {});
        return e;
    }();
    engine->makeCurrent();
}

namespace {
// The scratch folder of this process, removed when it ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        // Memory-backed where there is one: a target writes a file for every input.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        path = base / ("stompfield-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

std::filesystem::path scratchFile(std::string_view name, std::string_view bytes) {
    static const ScratchFolder folder;
    std::error_code ec;
    // Whatever the previous input left (a file set aside, a temporary one) goes first.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path, ec))
        std::filesystem::remove_all(entry.path(), ec);
    const std::filesystem::path path = folder.path / std::string(name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
