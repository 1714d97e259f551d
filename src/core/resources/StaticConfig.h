#pragma once

#include "core/storage/PrefsEx.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

namespace Halvik {

/// The base of a configuration asset T: a singleton loaded on first use from "Configs/" and its type's name. It can
/// keep one record of server-delivered data between launches, which a new version of the asset no longer sees.
template <class T>
class StaticConfig : public Asset {
public:
    /// Throws when the asset is missing or malformed, which means that the installation is broken.
    static T& Instance()
    {
        if (!instance)
            Load();
        return *instance;
    }

    /// The cached record; the default when there is none, or it cannot be read.
    template <class D>
    static D LoadData(D defaultValue)
    {
        constexpr int ShortestRecord = 6;
        const std::string json = PrefsEx::GetString(CacheKey());
        return Text::Length(json) < ShortestRecord ? defaultValue : FromJson<D>(json).value_or(std::move(defaultValue));
    }

    template <class D>
    static void SaveData(const D& data)
    {
        PrefsEx::SetString(CacheKey(), ToJson(data));
    }

    int version = 1;

protected:
    /// Runs once, at the first use. Instance already answers.
    virtual void OnInitialize() = 0;

private:
    static void Load()
    {
        const std::string path = "Configs/" + TypeName<T>();
        instance = Resources::Load<T>(path).get();
        if (!instance)
            throw std::runtime_error{"cannot load " + path};
        static_cast<StaticConfig&>(*instance).OnInitialize();
    }

    static std::string CacheKey() { return TypeName<T>() + std::to_string(Instance().version); }

    static inline Ref<T> instance;

    HALVIK_FIELDS(StaticConfig, Asset, version)
};

} // namespace Halvik
