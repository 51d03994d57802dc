#pragma once
// The player's hands: the interaction ray, the prompts, the one held item,
// taking, swapping, dropping, placing the plank and the item messages.
//
// Other components drive it only through its fields: the requests (PickUp,
// dropObject, placeObject), playerTaken, plankaHighlighted, the have flags and
// the message timer.
#include <string>
#include <string_view>
#include <vector>

#include "items/Links.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"

namespace vt {

class pickUp;

// One row of the inventory: the tag of the loose copy, the held model, the
// template of loose copies and the have flag.
struct ItemKind {
    enum class Sound { Object, Key, Crossbow, Teddy };
    enum class Extra { None, Crossbow, Plank, Melon, Teddy, Shotgun };

    const char* tag;
    const char* heldName;
    Ref<Object> pickUp::*held;
    const char* templateName;
    TemplateRef pickUp::*world;
    const char* flagName;
    bool pickUp::*have;
    Ref<Object> pickUp::*nameText;  // null: no name text (the vases, the note)
    Sound sound;
    Extra extra;
};

// How a message goes up: most replace the one shown and restart the 3 s.
struct MessageKind {
    const char* name;
    Ref<Object> pickUp::*text;
    bool hidesOthers;
    bool restartsTimer;
};

class pickUp : public Component {
public:
    static constexpr int kPlayerLayerMask = 256;  // layer 8, inverted at start
    static constexpr float kRayLength = 5.0f;
    static constexpr float kMessageSeconds = 3.0f;

    // --- targeting and requests
    Ref<Object> SeeRay;
    int layerMask = kPlayerLayerMask;
    bool playerTaken = false;
    bool PickUp = false;
    bool dropObject = false;
    bool placeObject = false;
    bool plankaHighlighted = false;
    bool playerInPrison = false;

    // --- screen objects and points
    Ref<Object> pickUpButton, mittenRing, dropObjectButton, placeObjectButton;
    Ref<Object> dropPoint, dropPointPlanka;
    Ref<Object> highlightedPlanka, highlightedPlankaTrigger, plankaHole;

    // --- held models
    Ref<Object> avbitare, hammare, vas, vas2, safeKey, exitKey, hanglockKey, padlockCode, armborst, weaponKey,
        screwdriver, planka, battery, tb1, tb2, tb3, tb4, playhouseKey, melon, teddy, kugg1, kugg2, message,
        brunnsvev, oldShotgun, gunDel1, gunDel2, gunDel3, carKey;
    // --- world templates of the loose copies
    TemplateRef newAvbitare, newHammare, newvas, newvas2, newsafeKey, newexitKey, newhanglockKey, newpadlockCode,
        newarmborst, newArrow, newweaponKey, newscrewdriver, newplanka, newbattery, newtb1, newtb2, newtb3, newtb4,
        newplayhouseKey, newmelon, newteddy, newkugg1, newkugg2, newmessage, newbrunnsvev, newoldShotgun,
        newgunDel1, newgunDel2, newgunDel3, newcarKey;
    // --- have flags: at most one is set
    bool haveAvbitare = false, haveHammare = false, havevas = false, havevas2 = false, havesafeKey = false,
         haveexitKey = false, havehanglockKey = false, havepadlockCode = false, havearmborst = false,
         haveweaponKey = false, havescrewdriver = false, haveplanka = false, havebattery = false, havetb1 = false,
         havetb2 = false, havetb3 = false, havetb4 = false, haveplayhouseKey = false, havemelon = false,
         haveteddy = false, havekugg1 = false, havekugg2 = false, havemessage = false, havebrunnsvev = false,
         haveoldShotgun = false, havegunDel1 = false, havegunDel2 = false, havegunDel3 = false,
         havecarKey = false;

    // --- the weapons' loaded state and looks
    bool haveArrow = false, armborstArrowOK = false, oldShotgunLoaded = false;
    bool haveSeenMelonText = false;
    Ref<Object> arrowArmborst, Armborstladdad, ArmborstOladdad, arrowButton, shootArrowRay;
    Ref<Object> ammo, oldShotgunAnim, shootButton, shootRay;

    // --- item names, shown while the item is targeted
    Ref<Object> hangLockKeyText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText, padlockCodeText,
        CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText, tavelbitText,
        playhouseKeyText, melonText, teddyText, cogwheelText, winchhandleText, PartOfShotgunText, ShotgunText,
        AmmoText, carKeyText;
    // --- messages, shown for about 3 s
    Ref<Object> NeedShotgunText, NeedhangLockKeyText, NeedpadlockCodeText, NeedhammerText, NeedsafeKeyText,
        NeedAvbitarTongText, NeedHusnyckelText, NeedCrossbowText, NeedweaponKeyText, NeedscrewdriverText,
        NeedbatteryText, NeedplayhouseKeyText, cutThingsHereText, NeedWinchhandleText, NeedFindSwitchText,
        missinTavelbitarText, NeedcarKeyText, CantopenDoorYetText, SomethingMissingHereText,
        somethingInsideMelonText, ShotgunLoadedText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    // --- sounds, played once on the player's audio source
    AudioClipRef plockaUppObject, plockaUppNyckel, plockaUppCrossbow, pickUpTeddy;
    AudioClipRef klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen, hitCam,
        placeBattery, placebrunnsvev, placeMelon, drarIspak;

    // --- places where items are used
    Ref<Object> LampaDoor1, LampaDoor2;
    Ref<Object> avklipptKabel, avklipptKabelCellar, avklipptKabelVind, KabelVind;
    Ref<Object> fan, fanCollider;
    Ref<Object> Bom, DdoorLock, playhouseDoor;
    Ref<Object> batterySpak, batteryOnPlace;
    Ref<Object> kamera, kameraBroken, kameraSeeTrigger;
    Ref<Object> galler, gallerColliders;
    Ref<Object> skruvPlatta, skruvPlattaOutside;
    Ref<Object> giljotin, giljoCutArea, melonInPlace;
    Ref<Object> playHouseLucka, kugg1inPlace, kugg2inPlace;
    bool kugg1OK = false, kugg2OK = false;
    Ref<Object> brunnsvevInPlace, brunnsvevsHolder;
    Ref<Object> extremeLockOn, extremeLockOff;
    Ref<Object> prisonDoor;

    // --- other parts of the game
    Ref<Object> Vettra;        // carries EnemyAIVettra
    Ref<Object> soundHolder;   // carries soundEffects
    Ref<Object> gameController;  // carries CheckExitDoor and startNewDay

    void start() override;
    void update() override;

    // The inventory and the messages, in their fixed order.
    static const std::vector<ItemKind>& items();
    static const std::vector<MessageKind>& messages();
    static const ItemKind* itemForTag(std::string_view tag);
    static bool isUseTag(std::string_view tag);
    // Name texts of the inventory, each once.
    static const std::vector<Ref<Object> pickUp::*>& nameTexts();

    // The held item, or null.
    const ItemKind* heldItem() const;
    // Shows a message by the rules of the message timer.
    void showMessage(Ref<Object> pickUp::*text);

private:
    // Frame step.
    bool castRay(struct RaycastHit& hit) const;
    void target(Object& hit);
    void hidePrompts();
    void showPrompts(Ref<Object> pickUp::*nameText);

    // Taking and putting down.
    void targetItem(const ItemKind& kind, Object& loose);
    void take(const ItemKind& kind, Object& loose);
    void takeExtras(const ItemKind& kind);
    void putDown(const ItemKind& kind, const Ref<Object>& at);
    void putDownExtras(const ItemKind& kind);
    void dropHeld();
    void placePlank();
    Object* makeLooseCopy(const TemplateRef& tpl, const Ref<Object>& at, const char* templateName);
    void checkCanPutDown(const ItemKind& kind, const Ref<Object>& at) const;
    void playSound(const AudioClipRef& clip);
    const AudioClipRef& soundFor(ItemKind::Sound s) const;

    // The weapons' loose pieces.
    void targetArrow(Object& loose);
    void targetAmmo(Object& loose);
    void showShotgunLook();
    void playShotgunClip(const char* clip);

    // Places where an item is used.
    void targetUsePlace(Object& place);
    void useAtPlace(Object& place);
    void cutCable(Object& cable);
    void knockPlank(Object& plank);
    void openPadlock(Object& lock);
    void fitBattery(Object& holder);
    void unscrew(Object& screw);
    void breakCamera(Object& camera);
    void placeMelonOnBlock();
    void placeCogwheel(Object& big);
    void fitCrank(Object& well);
    void pullSwitch(Object& lever);
    void knockPin(Object& pin);
    void useUp(const ItemKind& kind);
    void countLock();
    void exitDoorFlag(const char* flag);
    static void playClip(Object& holder, const char* clip);
    static void letFall(Object& body);

    // Messages.
    void runMessageTimer();
    void hideMessages(Ref<Object> pickUp::*except, bool includeEscapeText);

    Links links_{"pickUp"};
};

}  // namespace vt
