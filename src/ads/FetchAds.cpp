/*
 * Runs the advertising side of the game: mediation setup, banner and interstitial, the consent
 * question, and the game's own promotion pictures. One Ads object lives across scene loads and
 * hands the identifiers in MyData to the mediation, so those must be filled before its start runs.
 * The consent answer is both stored for later runs and passed on at once. The picture loaders ask
 * ownPromotionOn whether to show anything, download in a coroutine and hand the result to
 * putPicture.
 */
#include "ads/FetchAds.h"

#include <cctype>

#include "ads/JSONReader.h"
#include "ads/MyData.h"
#include "platform/admediation/AdMediation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/net/WebPages.h"
#include "platform/store/Store.h"

namespace vt {

Ref<Ads> Ads::instance;
// Counts pictures successfully placed by either loader, since both go through putPicture.
int ImageLoader::picturesShown = 0;
VT_CLASS_VALUE(ImageLoader, picturesShown);

VT_COMPONENT(Ads) {}
VT_COMPONENT(AdsBanner) {
    d.field("VettraTest", &AdsBanner::VettraTest).optional("hidden in practice mode when the scene has it");
}
VT_COMPONENT(FetchAds) {
    d.field("blackScreen", &FetchAds::blackScreen).required();
    d.field("optionMenu", &FetchAds::optionMenu).required();
    d.field("vettra", &FetchAds::vettra).required();
    d.op("toMainMenu", &FetchAds::toMainMenu);
}
VT_COMPONENT(CheckingGDPR) {
    d.field("GDPRmenu", &CheckingGDPR::GDPRmenu).required();
    d.field("menuButtons", &CheckingGDPR::menuButtons).required();
    d.field("optionMenu", &CheckingGDPR::optionMenu).required();
    d.op("AcceptGdprButton", &CheckingGDPR::AcceptGdprButton);
    d.op("RejectGdprButton", &CheckingGDPR::RejectGdprButton);
}
VT_COMPONENT(clickPrivacyOption) {
    d.field("GDPRmenu", &clickPrivacyOption::GDPRmenu).required();
    d.field("menuButtons", &clickPrivacyOption::menuButtons).required();
    d.field("optionMenu", &clickPrivacyOption::optionMenu).required();
}
VT_COMPONENT(clickMoreInfo) { d.field("privacyPolicyUrl", &clickMoreInfo::privacyPolicyUrl); }
VT_COMPONENT(PlayVideoAds) {}
VT_COMPONENT(LoadVideos) {}
VT_COMPONENT(ImageLoader) {
    d.field("imageOne", &ImageLoader::imageOne).required();
    d.field("imageTwo", &ImageLoader::imageTwo).required();
    d.field("imageThree", &ImageLoader::imageThree).required();
    d.op("DownloadButtOne", &ImageLoader::DownloadButtOne);
    d.op("DownloadButtTwo", &ImageLoader::DownloadButtTwo);
    d.op("DownloadButtThree", &ImageLoader::DownloadButtThree);
}
VT_COMPONENT(InterImageLoader) {
    d.field("imageOne", &InterImageLoader::imageOne).required();
    d.field("CloseButt", &InterImageLoader::CloseButt).required();
    d.op("DownloadButtOne", &InterImageLoader::DownloadButtOne);
    d.op("close", &InterImageLoader::close);
}

namespace {

// Only the place where a touch ends is tested, so a finger that went down elsewhere and lifts here
// counts. The component must share its object with a GuiElement, otherwise this throws.
bool touchEndedOnOwnElement(const Component& c) {
    const GuiElement* e = c.object().get<GuiElement>();
    if (!e) throw MissingReference(c.typeName() + " on '" + c.object().name() + "' has no screen element");
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended && e->hitTest(t.position)) return true;
    return false;
}

// Nine digits at most, so the largest accepted value, 999999999, fits a 32-bit int and std::stoi
// cannot overflow. Signs and spaces are refused, so "-5" is not a number here.
bool isDecimalInteger(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// With time false the time scale stays as it is and only the sound comes back.
void restoreTimeAndSound(World& w, bool time) {
    if (time) w.time.timeScale = 1;
    w.time.audioPaused = false;
    if (auto* audio = w.system<AudioSystem>()) audio->setListenerVolume(1);
}

// Puts a downloaded picture into the object's raw image.
void putPicture(Object& image, const HttpRequest& r) {
    // HTTP errors are caught too, because their body would be an error page and not a picture.
    if (r.isNetworkError() || r.isHttpError()) {
        log(r.error());
        return;
    }
    auto* raw = image.get<UiRawImage>();
    // The text is preset for the case of a missing raw image; otherwise the same string is handed
    // to the decoder to describe its own failure.
    std::string error = "no raw image on '" + image.name() + "'";
    const auto& body = r.body();
    if (!raw || !raw->setImageFromMemory({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, error))
        log("Image not Loaded", error);
    else
        ++ImageLoader::picturesShown;
}

}  // namespace

// The comparison is exact, so "True" or "1" leaves the promotion off.
bool ownPromotionOn(const std::string& imageUrl, const std::string& activation) {
    return !imageUrl.empty() && activation == "true" && JSONReader::OUR_ADS;
}

// --- Ads

void Ads::awake() {
    // The first Ads survives scene loads, so loading a scene that contains another one creates a
    // duplicate, which removes itself here.
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance.reset(this);
    object().keepAcrossLoads();
}

void Ads::start() {
    // Repeats the test from awake, so that a duplicate which still gets its start call does not
    // initialise the mediation a second time.
    if (instance.get() != this) return;
    // The limit belongs to another class and is set by name through the registry; if it is not
    // registered, nothing happens. Converting to a number and back normalises the text, so "007"
    // is passed on as "7".
    if (isDecimalInteger(MyData::max_count_ads))
        if (const ClassValue* limit = Registry::instance().classValue("SeeObjects", "maxCounter")) {
            ParseContext ctx;
            const std::string tokens[] = {std::to_string(std::stoi(MyData::max_count_ads))};
            limit->parse(tokens, ctx);
        }
    // The stored choice is applied before initialize, so the networks start with it. Any value
    // other than 1 means no personalised ads.
    AdMediation::setPersonalisedAds(prefs().getInt("GDPRpersonalised") == 1);
    AdMediation::initialize({MyData::velmo_banner, MyData::velmo_interstitial, {}},
                            {MyData::rusko_banner, MyData::rusko_interstitial, MyData::rusko_app_id},
                            {MyData::tarvelin_banner, MyData::tarvelin_interstitial, {}});
}

void Ads::ShowInterstitial() {
    log("ShowInterstitial");
    AdMediation::showInterstitial();
}

// --- banner, way back, consent

void AdsBanner::start() {
    if (prefs().getInt("PracticeMode") == 1 && VettraTest) VettraTest->setActive(false);
    AdMediation::showBanner(BannerPosition::Top, BannerKind::Smart);
}

void FetchAds::toMainMenu() {
    // Set before the load so that the menu does not inherit a slowed or stopped clock.
    world().time.timeScale = 1;
    blackScreen->setActive(true);
    optionMenu->setActive(false);
    vettra->setActive(false);
    world().loadScene("Menu");
}

// Both buttons end here. GDPRoption records that the question was answered and GDPRpersonalised
// records the answer, so a refusal stores 1 and 0. The mediation is told directly because
// Ads::start reads the stored choice only once.
void CheckingGDPR::answer(bool personalised) {
    GDPRmenu->setActive(false);
    menuButtons->setActive(true);
    optionMenu->setActive(true);
    prefs().setInt("GDPRoption", 1);
    prefs().setInt("GDPRpersonalised", personalised ? 1 : 0);
    AdMediation::setPersonalisedAds(personalised);
}

void CheckingGDPR::AcceptGdprButton() { answer(true); }
void CheckingGDPR::RejectGdprButton() { answer(false); }

// Reverses the three visibility changes made by answer, bringing the question back; the stored
// choice stays until a button is pressed.
void clickPrivacyOption::update() {
    if (!touchEndedOnOwnElement(*this)) return;
    GDPRmenu->setActive(true);
    menuButtons->setActive(false);
    optionMenu->setActive(false);
}

void clickMoreInfo::update() {
    if (touchEndedOnOwnElement(*this)) WebPages::open(privacyPolicyUrl);
}

void PlayVideoAds::start() {
    if (world().sceneIndex() == 0) restoreTimeAndSound(world(), true);
}

void LoadVideos::start() { restoreTimeAndSound(world(), false); }

// --- our own promotion

// The pictures are chosen once; a download that the hiding of the title cut
// short (the consent question may hide it as the menu opens) starts again
// when the title comes back.
void ImageLoader::onEnable() {
    // Each row ties an image to its address and activation, and the row index also selects the
    // entries in wanted_ and arrived_.
    const Slot slots[] = {{&imageOne, &MyData::our_ads1_image_url, &MyData::our_ads1_activation},
                          {&imageTwo, &MyData::our_ads2_image_url, &MyData::our_ads2_activation},
                          {&imageThree, &MyData::our_ads3_image_url, &MyData::our_ads3_activation}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Slot& s = slots[i];
        // The decision is made on the first activation only, so later changes to the values in
        // MyData do not alter which pictures appear.
        if (!started_) {
            wanted_[i] = ownPromotionOn(*s.url, *s.activation);
            (*s.image)->setActive(wanted_[i]);
        }
        if (wanted_[i] && !arrived_[i]) startSequence(download(i, *s.image, *s.url));
    }
    started_ = true;
}

// The image and address are taken by value because the coroutine outlives the call that started
// it, and its own copies stay valid across the wait.
Sequence ImageLoader::download(std::size_t slot, Ref<Object> image, std::string url) {
    auto request = HttpRequest::get(url);
    co_await until([&] { return request->done(); });
    // Set whether or not the download succeeded, so a failed one is not tried again; only a
    // download stopped before this point restarts.
    arrived_[slot] = true;
    putPicture(*image, *request);
}

void ImageLoader::DownloadButtOne() { WebPages::open(MyData::our_ads1_link_url); }
void ImageLoader::DownloadButtTwo() { WebPages::open(MyData::our_ads2_link_url); }
void ImageLoader::DownloadButtThree() { WebPages::open(MyData::our_ads3_link_url); }

void InterImageLoader::onEnable() {
    if (started_) return;  // later activations show the picture already loaded
    started_ = true;
    if (ownPromotionOn(MyData::our_ads_inter_image_url, MyData::our_ads_inter_activation))
        startSequence(download(MyData::our_ads_inter_image_url));
    else
        imageOne->setActive(false);
}

Sequence InterImageLoader::download(std::string url) {
    auto request = HttpRequest::get(url);
    co_await until([&] { return request->done(); });
    // On failure this returns before activating the picture or the close button.
    if (request->isNetworkError() || request->isHttpError()) {
        log(request->error());
        co_return;
    }
    putPicture(*imageOne, *request);
    // putPicture returns no result, so the picture object and close button are activated even if
    // the data could not be decoded.
    imageOne->setActive(true);
    CloseButt->setActive(true);
}

void InterImageLoader::DownloadButtOne() {
    WebPages::open(MyData::our_ads_inter_link_url);
    close();
}

// Deactivates the object without destroying it, so the loaded picture is still there when it is
// activated again.
void InterImageLoader::close() { object().setActive(false); }

}  // namespace vt
