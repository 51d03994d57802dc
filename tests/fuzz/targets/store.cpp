// The settings store opening a file someone else wrote (damaged, foreign,
// truncated), then reading and writing values in it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "platform/store/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    // In memory where there is a tmpfs: the store syncs every write.
    static const auto dir = (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                       : std::filesystem::temp_directory_path()) /
                            ("vettra-fuzz-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        auto store = vt::Store::open(dir);
        (void)store->getInt("sensitivity");
        (void)store->getString("language");
        store->setInt("sensitivity", 200);
        store->setString("language", std::string(vt::fuzz::text(data, size < 64 ? size : 64)));
    }
    return 0;
}
