#include "scenes/windows/SettingsWindow.h"

#include "game/screens/UIUserSetting.h"
#include "kit/index/UISwitchChild.h"
#include "kit/popups/UIPopAnimate.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

namespace {

constexpr float kChooserWidth = 410;

/// A switch at the end of its row, in as much room as the language chooser takes, so that the names of the rows have
/// the same room and none runs under the chooser's open list.
UISwitchChild& SwitchAtEnd(Object& row, std::string name) {
    Object& room = Width(Box(row, "room", {kChooserWidth, kControlHeight}), kChooserWidth);
    return Pin(Switch(room, std::move(name)), anchor::kRight);
}

}  // namespace

void BuildSettingsWindow(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIUserSetting", "settings", {.close = "closeBtn"});
    auto& window = popup.Add<UIUserSetting>();
    window.pop = popup.pop;

    Object& switches = Inset(popup.body, "switches");
    Object& music = SettingRow(switches, "music", "music", "music");
    window.scMusic = SwitchAtEnd(music, "scMusic");
    Divider(switches);
    Object& sound = SettingRow(switches, "sound", "sound", "sound");
    window.scSound = SwitchAtEnd(sound, "scSound");
    Divider(switches);
    Object& vibration = SettingRow(switches, "vibration", "vibration", "vibration");
    window.scShake = SwitchAtEnd(vibration, "scShake");

    Object& language = SettingRow(Inset(popup.body, "languages"), "language", "globe", "language");
    window.dropdown = Width(Chooser(language, "dropdown"), kChooserWidth);
    window.dropdown->area = popup.body.Get<RectTransform>();
    window.dropdown->onValueChanged.Bind(window, &UIUserSetting::OnChanged);
    // The chooser leaves its row's name the least room.
    ShowAlike({LabelOf(music), LabelOf(sound), LabelOf(vibration), LabelOf(language)});

    Object& legal = Column(popup.footer, "legal", {.gap = 0});
    LinkButton(legal, "privacyBtn", "privacy_policy");
    LinkButton(legal, "serviceBtn", "user_agreement");
    Object& version = Row(popup.footer, "version", {.gap = kGapTight});
    Caption(version, "caption", "version");
    window.txtVersion = Caption(version, "txtVersion");
}

}  // namespace scenes
