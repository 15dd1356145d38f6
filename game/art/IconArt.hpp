#pragma once
// The icons, drawn by code in one cartoon style (dark outline, light from the upper left): coin,
// star, gift, lock, settings, sound, music, shop, chest, library, the two skills, the stat
// icons of the skill screen, close, vibration and the notice badge.
#include <string_view>
#include <vector>

#include "engine/render/Image.hpp"

namespace fg::art {

class IconArt {
public:
    /// The icon `kind` ("coin", "star", "gift", ...; see Kinds()), `size` pixels square.
    static Image Icon(std::string_view kind, int size = 128);
    /// Every kind Icon() draws.
    static const std::vector<std::string_view>& Kinds();
};

}  // namespace fg::art
