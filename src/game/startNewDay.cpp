/*
 * Carries the player from one day to the next, through title, fade from black, getting up and
 * handing over the controls. start runs firstDay, which also sets the house up from the stored
 * choices; newDay runs nextDay, which raises daysCounter and picks a morning or a game over. The
 * mornings share wakeUp, driven by a Morning record that morning fills in. The fades read
 * fadeTextSpeed and fadeBlackSpeed from the component, so the order of assignments and fades
 * matters. Apart from this, update watches the painting for its pieces.
 */
#include "game/startNewDay.h"

#include "ads/AdValues.h"
#include "ads/MyData.h"
#include "game/DayRules.h"
#include "game/GuiAlpha.h"
#include "game/Notices.h"
#include "game/RandomPlaces.h"
#include "game/SoundEffectsPlayerInBed.h"
#include "game/playerDead.h"
#include "platform/admediation/AdMediation.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"
#include "player/saveSensitivityData.h"

namespace vt {

namespace {

// Fields of foreign components are written as text, so a flag has to become "true" or "false"
// first.
const char* boolText(bool b) { return b ? "true" : "false"; }

void requestInterstitial() {
    log("ShowInterstitial");
    AdMediation::showInterstitial();
}

}  // namespace

// ---------------------------------------------------------------- first day

void startNewDay::start() { startSequence(firstDay()); }

// The house is set up before the first wait, so that difficulty, item set and fog are in place
// while the screen is still dark. The controls and Vettra's AI come last, after the player has got
// up.
Sequence startNewDay::firstDay() {
    setUpDifficulty();
    setUpSensitivity();
    placeItemSet();
    // A count already set in the scene is kept. Starting from 1, the first newDay makes it 2.
    if (daysCounter == 0) daysCounter = 1;
    setUpFog();
    allTexts->setActive(true);
    co_await seconds(kDarkBeforeFirstTitle);

    titleSound();
    co_await fadeTitle(day1, 0, 1);  // at the scene's own title speed
    requestInterstitial();
    co_await seconds(kTitleHold);
    // This speed outlasts the title: fadeJoystick below reads the same field.
    fadeTextSpeed = kFadeOutSpeed;
    backgroundFadeUp();
    co_await fadeTitle(day1, 1, 0);

    day1Text->setActive(false);
    allTexts->setActive(false);
    inBedAnimation().crossFade("PlayerInBed");
    kliverUrBedLjud->setActive(true);
    // A stored 0 means that the music plays; any other number leaves its holder as it is.
    if (prefs().getInt("musikOnOff") == 0) switchOn(musicHolder, "musicHolder");
    co_await fadeBlack(kBlackFull, 0);
    // The overlay is switched off only after it has faded out; doing it earlier would cut the fade
    // short.
    blackScreenTexture->setActive(false);
    co_await seconds(kGettingUp);

    playerInBed->setActive(false);
    Player->setActive(true);
    joystick->setActive(true);
    co_await fadeJoystick();
    handOverFirstDay();
}

void startNewDay::setUpDifficulty() {
    const DifficultySetup s = difficultySetupFor(prefs().getInt("DiffData"));
    // The settings are optional: one without a value leaves the floor as the scene has it, which
    // is different from a value of false.
    if (s.creakingFloorsExtreme) KnarrandeGolvExtreme->setActive(*s.creakingFloorsExtreme);
    if (s.creakingFloors) KnarrandeGolv->setActive(*s.creakingFloors);
    if (s.painting) setUpPainting();
}

void startNewDay::setUpPainting() {
    tavla->setActive(true);
    const int place = world().random.range(1, 3);
    // The number is kept in the component as a float, while showPlace gets the same number as an
    // integer.
    RandomNRTavelbitar = float(place);
    showPlace(std::array{tavelBitPlace1, tavelBitPlace2, tavelBitPlace3}, place);
}

void startNewDay::setUpSensitivity() {
    saveSensitivityData::set(float(sensitivityFromStore(prefs().getInt("slideData"))));
}

void startNewDay::placeItemSet() {
    // The draw is handed over as a function, so a random number is taken only if placementSetFor
    // asks for one. The store value is written back only when there is one; otherwise the stored
    // number stays.
    const PlacementChoice c = placementSetFor(prefs().getInt("randomNR"), [this] { return world().random.range(1, 5); });
    if (c.store) prefs().setInt("randomNR", *c.store);
    // Which objects make up a set is up to the house: a member left unset is no member.
    for (const auto& o : placementSet(c.set))
        if (o) o->setActive(true);
}

// A number outside 1 to 5 gives an empty list, so placeItemSet then shows nothing.
std::vector<Ref<Object>> startNewDay::placementSet(int set) const {
    switch (set) {
        case 1: return {OP1, OP1_2, OP1_5, OP1_6, OP1_7};
        case 2: return {OP2, OP2_3, OP2_4};
        case 3: return {OP3, OP3_2, OP3_3, OP3_4, OP3_5};
        case 4: return {OP4, OP4_2, OP4_3, OP4_4, OP4_5};
        case 5: return {OP5, OP5_2, OP5_3, OP5_4};
        default: return {};
    }
}

void startNewDay::setUpFog() {
    const FogChoice f = fogFor(prefs().getInt("fogOnExtreme"), prefs().getInt("fogOnOff"));
    RenderSettings& r = RenderSettings::current(world());
    r.fog = f.on;
    // With the fog off, density and colour keep their scene values.
    if (!f.on) return;
    r.fogDensity = f.density;
    r.fogColor = {0, 0, 0, 1};
}

void startNewDay::handOverFirstDay() {
    // The fade before this moved only joystickTexture; here the ring gets the same alpha, and the
    // stick is pinned to its end value.
    setGuiAlpha(joystickTexture, kJoystickAlpha);
    setGuiAlpha(joystickRingTexture, kJoystickAlpha);
    crouchButton->setActive(true);
    switchOn(optionButton, "optionButton");
    foreign_.setEnabled(Vettra, "EnemyAIVettra", true);
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
}

// ---------------------------------------------------------------- new days

void startNewDay::newDay() { startSequence(nextDay()); }

// The counter goes up before the day is chosen, so a call on day 1 starts day 2. Days 2 to 5 wake
// the player, day 6 does so only if the painting is complete, and day 7 is a game over. A count
// beyond 7 matches no branch, and then only the advert and the counting happen. The comparison of
// floats is exact here, as small whole numbers are held exactly.
Sequence startNewDay::nextDay() {
    newDayAdvert();
    daysCounter += 1;
    const float day = daysCounter;
    if (day == 2 || day == 4 || day == 5) {
        co_await wakeUp(morning(int(day)));
    } else if (day == 3) {
        co_await dayThree();
    } else if (day == 6) {
        allTexts->setActive(true);
        if (allPiecesOnPainting()) co_await wakeUp(morning(6));
        else gameOverStart();
    } else if (day == 7) {
        gameOverStart();
    }
}

// The own advert is tried only when it is due, and if it cannot be shown the request goes to the
// platform, so each call leads to one of the two. The count is read before it is raised, and it
// goes up whichever advert was chosen.
void startNewDay::newDayAdvert() {
    const bool own = ownInterstitialDue(AdsBanner::countOurAds, MyData::our_ads_inter_image_url,
                                        MyData::our_ads_inter_activation, JSONReader::OUR_ADS);
    if (!own || !showOwnInterstitial()) requestInterstitial();
    AdsBanner::countOurAds += 1;
}

bool startNewDay::showOwnInterstitial() {
    Object* holder = world().findWithTag("OurAds");
    if (!holder || holder->children().empty()) {
        log("startNewDay: no own interstitial tagged OurAds in the scene, asking the ad platform instead");
        return false;
    }
    // Only the first child is shown; the tagged holder serves to find it and is not switched on
    // itself.
    holder->children().front()->setActive(true);
    return true;
}

// Fills in what differs from the defaults of Morning. A day outside 2 to 6 comes back without
// title and titleObject, which wakeUp uses unchecked, so such a day must not be passed on to it.
startNewDay::Morning startNewDay::morning(int day) const {
    Morning m;
    m.day = day;
    switch (day) {
        case 2:
            m.title = day2;
            m.titleObject = day2Text;
            m.notice = true;
            break;
        case 3:
            m.title = day3;
            m.titleObject = day3Text;
            m.clip = "PlayerInBed3";
            break;
        case 4:
            m.title = day4;
            m.titleObject = day4Text;
            m.blood = true;
            break;
        case 5: {
            const bool lastDay = dayFiveTitleFor(prefs().getInt("DiffData"), allPiecesOnPainting()) ==
                                 DayFiveTitle::LastDay;
            // Title and titleObject have to come from the same choice: wakeUp fades the one and
            // hides the other.
            m.title = lastDay ? day5LastDay : day5;
            m.titleObject = lastDay ? day5LastDayText : day5Text;
            m.clip = "PlayerInBed";
            // Moves the teddy's return from the title hold to the point where the texts are
            // already hidden.
            m.teddyWhileTitleShows = false;
            break;
        }
        case 6:
            m.title = day6;
            m.titleObject = day6Text;
            m.blood = true;
            break;
    }
    return m;
}

// The record is taken by value, so the coroutine has its own copy through all its waits, and
// dayThree can change and reuse its record. The black overlay is not switched on here: for the
// fade from black to be seen, it must already be showing when the morning begins.
Sequence startNewDay::wakeUp(Morning m) {
    if (m.showTexts) allTexts->setActive(true);
    titleSound();
    // Needed on each morning, because the one before left the field at kFadeOutSpeed.
    fadeTextSpeed = kTitleFadeInSpeed;
    co_await fadeTitle(m.title, 0, 1);
    co_await seconds(kTitleHold);
    // The title stays longer by kTeddySettle only when a dropped teddy is really replaced;
    // otherwise teddyReset returns without a wait.
    if (m.teddyWhileTitleShows) co_await teddyReset();
    backgroundFadeUp();
    fadeTextSpeed = kFadeOutSpeed;
    co_await fadeTitle(m.title, 1, 0);
    m.titleObject->setActive(false);
    allTexts->setActive(false);
    if (!m.teddyWhileTitleShows) co_await teddyReset();
    // On day three this runs in both wakings; the second time it sets the same tag again.
    if (m.day == 3) doorRoom2->setTag("innerdoorLocked");

    getUpClip(m.clip);
    kliverUrBedLjud->setActive(true);
    if (m.blood) {
        bloodscreen->setActive(true);
        bloodOnBed->setActive(true);
    }
    co_await fadeBlack(kBlackFull, 0);
    blackScreenTexture->setActive(false);
    co_await seconds(kGettingUp);

    // The figure in bed goes before the real player appears, so that the two are not active
    // together.
    playerInBed->setActive(false);
    Player->setActive(true);
    if (m.notice) haveToLeaveText->setActive(true);
    // The day is told to the player's components before the joystick appears.
    setDayFlags(m.day);
    joystick->setActive(true);
    co_await fadeJoystick();
    wakeUpFinish();
}

// Day three wakes the player twice; the second time the texts stay hidden and
// the screen is already clear, so only the sounds and the joystick show it.
Sequence startNewDay::dayThree() {
    // One record serves both wakings, with only showTexts changed between them. All else in wakeUp
    // runs twice, including the teddy's return and the reset of Vettra's state.
    Morning m = morning(3);
    co_await wakeUp(m);
    // Time and sound are set running again before the wait, and once more after the second waking.
    resumeTimeAndSound();
    co_await seconds(kDayThreeAgain);
    m.showTexts = false;
    co_await wakeUp(m);
    resumeTimeAndSound();
}

// A teddy the player dropped somewhere goes back to its place for the new day.
Sequence startNewDay::teddyReset() {
    // Once pallithAppeard is set, a dropped teddy stays where it is.
    if (pallithAppeard) co_return;
    Object* dropped = world().find("Teddy(Clone)");
    if (!dropped) co_return;
    // The template is checked before the dropped teddy is destroyed, so a missing one does not
    // cost the player the teddy.
    if (!Teddy) throwMissingReference("Teddy template");
    dropped->destroy();
    Ref<Object> fresh(world().instantiate(*Teddy.tpl, TeddyPos->position(), TeddyPos->rotation()));
    co_await seconds(kTeddySettle);
    // The reference is tested again, as the new teddy may have gone during the wait. Under the
    // plain name it no longer matches the search for "Teddy(Clone)", so the next morning leaves it
    // alone.
    if (fresh) fresh->setName("Teddy");
}

void startNewDay::getUpClip(const char* clip) {
    // The day end rewinds "PlayerInBed" at a high negative speed; it must play
    // forwards again before it is started, or it would start from its end.
    Animation& anim = inBedAnimation();
    // Only the state "PlayerInBed" gets its speed back; another clip, such as "PlayerInBed3",
    // starts at the speed it already has.
    anim.state("PlayerInBed").speed = 1;
    anim.crossFade(clip);
}

void startNewDay::setDayFlags(int day) {
    // Day 2 writes true and false to the two flags, day 3 writes false and true. Other days return
    // here and leave the flags as they stand.
    if (day != 2 && day != 3) return;
    const std::pair<const Ref<Object>*, const char*> holders[] = {{&Player, "FPSControllerNEW"},
                                                                  {&playerCam, "Footsteps"}};
    for (const auto& [holder, type] : holders) {
        Component* c = foreign_.on(*holder, type);
        foreign_.set(c, "day2", boolText(day == 2));
        foreign_.set(c, "day3", boolText(day == 3));
    }
}

// Gives the controls back and clears what Vettra's components remember of the day before: whether
// the player was near, hiding or holding the teddy, and how far her timers had run. Numbers are
// passed as text too, such as "15" for bastuTimer.
void startNewDay::wakeUpFinish() {
    setGuiAlpha(joystickTexture, kJoystickAlpha);
    setGuiAlpha(joystickRingTexture, kJoystickAlpha);
    crouchButton->setActive(true);
    switchOn(optionButton, "optionButton");
    switchOn(allBedButtons, "allBedButtons");

    Component* enemy = foreign_.on(Vettra, "EnemyAIVettra");
    if (enemy) enemy->setEnabled(true);
    foreign_.set(VettraEye, "EnemyEye", "seeRange", "200");
    foreign_.set(enemy, "timerBed", "0");
    foreign_.set(enemy, "playerNearVettra", "false");
    foreign_.set(enemy, "playerHaveTeddy", "false");
    // The component is found by type name and comes back as a plain Component, so the cast is
    // needed to reach its colour. If it is missing or of another type, the eye keeps its colour.
    if (auto* eye = dynamic_cast<MeshRenderer*>(foreign_.on(VettraEyeColor, "MeshRenderer"))) eye->color = kEyeGrey;
    mittPrick->setActive(true);
    kliverUrBedLjud->setActive(false);
    foreign_.set(enemy, "playerHiding", "false");
    foreign_.set(enemy, "vettraInBastu", "false");
    foreign_.set(enemy, "bastuTimer", "15");
    foreign_.set(enemy, "bastuDoorTimer", "20");
    foreign_.set(enemy, "bastuTimeOff", "false");
}

void startNewDay::gameOverStart() {
    const GameOverChoice c = gameOverSceneFor(prefs().getInt("DiffGOsceneData"));
    // The choice is stored before the scene starts, since the scene ends by leaving for the menu.
    // The next game over then reads this value when it chooses.
    prefs().setInt("DiffGOsceneData", c.store);
    playerDead& dead = need(gameController->get<playerDead>(), "playerDead");
    if (c.secondScene) dead.startEndScene2();
    else dead.startEndScene();
}

void startNewDay::resumeTimeAndSound() {
    world().time.audioPaused = false;
    world().time.timeScale = 1;
}

// ---------------------------------------------------------------- each frame

// The painting watch: once all four pieces hang on the painting, the sixth day is earned.
void startNewDay::update() {
    // The flag makes this a one-time event: after the first frame with all pieces in place, update
    // returns at once and the notice is not raised again. nextDay does not rely on the flag but
    // asks allPiecesOnPainting itself.
    if (allaTavelbitarOnPlace || !allPiecesOnPainting()) return;
    allaTavelbitarOnPlace = true;
    need(playerGetExtraDay->get<VettraGoneText>(), "VettraGoneText").textOnOff = true;
}

// ---------------------------------------------------------------- pieces

void startNewDay::titleSound() { need(soundHolder->get<SoundEffectsPlayerInBed>(), "SoundEffectsPlayerInBed").startTextSound(); }

void startNewDay::backgroundFadeUp() { foreign_.set(soundHolder2, "backgroundSound", "fadeUp", "true"); }

// For objects the game can do without: when the lookup gives nothing, the step is skipped and the
// sequence goes on. The field name goes along to say which reference was meant.
void startNewDay::switchOn(const Ref<Object>& o, const char* field) {
    if (Object* obj = foreign_.object(o, field)) obj->setActive(true);
}

Animation& startNewDay::inBedAnimation() { return need(animationHolder->get<Animation>(), "Animation"); }

// The reference to the title is captured by value, because the fade goes on after this call has
// returned and the parameter is gone. The speed is taken from the component here, so callers set
// fadeTextSpeed first.
detail::WaitAwaiter startNewDay::fadeTitle(const Ref<GuiText>& title, float from, float to) {
    return fade([title](float a) { title->color.a = a; }, from, to, fadeTextSpeed);
}

// The setter reaches the screen through this component, which therefore has to live until the fade
// is over.
detail::WaitAwaiter startNewDay::fadeBlack(float from, float to) {
    return fade([this](float a) { blackScreen->color.a = a; }, from, to, fadeBlackSpeed);
}

// Uses the text speed, which both kinds of morning have left at kFadeOutSpeed by then. The ring is
// not part of this fade.
detail::WaitAwaiter startNewDay::fadeJoystick() {
    return fade([this](float a) { setGuiAlpha(joystickTexture, a); }, 0, kJoystickAlpha, fadeTextSpeed);
}

// ---------------------------------------------------------------- registry

VT_COMPONENT(startNewDay) {
    // The speeds have no required mark, unlike the references. The scene's text speed counts for
    // the first title only, since it is overwritten after that.
    d.field("fadeBlackSpeed", &startNewDay::fadeBlackSpeed);
    d.field("fadeTextSpeed", &startNewDay::fadeTextSpeed);
    d.field("blackScreen", &startNewDay::blackScreen).required();
    d.field("blackScreenTexture", &startNewDay::blackScreenTexture).required();
    d.field("bloodscreen", &startNewDay::bloodscreen).required();
    d.field("bloodOnBed", &startNewDay::bloodOnBed).required();
    // Each day has a text to fade and an object to hide, such as day1 and day1Text; the fifth day
    // has a second pair for the last-day title.
    d.field("day1", &startNewDay::day1).required();
    d.field("day2", &startNewDay::day2).required();
    d.field("day3", &startNewDay::day3).required();
    d.field("day4", &startNewDay::day4).required();
    d.field("day5", &startNewDay::day5).required();
    d.field("day6", &startNewDay::day6).required();
    d.field("day5LastDay", &startNewDay::day5LastDay).required();
    d.field("day1Text", &startNewDay::day1Text).required();
    d.field("day2Text", &startNewDay::day2Text).required();
    d.field("day3Text", &startNewDay::day3Text).required();
    d.field("day4Text", &startNewDay::day4Text).required();
    d.field("day5Text", &startNewDay::day5Text).required();
    d.field("day6Text", &startNewDay::day6Text).required();
    d.field("day5LastDayText", &startNewDay::day5LastDayText).required();
    d.field("allTexts", &startNewDay::allTexts).required();
    d.field("animationHolder", &startNewDay::animationHolder).required();
    d.field("playerInBed", &startNewDay::playerInBed).required();
    d.field("Player", &startNewDay::Player).required();
    d.field("playerCam", &startNewDay::playerCam).required();
    d.field("joystick", &startNewDay::joystick).required();
    d.field("joystickTexture", &startNewDay::joystickTexture).required();
    d.field("joystickRingTexture", &startNewDay::joystickRingTexture).required();
    d.field("crouchButton", &startNewDay::crouchButton).required();
    d.field("optionButton", &startNewDay::optionButton).required();
    d.field("allBedButtons", &startNewDay::allBedButtons).required();
    d.field("mittPrick", &startNewDay::mittPrick).required();
    d.field("Vettra", &startNewDay::Vettra).required();
    d.field("VettraEye", &startNewDay::VettraEye).required();
    d.field("VettraEyeColor", &startNewDay::VettraEyeColor).required();
    // The count is a field too, which is how a scene can begin with a value other than 0.
    d.field("daysCounter", &startNewDay::daysCounter);
    d.field("doorRoom2", &startNewDay::doorRoom2).required();
    d.field("gameController", &startNewDay::gameController).required();
    d.field("soundHolder", &startNewDay::soundHolder).required();
    d.field("soundHolder2", &startNewDay::soundHolder2).required();
    d.field("musicHolder", &startNewDay::musicHolder).required();
    d.field("kliverUrBedLjud", &startNewDay::kliverUrBedLjud).required();
    d.field("haveToLeaveText", &startNewDay::haveToLeaveText).required();
    d.field("KnarrandeGolv", &startNewDay::KnarrandeGolv).required();
    d.field("KnarrandeGolvExtreme", &startNewDay::KnarrandeGolvExtreme).required();
    d.field("OP1", &startNewDay::OP1).required();
    d.field("OP1_2", &startNewDay::OP1_2).required();
    d.field("OP1_5", &startNewDay::OP1_5).required();
    d.field("OP1_6", &startNewDay::OP1_6).required();
    d.field("OP1_7", &startNewDay::OP1_7).required();
    d.field("OP2", &startNewDay::OP2).required();
    d.field("OP2_3", &startNewDay::OP2_3).required();
    d.field("OP2_4", &startNewDay::OP2_4).required();
    d.field("OP3", &startNewDay::OP3).required();
    d.field("OP3_2", &startNewDay::OP3_2).required();
    d.field("OP3_3", &startNewDay::OP3_3).required();
    d.field("OP3_4", &startNewDay::OP3_4).required();
    d.field("OP3_5", &startNewDay::OP3_5).required();
    d.field("OP4", &startNewDay::OP4).required();
    d.field("OP4_2", &startNewDay::OP4_2).required();
    d.field("OP4_3", &startNewDay::OP4_3).required();
    d.field("OP4_4", &startNewDay::OP4_4).required();
    d.field("OP4_5", &startNewDay::OP4_5).required();
    d.field("OP5", &startNewDay::OP5).required();
    d.field("OP5_2", &startNewDay::OP5_2).required();
    d.field("OP5_3", &startNewDay::OP5_3).required();
    d.field("OP5_4", &startNewDay::OP5_4).required();
    d.field("tavla", &startNewDay::tavla).required();
    d.field("RandomNRTavelbitar", &startNewDay::RandomNRTavelbitar);
    d.field("tavelBitPlace1", &startNewDay::tavelBitPlace1).required();
    d.field("tavelBitPlace2", &startNewDay::tavelBitPlace2).required();
    d.field("tavelBitPlace3", &startNewDay::tavelBitPlace3).required();
    // The four piece flags are plain values without a required mark, so a scene need not set them.
    d.field("tavelbit1", &startNewDay::tavelbit1);
    d.field("tavelbit2", &startNewDay::tavelbit2);
    d.field("tavelbit3", &startNewDay::tavelbit3);
    d.field("tavelbit4", &startNewDay::tavelbit4);
    d.field("allaTavelbitarOnPlace", &startNewDay::allaTavelbitarOnPlace);
    d.field("playerGetExtraDay", &startNewDay::playerGetExtraDay).required();
    d.field("Teddy", &startNewDay::Teddy).required();
    d.field("TeddyPos", &startNewDay::TeddyPos).required();
    d.field("pallithAppeard", &startNewDay::pallithAppeard);
    // The only operation registered here; the first day needs none, as start runs it.
    d.op("newDay", &startNewDay::newDay);
}

}  // namespace vt
