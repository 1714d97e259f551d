#pragma once

#include <future>
#include <string>

inline namespace Engine {

/// A picture of the game as it stands, on its way into a PNG file. Make it at EndOfFrame: it draws the frame again,
/// `scale` times as large each way or as many as a texture can hold. The file is written on another thread, for which
/// the destructor waits.
class Screenshot {
public:
    Screenshot(std::string file, int scale);

    bool IsDone() const;
    /// Waits until it is done.
    bool IsSaved() const { return saved.get(); }

private:
    std::shared_future<bool> saved;
};

} // namespace Engine
