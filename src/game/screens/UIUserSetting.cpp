/*
 * Connects the settings window's controls to the audio manager, the language service and the
 * browser. Init copies the audio flags into the switches, and clicks then flip a switch and pass
 * its new state on. The language list is filled once at the start, and a choice in it is announced
 * through a global event.
 */
#include "game/screens/UIUserSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/UIManager.h"
#include "game/flow/GlobalEvents.h"
#include "kit/index/UISwitchChild.h"
#include "kit/popups/UIPopAnimate.h"
#include "platform/Browser.h"
#include "server/config/DNAdConfigManager.h"

namespace game {
namespace {

struct Language {
    const char* name;
    LanguageCode code;
};

// The order here is the order of the dropdown's options, and OnChanged uses the chosen position as
// an index into this table. A new row is therefore enough to offer another language.
constexpr std::array kLanguages{
    Language{"English", LanguageCode::EN},      Language{"简体中文", LanguageCode::ZH},
    Language{"Indonesia", LanguageCode::ID},    Language{"Português", LanguageCode::PT},
    Language{"Русский язык", LanguageCode::RU},
};

void Show(UISwitchChild& control, bool on) {
    control.SetIndex(on ? 0 : 1);
}

/// True if it is on now.
bool Flip(UISwitchChild& control) {
    // The old index gives the new state: 1 was off, so the control goes to 0 and the result is
    // true.
    const bool on = control.index() != 0;
    Show(control, on);
    return on;
}

}  // namespace

void UIUserSetting::Start() {
    UIManager::AddBtnListener(object());
    txtVersion->SetText(Application::version());
    ChangeLang();
}

bool UIUserSetting::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIUserSetting::OnBtnClick);
}

void UIUserSetting::Init() {
    auto& audio = AudioManager::Instance();
    pop->PopStart();
    Show(*scMusic, audio.canPlayMusic);
    Show(*scSound, audio.canPlaySound);
    Show(*scShake, audio.canPlayerShake);
    // Close resumes the music, so the two calls belong together.
    audio.PauseBGM();
}

void UIUserSetting::Close() {
    pop->PopEnd();
    AudioManager::Instance().RemuseBGM();
}

void UIUserSetting::OnBtnClick(Ref<Object> trsTarget) {
    auto& audio = AudioManager::Instance();
    const std::string& name = trsTarget->name;
    if (name == "scMusic") {
        audio.SetMusicOpen(Flip(*scMusic));
    } else if (name == "scSound") {
        audio.SetSoundOpen(Flip(*scSound));
    } else if (name == "scShake") {
        audio.SetShakeOpen(Flip(*scShake));
    } else if (name == "privacyBtn") {
        Browser::Open(DNAdConfigManager::Instance().UserPrivacy());
    } else if (name == "serviceBtn") {
        Browser::Open(DNAdConfigManager::Instance().UserAgreement());
    } else if (name == "closeBtn") {
        Close();
    }
    // Comes after the branches, so a changed sound setting has already been passed on when the
    // click is requested.
    audio.Play(E_AudioType::Click);
}

void UIUserSetting::ChangeLang() {
    dropdown->ClearOptions();
    for (const Language& language : kLanguages) dropdown->AddOptions({language.name});
    // Searches by code, not by name: PT is found at position 3, which is also its option. A
    // language missing from the table leaves the selection alone.
    const auto current = std::ranges::find(kLanguages, I18N::Instance().gameLang(), &Language::code);
    // Showing the language is not choosing it.
    if (current != kLanguages.end()) dropdown->SetValueSilently(static_cast<int>(current - kLanguages.begin()));
}

void UIUserSetting::OnChanged() {
    AudioManager::Instance().Play(E_AudioType::Click);
    // The language has to be set before the event goes out, so that listeners which ask for it get
    // the new one. A value outside the table makes at() throw.
    I18N::Instance().setLanguage(kLanguages.at(static_cast<std::size_t>(dropdown->value())).code);
    Log::Info("{}", dropdown->value());
    GlobalEvent::Dispatcher(GlobalEvents::RefreshLanguage);
}

}  // namespace game
