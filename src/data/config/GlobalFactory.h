#pragma once

#include "core/dev/EditorTools.h"
#include "core/helpers/SceneObjectEx.h"
#include "core/resources/ResourceFiles.h"
#include "data/config/PlayersName.h"
#include "data/story/ChapterConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/TextMesh.h"
#include "engine/render/ParticleSystem.h"

// These belong to higher layers. The function templates that name them are compiled only where they are called.
struct MapSky;
class TrafficCar;
class UiRacerCard;

/// The registry of what every part of the game shows, plays or copies, and the way to the packaged story, skies and
/// traffic. League, font and chapter indexes are held within their lists; the others wrap round.
class GlobalFactory final : public Halvik::StaticConfig<GlobalFactory>, public EditorTools::IInfo {
public:
    using Files = std::vector<Halvik::ResourceFiles::File>;
    using Clips = std::vector<Shared<AudioClip>>;
    using LocalTextAsset = ::LocalTextAsset;
    using PlayersName = ::PlayersName;

    struct LeagueInfo {
        Shared<Sprite> bigIcon;
        Shared<Sprite> smallIcon;
        HALVIK_RECORD(LeagueInfo, bigIcon, smallIcon)
    };

    struct FontInfo {
        std::string name;
        Shared<Font> font;
        HALVIK_RECORD(FontInfo, name, font)
    };

    /// Of a list, one clip is drawn each time.
    struct SoundEffects {
        Shared<AudioClip> backButton;
        Shared<AudioClip> buttonClick;
        Shared<AudioClip> messageRecieved;
        Shared<AudioClip> painted;
        Shared<AudioClip> purchased;
        Clips openedCard;
        Clips installedBodyKit;
        Clips upgrade;
        Clips crashes;
        HALVIK_RECORD(SoundEffects, backButton, buttonClick, messageRecieved, painted, purchased, openedCard,
                      installedBodyKit, upgrade, crashes)
    };

    struct RacerNitros {
        Ref<ParticleSystem> particle;
        Clips startAudios;
        Clips loopAudios;
        Clips endAudios;
        HALVIK_RECORD(RacerNitros, particle, startAudios, loopAudios, endAudios)
    };

    /// The two materials of the plane under a car.
    struct Zeon {
        Shared<Material> shadow;
        Shared<Material> light;
        HALVIK_RECORD(Zeon, shadow, light)
    };

    struct League {
        static Shared<Sprite> GetBigIcon(int index);
        static Shared<Sprite> GetSmallIcon(int index);
        static std::string GetName(int index);
    };

    struct Fonts {
        static Shared<Font> Get(int index);
    };

    /// Both give null when there is no chapter at all.
    struct Chapters {
        static const Files& All();
        static Shared<ChapterConfig> GetByIndex(int index);
        static Shared<ChapterConfig> GetByProfileLevel(int profileLevel);
    };

    struct Characters {
        static const Files& All();
        /// Null when there is no character at all.
        static Shared<StoryCharacter> Load(int index);
    };

    struct Skys {
        /// Null when the map has no such sky.
        template <class Sky = MapSky>
        static Shared<Sky> Load(int mapId, int skyId)
        {
            return Halvik::ResourceFiles::Load<Sky>(fmt::format("Skys/{}", skyId), mapId);
        }
    };

    /// Traffic is copied from a pool that holds one inactive car of each kind while a road makes traffic.
    struct TrafficCars {
        static int Count();
        static void CreatePool();
        static void ReleasePool();

        /// The index picks both the kind and its paint. Throws without a pool.
        template <class Car = TrafficCar>
        static Ref<Car> Create(int id, int index, float line, float distance, SceneObject* parent, bool reverse)
        {
            const Ref<Car> car = SceneObjectEx::Clone<Car>(Pooled(index), parent);
            car->Setup(id, index, distance, line, reverse);
            car->SetActive(true);
            return car;
        }

    private:
        static SceneObject& Pooled(int index);
    };

    static const SoundEffects& Sounds() { return Instance().soundEffects; }
    static std::string GetRandomName() { return Instance().playersName.Next(); }
    static std::string GetPlayerName(int index) { return Instance().playersName.At(index); }
    static Shared<Sprite> GetSteeringIcon(int mode);

    template <class Card = UiRacerCard>
    static Ref<Card> CreateRacerCard(int racerId, SceneObject* parent)
    {
        const Ref<Card> card = SceneObjectEx::Clone<Card>(Instance().racerCardTemplate, parent);
        card->Setup(racerId, 0);
        card->AsRect()->SetAnchoredPosition({});
        return card;
    }

    static Ref<TextMesh> CreateRacerPlate(SceneObject* parent);
    static Ref<SceneObject> CreateRacerSkidSmoke(SceneObject* parent);
    static Ref<SceneObject> CreateRacerFakeShadow(SceneObject* parent);
    static Ref<ParticleSystem> CreateRacerShiftingParticle(SceneObject* parent);
    static Ref<ParticleSystem> CreateRacerNitrosParticle(SceneObject* parent);
    static Ref<ParticleSystem> CreateContactParticle(SceneObject* parent);

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    Ref<SceneObject> racerCardTemplate;
    Ref<TextMesh> racerPlate;
    Ref<SceneObject> racerSkidSmoke;
    Ref<SceneObject> racerFakeShadow;
    Ref<ParticleSystem> racerShiftingParticle;
    Ref<ParticleSystem> contactParticle;
    PlayersName playersName;
    std::vector<LeagueInfo> leagues;
    std::vector<FontInfo> fonts;
    std::vector<Shared<Sprite>> steeringModes;
    SoundEffects soundEffects;
    RacerNitros racerNitros;
    Zeon zeon;
    Ref<SceneObject> trafficCarPlane;
    Shared<Sprite> defaultAvatar;

private:
    void OnInitialize() override { playersName.Load(); }

    HALVIK_FIELDS(GlobalFactory, StaticConfig, racerCardTemplate, racerPlate, racerSkidSmoke, racerFakeShadow,
                  racerShiftingParticle, contactParticle, playersName, leagues, fonts, steeringModes, soundEffects,
                  racerNitros, zeon, trafficCarPlane, defaultAvatar)
};
