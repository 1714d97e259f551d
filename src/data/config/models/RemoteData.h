#pragma once

#include "data/config/models/ABTest.h"
#include "data/config/models/Modes.h"
#include "data/config/models/Packages.h"
#include "data/config/models/PlayerJourney.h"

namespace Config::Models {

/// The stores whose builds must update before they may play.
struct Update {
    /// The flag of this build's store.
    bool Force() const { return google; }

    bool myket = false;
    bool bazaar = false;
    bool website = false;
    bool sibapp = false;
    bool google = false;
    bool ios = false;
    HALVIK_RECORD(Update, myket, bazaar, website, sibapp, google, ios)
};

struct Realtime {
    /// The room server, as "IP:port".
    std::string address;
    /// Seconds that a league race waits for other players.
    int baseJoinTimeout = 15;
    HALVIK_RECORD(Realtime, address, baseJoinTimeout)
};

/// Links to the outside. Whoever runs the server fills in those that exist.
struct Socials {
    /// This build's page in its store.
    const std::string& StoreUrl() const { return store_google; }

    bool webShop = true;
    std::string instagramUrl;
    std::string telegramUrl;
    std::string contactSurveyUrl;
    std::string contactTelegramUrl;
    std::string contactDiscordUrl;
    std::string contactEmailUrl;
    std::string termsUrl;
    std::string licencesUrl;
    std::string store_iOS;
    std::string store_google;
    HALVIK_RECORD(Socials, webShop, instagramUrl, telegramUrl, contactSurveyUrl, contactTelegramUrl, contactDiscordUrl,
                  contactEmailUrl, termsUrl, licencesUrl, store_iOS, store_google)
};

struct Avatar {
    /// Gems for changing the nickname or the avatar, once the player has a name.
    int price = 50;
    /// The highest picture number on the server.
    int last = 10;
    HALVIK_RECORD(Avatar, price, last)
};

struct Fuel {
    /// The size of the tank.
    int count = 10;
    /// Seconds to refill one unit.
    int time = 600;
    HALVIK_RECORD(Fuel, count, time)
};

/// The least seconds between two adverts of each kind.
struct Ad {
    int interstiTime = 20;
    int rewardedTime = 60;
    HALVIK_RECORD(Ad, interstiTime, rewardedTime)
};

/// The configuration that the game server can change: its file "config.txt". A download replaces it whole, so packages
/// are shared with the screens that may still show them.
struct RemoteData {
    /// Gives a divisor below 1 its default, and drops the packages that could not be sold.
    void AfterRead();

    Update forceUpdate;
    Realtime realtime;
    Socials socials;
    Avatar avatar;
    Fuel fuel;
    Ad ad;
    BlackMarketPackage blackMarket;
    SpecialOffers specialOffers;
    std::vector<Shared<SpecialPackage>> specialPackages;
    std::vector<Shared<CombinedPackage>> combinedPackages;
    std::vector<Shared<CoinPackage>> coinPackages;
    std::vector<Shared<GemPackage>> gemPackages;
    std::vector<Shared<FuelPackage>> fuelPackages;
    std::vector<Shared<DriverPackage>> drivers;
    FreeDrive freeDrive;
    DailyRaces dailyRaces;
    StairyRaces stairyRaces;
    StoryRaces storyRaces;
    DailyMissions dailyMissions;
    PlayerJourney journey;
    ABTest abTest;
    HALVIK_RECORD(RemoteData, forceUpdate, realtime, socials, avatar, fuel, ad, blackMarket, specialOffers,
                  specialPackages, combinedPackages, coinPackages, gemPackages, fuelPackages, drivers, freeDrive,
                  dailyRaces, stairyRaces, storyRaces, dailyMissions, journey, abTest)
};

} // namespace Config::Models
