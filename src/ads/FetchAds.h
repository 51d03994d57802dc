#pragma once
// Advertising in the scenes: the ad platform's start, the banner, our own
// promotion pictures, the consent screen and the way back to the menu.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class HttpRequest;

// The one live instance starts the ad platform once per run and lives on
// across scene loads; later copies remove themselves.
class Ads : public Component {
public:
    static Ref<Ads> instance;
    void awake() override;
    void start() override;
    static void ShowInterstitial();
};

class AdsBanner : public Component {
public:
    // Raised at every new day from day two on; a multiple of 3 shows our own interstitial.
    static int countOurAds;
    Ref<Object> VettraTest;
    void start() override;
};

// From the house back to the title screen.
class FetchAds : public Component {
public:
    Ref<Object> blackScreen, optionMenu, vettra;
    void toMainMenu();
};

// The consent question: both answers close it; the answer itself is stored
// ("GDPRpersonalised") and passed to the ad platform.
class CheckingGDPR : public Component {
public:
    Ref<Object> GDPRmenu, menuButtons, optionMenu;
    void AcceptGdprButton();
    void RejectGdprButton();

private:
    void answer(bool personalised);
};

// The privacy option brings the consent question back.
class clickPrivacyOption : public Component {
public:
    Ref<Object> GDPRmenu, menuButtons, optionMenu;
    void update() override;
};

class clickMoreInfo : public Component {
public:
    std::string privacyPolicyUrl;
    void update() override;
};

// Restore time and sound after a video advertisement.
class PlayVideoAds : public Component {
public:
    void start() override;
};
class LoadVideos : public Component {
public:
    void start() override;
};

// The three promotion pictures of the title screen.
class ImageLoader : public Component {
public:
    static int picturesShown;  // promotion pictures put on screen in this run (menu and house)
    Ref<Object> imageOne, imageTwo, imageThree;
    void onEnable() override;
    void DownloadButtOne();
    void DownloadButtTwo();
    void DownloadButtThree();

private:
    struct Slot {
        Ref<Object>* image;
        const std::string* url;
        const std::string* activation;
    };
    Sequence download(std::size_t slot, Ref<Object> image, std::string url);
    bool started_ = false;
    bool wanted_[3] = {}, arrived_[3] = {};
};

// Our own full-screen promotion in the house.
class InterImageLoader : public Component {
public:
    Ref<Object> imageOne, CloseButt;
    void onEnable() override;
    void DownloadButtOne();
    void close();

private:
    Sequence download(std::string url);
    bool started_ = false;
};

// Whether our own promotion is configured as on and allowed in this country.
bool ownPromotionOn(const std::string& imageUrl, const std::string& activation);

}  // namespace vt
