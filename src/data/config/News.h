#pragma once

#include "core/resources/StaticConfig.h"
#include "data/profile/Result.h"

/// The server's messages to the player. What was read and which rewards were taken is kept in the profile.
class News final : public Halvik::StaticConfig<News> {
public:
    struct Item {
        // Of the pairs below, this build uses that of its own store.
        const std::string& ActionUrl() const { return actionUrlGoogle; }
        bool IsMarketValid() const { return google; }

        bool IsRead() const;
        /// Whatever the value, this item and all before it become read.
        void SetIsRead(bool value = true) const;

        bool GetRewarded() const;
        const Result& GetRewarded(int resultIndex) const { return Result::SetBool(resultIndex, GetRewarded()); }
        void SetRewrded() const;

        std::string message;
        int number = 0;
        /// The caption of the button; without one there is no button.
        std::string actionTitle;
        /// Coins, paid once for pressing the button.
        int reward = 0;
        bool apple = true;
        std::string actionUrlApple;
        bool google = true;
        std::string actionUrlGoogle;
        bool myket = true;
        std::string actionUrlMyket;
        bool bazaar = true;
        std::string actionUrlBazaar;
        bool irgoogle = true;
        std::string actionUrlIrgoogle;
        bool sibapp = true;
        std::string actionUrlSibApp;
        HALVIK_RECORD(Item, message, number, actionTitle, reward, apple, actionUrlApple, google, actionUrlGoogle, myket,
                      actionUrlMyket, bazaar, actionUrlBazaar, irgoogle, actionUrlIrgoogle, sibapp, actionUrlSibApp)
    };

    struct Data {
        /// Shared, since a download may replace the list while a popup shows its items.
        std::vector<Shared<Item>> list;
        HALVIK_RECORD(Data, list)
    };

    /// Installs and caches a downloaded file. A text that cannot be read changes nothing.
    static bool SetData(std::string_view json);
    /// The items that are meant for this build.
    static std::vector<Shared<Item>> List();
    /// Whether any is unread. For a player who is still taking the first steps, it marks them all as read and paid.
    static bool Exists();

private:
    void OnInitialize() override { data = LoadData(data); }

    Data data;
    HALVIK_FIELDS(News, StaticConfig, data)
};
