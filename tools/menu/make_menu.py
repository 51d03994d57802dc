#!/usr/bin/env python3
"""Writes the loader scene, the menu scene and the language file.

    python3 tools/menu/make_menu.py      (from the repository root)

Outputs assets/scenes/Loader.scene, assets/scenes/Menu.scene and
assets/lang/languages.xml (the menu's texts here, the house's from
tools/menu/house_texts.py). Everything is laid out in the 1280x720 reference
frame, y up, anchored to the centre of the screen."""
import os
import sys
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(__file__))
from scene import Obj, write_scene  # noqa: E402
import texts  # noqa: E402
import house_texts  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCENES = os.path.join(ROOT, "assets", "scenes")
LANG_FILE = "lang/languages.xml"

ENGLISH = {t[0]: t[1] for t in texts.MENU}
TEXT_COLOUR = (0.93, 0.89, 0.84, 1)
DIM_TEXT = (0.7, 0.66, 0.62, 1)
BLOOD = (0.78, 0.1, 0.08, 1)
FACE = (0.2, 0.13, 0.12, 0.45)            # GUI texture colours draw at twice their value
UI_FACE = (0.36, 0.24, 0.22, 0.96)        # retained controls draw as given
UI_PRESSED = (0.5, 0.3, 0.26, 1)

translated = []  # object names in the order of the translation list, with their text keys


def at(cx, cy):
    """A text's offset from the screen centre for a point of the reference frame."""
    return (cx - 640, cy - 360)


def label(name, key, cx, cy, size=30, colour=TEXT_COLOUR, align="center", order=30, active=True, text=None):
    o = Obj(name, active=active)
    o.add("GuiText", text=text if text is not None else ENGLISH[key], color=colour, fontSize=size,
          anchor="center", pixelOffset=at(cx, cy), alignment=align, order=order)
    if key:
        o.add("FixGUITextCS")
        translated.append((name, key))
    return o


def face(name, x, y, w, h, texture="menu_button", colour=FACE, order=20, active=True):
    o = Obj(name, active=active)
    o.add("GuiTexture", texture=texture, anchor="center", pixelInset=(x, y, w, h), color=colour, order=order)
    return o


def button(name, key, x, y, w, h, size=32, order=20, active=True, text=None, label_name=None):
    """A GUI texture button with its label as a child (the label is off the hit test)."""
    o = face(name, x, y, w, h, order=order, active=active)
    o.child(label(label_name or name + "Label", key, x + w / 2, y + h / 2, size=size, order=order + 1, text=text))
    return o


def ui_button(name, key, x, y, w, h, target, op, size=30, order=40, extra=None):
    """A retained button bound to an operation; `extra` adds a second, invisible
    binding on the same spot (one press answers for two flows)."""
    o = Obj(name)
    o.add("UiButton", texture="menu_button", anchor="center", pixelInset=(x, y, w, h), color=UI_FACE,
          pressedColor=UI_PRESSED, label=ENGLISH[key] if key else "", labelColor=TEXT_COLOUR, fontSize=size,
          order=order, onClickTarget=target, onClick=op)
    if extra:
        o.add("UiButton", anchor="center", pixelInset=(x, y, w, h), color=(0, 0, 0, 0), pressedColor=(0, 0, 0, 0),
              order=order, onClickTarget=extra[0], onClick=extra[1])
    if key:
        o.add("FixGUITextCS")
        translated.append((name, key))
    return o


def panel(name, x, y, w, h, order=18, active=False):
    return face(name, x, y, w, h, texture="menu_panel", colour=(0.07, 0.05, 0.05, 0.48), order=order, active=active)


# ---------------------------------------------------------------------------
def title_art():
    art = Obj("TitleArt", comment="The title's picture: Vettra in the dark on the right.")
    art.child(face("Glow", 720, 0, 600, 720, texture="title_glow", colour=(0.36, 0.04, 0.03, 0.22), order=1))
    art.child(face("VettraShape", 880, 20, 330, 660, texture="vettra_figure", colour=(0.02, 0.015, 0.015, 0.5),
                   order=2))
    for i, x in enumerate((1014, 1034)):
        art.child(face(f"Eye{i + 1}", x, 556, 9, 9, texture="dot", colour=(0.6, 0.03, 0.02, 0.5), order=3))
    return art


def title_buttons():
    buttons = Obj("AllButtons", comment="The title screen's buttons. Help, quit and more games come up once\n"
                                        "the play button has faded in.")
    play = buttons.child(face("PlayButton", 190, 370, 280, 84, colour=(0.3, 0.08, 0.06, 0.0), order=22))
    play.add("ClickPlayButton", language="LanguagePicker", RateUsPannel="RateUsPannel",
             LoadingScreen="LoadingScreen", allButtons="AllButtons", ljudHolder="LjudHolder",
             background="TitleArt", Optionbackground="OptionArt", ourAds="OurAds", Vettra="TitleArt")
    play.add("fadeText", text=".", fadeTextSpeed=1.5, ljudHolder="LjudHolder", difficultyMenu="RateUsPannel",
             Menu="TitleArt", helpButton="HelpButton", quitButton="QuitButton", moreGamesButton="MoreGamesButton",
             buttonEffect="PlayGlow", playButton="PlayLabel")
    buttons.child(face("PlayGlow", 170, 355, 320, 114, texture="title_glow", colour=(0.5, 0.06, 0.04, 0.2),
                       order=21, active=False))
    buttons.child(label("PlayLabel", "play", 330, 412, size=44, colour=(1, 0.93, 0.88, 1), order=23, active=False))
    options = buttons.child(button("OptionButton", "options", 200, 290, 260, 62))
    options.add("ClickOptionButton", ljudHolder="LjudHolder", OptionsMenu="OptionsMenu", MenuButtons="AllButtons")
    help_ = buttons.child(button("HelpButton", "help", 200, 218, 260, 62, active=False))
    help_.add("pressHelpButton", HelpMenu="HelpMenu", playButton="PlayButton", quitButton="QuitButton",
              helpButton="HelpButton", ljudHolder="LjudHolder")
    quit_ = buttons.child(button("QuitButton", "quit", 200, 146, 260, 62, active=False))
    quit_.add("clickQuitButton", allButtons="AllButtons", ourAds="OurAds", Vettra="TitleArt",
              RateUsPannel="RateUsPannel", ljudHolder="LjudHolder")
    more = buttons.child(button("MoreGamesButton", "moregames", 80, 40, 240, 52, size=26, active=False))
    more.add("ClickMoregamesButton", ljudHolder="LjudHolder")
    rate = buttons.child(button("RateButton", "rate", 340, 40, 240, 52, size=26))
    rate.add("ClickRategamesButton", ljudHolder="LjudHolder")
    buttons.child(label("Title", None, 330, 590, size=120, colour=BLOOD, order=10, text="VETTRA"))
    buttons.child(label("Subtitle", "subtitle", 330, 505, size=30, colour=DIM_TEXT, order=10))
    return buttons


def promotion():
    ads = Obj("OurAds", comment="Our own promotion: three pictures from the remote configuration, each\n"
                                "opening its page. Off unless the configuration switches them on.")
    ads.add("ImageLoader", imageOne="OurAd1", imageTwo="OurAd2", imageThree="OurAd3")
    for i, y in enumerate((470, 335, 200)):
        n = ["One", "Two", "Three"][i]
        o = ads.child(Obj(f"OurAd{i + 1}"))
        o.add("UiRawImage", anchor="center", pixelInset=(560, y, 200, 112), order=12)
        o.add("UiButton", anchor="center", pixelInset=(560, y, 200, 112), color=(0, 0, 0, 0),
              pressedColor=(1, 1, 1, 0.15), order=13, onClickTarget="OurAds", onClick=f"ImageLoader.DownloadButt{n}")
    return ads


def language_picker():
    picker = Obj("LanguagePicker", comment="The language picker: the chosen language on the button, the others in\n"
                                           "the list above it. A language is its button's image name.")
    names = texts.LANGUAGES
    picker.add("LangueButt", ListOfLangue="LanguageList", LangueSelected="LanguageSelected",
               Language=[f"LanguageList/Language{i}" for i in range(1, len(names))],
               VettraAudioMenu="VettraVoice",
               VettraAudios=["voice_menu_ar", "voice_menu_fr", "voice_menu_ru", "voice_menu_es", "voice_menu_en"])
    picker.child(label("LanguageCaption", "language", 1160, 110, size=22, colour=DIM_TEXT, order=30))
    sel = picker.child(Obj("LanguageSelected"))
    sel.add("UiButton", texture=names[0], anchor="center", pixelInset=(1060, 36, 200, 56), color=UI_FACE,
            pressedColor=UI_PRESSED, label=texts.NATIVE_NAMES[names[0]], labelColor=TEXT_COLOUR, fontSize=28,
            order=40, onClickTarget="LanguagePicker", onClick="LangueButt.Choose")
    lst = picker.child(Obj("LanguageList"))
    for i, name in enumerate(names[1:], start=1):
        o = lst.child(Obj(f"Language{i}"))
        o.add("UiButton", texture=name, anchor="center", pixelInset=(1060, 136 + (i - 1) * 60, 200, 56),
              color=(0.24, 0.16, 0.15, 0.97), pressedColor=UI_PRESSED, label=texts.NATIVE_NAMES[name],
              labelColor=TEXT_COLOUR, fontSize=28, order=41, onClickTarget="LanguagePicker",
              onClick="LangueButt.ClickLanguage")
    voice = picker.child(Obj("VettraVoice"))
    voice.add("AudioSource", playOnAwake=False, volume=0.8)
    return picker


def rate_us():
    p = panel("RateUsPannel", 290, 100, 700, 520)
    p.child(label("RateTitle", "rate_title", 640, 545, size=44, colour=BLOOD, order=30))
    p.child(label("RateBody", "rate_body", 640, 470, size=26, order=30))
    p.child(ui_button("RateYes", "rate_yes", 440, 320, 400, 72, "PlayButton", "ClickPlayButton.rateus5stars",
                      size=32, extra=("QuitButton", "clickQuitButton.rateus5stars")))
    p.child(ui_button("RateNo", "rate_no", 440, 235, 400, 62, "PlayButton", "ClickPlayButton.nothanks",
                      extra=("QuitButton", "clickQuitButton.nothanks")))
    p.child(ui_button("RateBack", "rate_back", 440, 150, 400, 62, "PlayButton", "ClickPlayButton.BackButt"))
    return p


def check_row(name, key, y, toggle, key_field, grey=False):
    """A labelled check box; `grey` adds the greyed mark shown while extreme decides."""
    row = Obj(name + "Row")
    row.child(label(name + "Label", key, 330, y, size=30, align="left", order=30))
    box = row.child(face(name + "Check", 780, y - 26, 52, 52, texture="check_off", colour=(0.47, 0.45, 0.43, 0.5),
                         order=30))
    box.add(toggle, OnOffButton=".", OnTexture="check_on", OffTexture="check_off", **key_field)
    if grey:
        row.child(face(name + "CheckGrey", 780, y - 26, 52, 52, texture="check_on",
                       colour=(0.2, 0.19, 0.18, 0.35), order=30, active=False))
    return row


def loading_screen():
    p = panel("LoadingScreen", 190, 30, 900, 660)
    p.child(label("DiffTitle", "diff_title", 640, 640, size=42, colour=BLOOD, order=30))
    dd = p.child(Obj("DifficultyDropdown"))
    dd.add("UiDropdown", options=ENGLISH["diff_options"].split("\n"), value=2, anchor="center",
           pixelInset=(480, 548, 320, 56), color=UI_FACE, listColor=(0.26, 0.17, 0.16, 0.98),
           labelColor=TEXT_COLOUR, fontSize=30, order=60, onValueChangedTarget="LoadingScreen",
           onValueChanged="dropDownOptions.diffOptions")
    dd.add("FixGUITextCS")
    translated.append(("DifficultyDropdown", "diff_options"))
    p.add("dropDownOptions", dropdownOptions="DifficultyDropdown", grayedBock="FogCheckGrey",
          originalBock="FogCheck", twoLocksgrayedBock="LocksCheckGrey", twoLocksoriginalBock="LocksCheck")
    for key, name in (("diff_easy", "DiffEasyText"), ("diff_normal", "DiffNormalText"),
                      ("diff_hard", "DiffHardText"), ("diff_extreme", "DiffExtremeText")):
        p.child(label(name, key, 640, 512, size=24, colour=DIM_TEXT, order=30))
    p.add("DiffEasyTextCheck", diffEasyText="DiffEasyText", diffHardText="DiffHardText",
          diffNormalText="DiffNormalText", diffExtremeText="DiffExtremeText", originalBock="FogCheck",
          grayedBock="FogCheckGrey", originalTwoLocksBock="LocksCheck", grayedtwoExtraLocks="LocksCheckGrey")
    p.child(check_row("Music", "music", 450, "ClickOnOffMusic", {"musicOnOffHolder": "MusicHolder"}))
    p.child(check_row("Practice", "practice", 390, "PracticeMode", {}))
    p.child(check_row("Fog", "fog", 330, "FogOnOff", {}, grey=True))
    p.child(check_row("Locks", "locks", 270, "LocksOnOff", {}, grey=True))
    p.child(label("LookLabel", "look", 330, 205, size=30, align="left", order=30))
    p.child(ui_button("Look0", "look0", 640, 180, 150, 52, "MenuController", "vettraSelected.vettraChoosed0",
                      size=26))
    p.child(ui_button("Look1", "look1", 800, 180, 150, 52, "MenuController", "vettraSelected.vettraChoosed1",
                      size=26))
    p.child(ui_button("DiffBack", "diff_back", 290, 60, 300, 72, "PlayButton", "ClickPlayButton.BackButt2"))
    cont = p.child(button("ContinueButton", "continue", 690, 60, 300, 72, size=34, order=30))
    cont.add("ClickContinueButton", LoadingScreen="LoadingText", ljudHolder="LjudHolder", button="ContinueButton")
    return p


def options_menu():
    p = panel("OptionsMenu", 340, 90, 600, 540)
    p.child(label("OptionsTitle", "opt_title", 640, 570, size=44, colour=BLOOD, order=30))
    p.child(check_row("OptMusic", "music", 490, "ClickOnOffMusic", {"musicOnOffHolder": "MusicHolder"}))
    privacy = p.child(button("PrivacyButton", "privacy", 440, 370, 400, 62, size=28, order=30))
    privacy.add("clickPrivacyOption", GDPRmenu="GDPRmenu", menuButtons="TitleScreen", optionMenu="OptionButton")
    policy = p.child(button("PolicyButton", "privacy_policy", 440, 295, 400, 62, size=28, order=30))
    policy.add("clickMoreInfo", privacyPolicyUrl="https://vettra-game.example/privacy")
    exit_ = p.child(button("ExitButton", "exit", 440, 220, 400, 62, size=28, order=30))
    exit_.add("QuitApp", ljudHolder="LjudHolder")
    close = p.child(button("CloseButton", "close", 440, 125, 400, 62, size=30, order=30))
    close.add("ClickCloseButton", OptionsMenu="OptionsMenu", MenuButtons="AllButtons", ljudHolder="LjudHolder")
    return p


def help_menu():
    p = panel("HelpMenu", 110, 60, 1060, 600, order=50)
    p.child(label("HelpTitle", "help_title", 640, 610, size=44, colour=BLOOD, order=52))
    p.child(label("HelpBody", "help_body", 640, 400, size=26, order=52))
    back = p.child(button("HelpBack", "help_back", 300, 100, 300, 66, order=52))
    back.add("pressBackButtonHelpmenu", HelpMenu="HelpMenu", playButton="PlayButton", quitButton="QuitButton",
             helpButton="HelpButton", ljudHolder="LjudHolder")
    close = p.child(button("HelpClose", "help_close", 680, 100, 300, 66, order=52))
    close.add("PressCloseButton", HelpMenu="HelpMenu", playButton="PlayButton", ljudHolder="LjudHolder")
    return p


def consent():
    g = Obj("GDPRmenu", comment="The consent question, asked once; the privacy option asks it again.")
    g.add("CheckingGDPR", GDPRmenu="GDPRmenu", menuButtons="TitleScreen", optionMenu="OptionButton")
    g.child(face("GDPRShade", 0, 0, 1280, 720, texture="white", colour=(0, 0, 0, 0.35), order=70))
    g.child(panel("GDPRPanel", 170, 110, 940, 500, order=71, active=True))
    g.child(label("GDPRTitle", "gdpr_title", 640, 550, size=44, colour=BLOOD, order=72))
    g.child(label("GDPRBody", "gdpr_body", 640, 435, size=26, order=72))
    g.child(ui_button("GDPRAccept", "accept", 690, 200, 300, 72, "GDPRmenu", "CheckingGDPR.AcceptGdprButton",
                      order=73))
    g.child(ui_button("GDPRReject", "reject", 290, 200, 300, 72, "GDPRmenu", "CheckingGDPR.RejectGdprButton",
                      order=73))
    more = g.child(button("GDPRMoreInfo", "moreinfo", 490, 130, 300, 52, size=24, order=73))
    more.add("clickMoreInfo", privacyPolicyUrl="https://vettra-game.example/privacy")
    return g


def menu_objects():
    controller = Obj("MenuController", comment="Opening the menu: consent or title, time and sound back to normal,\n"
                                               "the enemy's look reset, the texts in the chosen language.")
    controller.add("StartTheApp", GDPRmenu="GDPRmenu", menuButtons="TitleScreen", optionMenu="OptionButton")
    controller.add("backToMenu")
    controller.add("vettraSelected")
    controller.add("LoadVideos")
    background = face("Background", 0, 0, 1280, 720, texture="wallpaper", colour=(0.075, 0.06, 0.06, 0.5), order=0)
    background.props = {}
    background.components[0][1]["anchor"] = "stretch"
    option_art = face("OptionArt", 0, 0, 1280, 720, texture="fabric", colour=(0.05, 0.04, 0.04, 0.5), order=1,
                      active=False)
    option_art.components[0][1]["anchor"] = "stretch"
    title = Obj("TitleScreen", comment="Everything of the title screen; the consent question hides it whole.")
    for o in (title_art(), title_buttons(), promotion(), language_picker(), rate_us(), loading_screen(),
              options_menu(), help_menu()):
        title.child(o)
    loading = face("LoadingText", 0, 0, 1280, 720, texture="white", colour=(0.02, 0.015, 0.015, 0.5), order=90,
                   active=False)
    loading.components[0][1]["anchor"] = "stretch"
    loading.child(label("LoadingLabel", "loading", 640, 360, size=48, colour=DIM_TEXT, order=91))
    ljud = Obj("LjudHolder", comment="The menu's click sounds. soundEffectsMenu also undoes a pause left behind\n"
                                      "by the game: time runs, sound plays, at full volume.")
    ljud.add("ButtonClicks", buttonclick="button_click", bearTrap="trap_snap")
    ljud.add("AudioSource", playOnAwake=False)
    ljud.add("soundEffectsMenu", knappLjud="button_click")
    music = Obj("MusicHolder", comment="The menu's theme; the music switch follows the stored setting.")
    music.add("AudioSource", clip="music_menu", loop=True, volume=0.5, spatialBlend=0)
    music.add("stopMusik")
    ads = Obj("Ads", comment="Starts the ad platform once per run and stays across scene loads.")
    ads.add("Ads")
    keep = Obj("BetweenScenesValues")
    keep.add("BetweenScenesValues")
    translate = Obj("MenuTexts", comment="The menu's texts in the chosen language, in the order of the language file.")
    translate.add("Translate", xmlFile=LANG_FILE, listToTranslate=[n for n, _ in translated])
    return [controller, background, option_art, title, consent(), loading, ljud, music, ads, keep, translate]


def loader_objects():
    background = face("Background", 0, 0, 1280, 720, texture="white", colour=(0.03, 0.02, 0.02, 0.5), order=0)
    background.components[0][1]["anchor"] = "stretch"
    loader = Obj("Loader", comment="Fetches the remote configuration and the player's country, then opens the menu.")
    loader.add("JSONReader")
    loader.add("PlayVideoAds")
    return [background, label("Title", None, 640, 400, size=120, colour=BLOOD, text="VETTRA"),
            label("Wait", None, 640, 280, size=32, colour=DIM_TEXT, text="…"), loader]


# ---------------------------------------------------------------------------
PAUSE_HIDES = dict(moveJoystic="swipe", optionMenu="PauseMenu", optionButton="OptionButton",
                   joystick="JoystickParent", crouchButton="CrouchButtonParent", bedButtons="AllBedButtons",
                   soundHolder="SoundHolder2")


def house_objects():
    """The house's pause menu, its texts in the chosen language, the banner and our own interstitial."""
    ENGLISH.update({row[0]: row[1] for row in house_texts.HOUSE})
    pause = Obj("PauseMenu", active=False, comment="The pause menu: time stands still while it is open.")
    pause.child(face("PauseShade", 0, 0, 1280, 720, texture="white", colour=(0, 0, 0, 0.3), order=140))
    pause.children[0].components[0][1]["anchor"] = "stretch"
    options = pause.child(Obj("OptionsPannel"))
    options.child(panel("PausePanel", 390, 80, 500, 540, order=141, active=True))
    options.child(label("PauseTitle", None, 640, 560, size=48, colour=BLOOD, order=142,
                        text=ENGLISH["PauseTitle"]))
    options.child(label("SensitivityLabel", None, 640, 400, size=28, colour=DIM_TEXT, order=142,
                        text=ENGLISH["SensitivityLabel"]))
    options.child(Obj("PauseSlider").add("SensitivitySlider"))
    resume = options.child(button("PauseResumeButton", None, 490, 215, 300, 66, order=142, text=ENGLISH["PauseResume"], label_name="PauseResume"))
    resume.add("closeOptionMenuIG", QuitPannel="QuitPannel", OptionsPannel="OptionsPannel", **PAUSE_HIDES)
    quit_ = options.child(button("PauseQuitButton", None, 490, 120, 300, 66, order=142, text=ENGLISH["PauseQuit"], label_name="PauseQuit"))
    quit_.add("QuitButt", QuitPannel="QuitPannel", OptionsPannel="OptionsPannel")
    ask = pause.child(Obj("QuitPannel", active=False))
    ask.child(panel("QuitPanel", 290, 200, 700, 320, order=141, active=True))
    ask.child(label("QuitQuestion", None, 640, 440, size=30, order=142, text=ENGLISH["QuitQuestion"]))
    yes = ask.child(button("QuitYesButton", None, 330, 250, 300, 66, size=26, order=142, text=ENGLISH["QuitYes"], label_name="QuitYes"))
    yes.add("BackToMenu", soundHolder="SoundHolder2", gameController="GameController")
    no = ask.child(button("QuitNoButton", None, 650, 250, 300, 66, size=26, order=142, text=ENGLISH["QuitNo"], label_name="QuitNo"))
    no.add("closeOptionMenuIG", QuitPannel="QuitPannel", OptionsPannel="OptionsPannel", **PAUSE_HIDES)

    texts_ = Obj("HouseTexts", comment="The house's texts in the chosen language, in the order of the language file.")
    paths = [row[0] for row in house_texts.HOUSE]
    texts_.add("Translate", xmlFile=LANG_FILE, listToTranslate=paths)

    banner = Obj("AdsBanner", comment="The ad platform's banner at the top; practice mode leaves Vettra out.")
    banner.add("AdsBanner", VettraTest="VettraParent")
    own = Obj("OurAdsHolder", comment="Our own full-screen promotion; the day start switches its first child on.",
              tag="OurAds")
    inter = own.child(Obj("OwnInterstitial", active=False))
    inter.add("InterImageLoader", imageOne="OwnInterstitialPicture", CloseButt="OwnInterstitialClose")
    pic = inter.child(Obj("OwnInterstitialPicture", active=False))
    pic.add("UiRawImage", anchor="stretch", pixelInset=(0, 0, 1280, 720), order=150)
    pic.add("UiButton", anchor="stretch", pixelInset=(0, 0, 1280, 720), color=(0, 0, 0, 0),
            pressedColor=(0, 0, 0, 0), order=151, onClickTarget="OwnInterstitial",
            onClick="InterImageLoader.DownloadButtOne")
    close = inter.child(Obj("OwnInterstitialClose", active=False))
    close.add("UiButton", texture="menu_button", anchor="top-right", pixelInset=(1120, 640, 140, 60),
              color=UI_FACE, pressedColor=UI_PRESSED, label="✕", labelColor=TEXT_COLOUR, fontSize=34, order=152,
              onClickTarget="OwnInterstitial", onClick="InterImageLoader.close")
    return [pause, texts_, banner, own]


def language_xml():
    def entries(section, table):
        out = [f"  <{section}>"]
        for i, name in enumerate(texts.LANGUAGES):
            out.append("    <Language>")
            out.append(f"      <Name>{name}</Name>")
            for row in table:
                out.append(f"      <Text key=\"{row[0]}\">{escape(row[1 + i])}</Text>")
            out.append("    </Language>")
        out.append(f"  </{section}>")
        return out

    menu_rows = [next(t for t in texts.MENU if t[0] == key) for _, key in translated]
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by tools/menu/make_menu.py: every text of the menu and of the house in the",
             "     languages of the picker, in the order of each scene's translation list. -->",
             "<LanguageFile>"]
    lines += entries("LanguagesMenu", menu_rows)
    lines += entries("Languages", house_texts.HOUSE)
    lines.append("</LanguageFile>")
    return "\n".join(lines) + "\n"


def main():
    write_scene(os.path.join(SCENES, "Loader.scene"),
                "The first scene of the build: fetches the remote configuration, then opens the menu.\n"
                "Written by tools/menu/make_menu.py.", loader_objects())
    write_scene(os.path.join(SCENES, "Menu.scene"),
                "The menu scene: consent, the title screen, the rate-us panel, the loading screen with the\n"
                "difficulty and the options, help, and the language picker.\n"
                "Written by tools/menu/make_menu.py.", menu_objects())
    write_scene(os.path.join(SCENES, "house", "pause.part"),
                "The house's pause menu, its translated texts, the banner and our own interstitial.\n"
                "Written by tools/menu/make_menu.py.", house_objects())
    os.makedirs(os.path.join(ROOT, "assets", "lang"), exist_ok=True)
    with open(os.path.join(ROOT, "assets", LANG_FILE), "w", encoding="utf-8") as f:
        f.write(language_xml())


if __name__ == "__main__":
    main()
