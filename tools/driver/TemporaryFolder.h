#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        if (!mkdtemp(path.data()))
            throw std::runtime_error{"cannot make " + path};
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "outpace-XXXXXX";
};
