#pragma once
// Full-screen backdrops behind the home and battle screens, drawn at half the canvas size (the
// renderer scales them up; soft gradients lose nothing and generation stays quick).
#include "engine/render/Image.hpp"

namespace fg::art {

class BackdropArt {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static Image Home();
    static Image Battle();
};

}  // namespace fg::art
