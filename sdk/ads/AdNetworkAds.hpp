#pragma once
// The ad objects of the ad network SDK that the game keeps handles to. The game never loads one
// (it only starts the SDK), so the stand-in offers nothing that makes them; a phone binding
// implements them over the vendor's objects.
namespace fg {

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual float GetHeightInPixels() const = 0;
    virtual void Destroy() = 0;
};

}  // namespace fg
