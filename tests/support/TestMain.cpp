// Test entry point: every test process gets its own temporary data folder and the dummy
// SDL drivers, so tests never touch a player's files or need a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string tmpl = (std::filesystem::temp_directory_path() / "stompfield-test-XXXXXX").string();
    if (char* dir = mkdtemp(tmpl.data())) {
        setenv("STOMPFIELD_DATA_DIR", dir, 1);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int rc = RUN_ALL_TESTS();
    if (const char* dir = std::getenv("STOMPFIELD_DATA_DIR")) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return rc;
}
