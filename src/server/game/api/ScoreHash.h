#pragma once

#include "BuildSettings.h"
#include "engine/base/Digest.h"

#include <fmt/format.h>

namespace GameServer {

/// The hash that has to come with a posted score.
inline std::string ScoreHash(int score, int gain, std::string_view league)
{
    const std::string text =
        fmt::format(fmt::runtime(BuildSettings::ScoreHashTemplate), fmt::arg("score", score), fmt::arg("value", gain),
                    fmt::arg("name", league), fmt::arg("salt", BuildSettings::ScoreSalt));
    return Digest::ToHex(Digest::Md5(text));
}

} // namespace GameServer
