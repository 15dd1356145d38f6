#pragma once
// The home scene's heads-up layer: the coin panel with the coin display at the top left, the
// flying coin icons above everything but the loading cover, and the loading cover itself.
namespace fg {

class CoinFly;
class CurrencyElement;
class GameObject;

class HudLayout {
public:
    /// Flying icons launched by one coin fly-in.
    static constexpr int kFlyIcons = 6;

    struct Hud {
        GameObject* coinPanel = nullptr;
        CurrencyElement* coinDisplay = nullptr;
        CoinFly* coinFly = nullptr;
        GameObject* loadingCover = nullptr;
    };
    /// Builds the three canvases of the layer; the cover starts shown.
    static Hud Build();
};

}  // namespace fg
