#pragma once

#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"

#include <gmock/gmock.h>

/// A headless engine at 50 frames a second, with only the content that the test writes, and the packaged sounds. A test
/// fails when it leaves a logged error untaken.
class CoreFixture : public testing::Test, protected Driver {
protected:
    CoreFixture()
    {
        frameSeconds = 0.02f;
        Resources::SetFolder(content.Path());
        std::filesystem::create_directory_symlink(Files::ContentFolder() + "/Sounds", content.Path() + "/Sounds");
        Step();
    }

    ~CoreFixture() override
    {
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        Resources::SetFolder(Files::ContentFolder());
    }

    void Write(const std::string& file, std::string_view text) const
    {
        Files::Write(content.Path() + "/" + file, text);
    }

    /// Puts an object into the scene from the text of its template.
    SceneObject& Spawn(std::string_view yaml)
    {
        const std::string path = "Spawned" + std::to_string(++spawned);
        Write(path + ".yaml", yaml);
        return Instantiate(*Ref<SceneObject>{Resources::LoadTemplate(path)});
    }

private:
    TemporaryFolder content;
    int spawned = 0;
};
