#pragma once

#include "bake/sound/dsp/Signal.h"

#include <string>

namespace Bake::Sound {

enum class Channels { Mono = 1, Stereo = 2 };

/// The bytes of a 16-bit mono WAV file of the left channel.
std::string EncodeWav(const Signal& signal);

/// The bytes of an Ogg Vorbis file of exactly the signal's length. Mono takes the left channel.
std::string EncodeOgg(const Signal& signal, Channels channels);

} // namespace Bake::Sound
