#pragma once

#include <cstdlib>
#include <filesystem>

namespace kitchen::test {

/// A fresh folder that goes away with everything in it.
class TempFolder final {
public:
    TempFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "frostwick-XXXXXX";
};

} // namespace kitchen::test
