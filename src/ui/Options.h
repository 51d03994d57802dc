#pragma once
// The options of the loading screen: difficulty, music, practice mode, fog,
// the two extra locks and the enemy's look. Each is written to the settings
// store the moment it changes; the house reads them when it starts.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

class dropDownOptions : public Component {
public:
    bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false;
    Ref<UiDropdown> dropdownOptions;
    Ref<Object> grayedBock, originalBock, twoLocksgrayedBock, twoLocksoriginalBock;

    void start() override;
    void diffOptions();  // bound to the dropdown's value change
};

// The look of a two-state button: its texture name for on and for off.
class OnOffToggle : public Component {
public:
    Ref<GuiTexture> OnOffButton;
    std::string OnTexture = "white", OffTexture = "white";

protected:
    void showState(bool on);
    int touchesBegan() const;
};

class ClickOnOffMusic : public OnOffToggle {
public:
    bool musicOnOff = true;
    Ref<Object> musicOnOffHolder;  // carries the music's stopMusik
    void start() override;
    void update() override;
};

// A toggle stored under one integer key (1 on, 0 off).
class StoredToggle : public OnOffToggle {
public:
    void start() override;
    void update() override;

protected:
    virtual const char* key() const = 0;
    virtual bool& flag() = 0;
};

class PracticeMode : public StoredToggle {
public:
    bool practiceMode = false;

protected:
    const char* key() const override { return "PracticeMode"; }
    bool& flag() override { return practiceMode; }
};

class FogOnOff : public StoredToggle {
public:
    bool fogOnOff = false;

protected:
    const char* key() const override { return "fogOnOff"; }
    bool& flag() override { return fogOnOff; }
};

class LocksOnOff : public StoredToggle {
public:
    bool locksOnOff = false;

protected:
    const char* key() const override { return "twoLocksOnOff"; }
    bool& flag() override { return locksOnOff; }
};

class vettraSelected : public Component {
public:
    void start() override;
    void vettraChoosed(int index);
    void vettraChoosed0() { vettraChoosed(0); }
    void vettraChoosed1() { vettraChoosed(1); }
};

// Shows the one label of the chosen difficulty, and greys the fog and
// two-locks marks while extreme has its own dense fog and every lock.
class DiffEasyTextCheck : public Component {
public:
    Ref<Object> diffEasyText, diffHardText, diffNormalText, diffExtremeText;
    Ref<Object> originalBock, grayedBock, originalTwoLocksBock, grayedtwoExtraLocks;
    void start() override;
    void update() override;
};

}  // namespace vt
