#pragma once
// The home scene's heads-up layer: the coin panel with the coin display at the top left, the
// flying coin icons above everything but the loading cover, the loading cover itself, and above
// all the line saying that progress is not being saved.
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
        /// The "progress is not being saved" line, hidden while the save takes writes.
        GameObject* saveNotice = nullptr;
    };
    /// Builds the four canvases of the layer; the cover starts shown, the save line hidden.
    static Hud Build();
};

}  // namespace fg
