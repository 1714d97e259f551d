#pragma once

#include "core/dev/Attributes.h"
#include "core/dev/EditorTools.h"
#include "data/config/NamedId.h"
#include "engine/render/Texture.h"

/// Somebody of the story. Their texts stand in the text table under the asset's name, such as "0_Roya_nickname".
class StoryCharacter final : public Asset, public EditorTools::IInfo {
public:
    int Id() const { return id >= 0 ? id : IdOfName(Name()); }

    std::string NickName() const { return Line("nickname"); }
    std::string Skills() const { return Line("skills"); }
    std::string Records() const { return Line("records"); }
    /// A boss's greeting at the first meeting.
    std::string FirstDialog() const { return Line("first"); }
    /// Their last word when beaten.
    std::string FinalDialog() const { return Line("final"); }

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    std::string englishName;
    std::string persianName;
    Shared<Sprite> face;
    Shared<Sprite> fullBody;
    /// The full body at the size at which a level's card shows it.
    Shared<Sprite> cardBody;
    Shared<StoryCharacter> preview;

private:
    std::string Line(std::string_view kind) const;

    int id = -1;
    HALVIK_FIELDS(StoryCharacter, Asset, englishName, persianName, face, fullBody, cardBody, preview, id)
    HALVIK_ATTRIBUTES({"face", Halvik::AssetPreviewAttribute{}}, {"fullBody", Halvik::AssetPreviewAttribute{}},
                      {"cardBody", Halvik::AssetPreviewAttribute{}})
};
