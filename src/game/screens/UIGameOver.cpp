/*
 * Shows the score of the finished game with a rank and the record, then leads back into play. Init
 * fills the texts once from the current values, so it has to be called anew for each result. The
 * replay button goes through Close, which plays the exit, reopens the main window and starts the
 * next game.
 */
#include "game/screens/UIGameOver.h"

#include "engine/culture/Culture.h"
#include "engine/culture/FormatText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "foundation/i18n/I18N.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/TransformExtension.h"
#include "framework/windows/UIManager.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSave.h"
#include "game/screens/UIGameMain.h"
#include "kit/popups/UIPopAnimate.h"

namespace game {
namespace {

constexpr float kPointsPerPercent = 399;
constexpr float kHighestPercent = 99.9f;

std::string RankOf(int score) {
    // The rank is worked out from the score alone, not from other players. 1995 points give 5.0%,
    // and from 39,861 points the cap holds it at 99.9%.
    const float percent = std::min(static_cast<float>(score) / kPointsPerPercent, kHighestPercent);
    return "<color=#FFFF00>" + Culture::Current().Format(percent, "F1") + "%</color>";
}

}  // namespace

void UIGameOver::Wake() {
    TransformExtension::AddBtnListener(object());
}

bool UIGameOver::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIGameOver::OnBtnClick);
}

void UIGameOver::Init() {
    object().Get<UIPopAnimate>()->PopStart();
    winTip->SetText(FormatText(I18N::GetValue("winTip"), RankOf(LevelManager::Score)));
    hightScore->SetText(FormatText(I18N::GetValue("max_score"), GameSave::Instance().HighScore()));
    // Fitted after the text is set, since the width depends on the new text.
    hightScore->object().Get<ContentSizeFitter>()->FitAlong(kHorizontal);
    currentScore->SetText(std::to_string(LevelManager::Score));
    maxTip->SetActive(GameCtr::I().isMaxScore);
}

void UIGameOver::OnBtnClick(Ref<Button> btn) {
    AudioManager::Instance().Play(E_AudioType::Click);
    if (btn->object().name == "btnReplay") Close();
}

void UIGameOver::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
    // Reopened before the game starts, because the regular saving runs in that window's frames.
    UIManager::Instance->OpenWindow<UIGameMain>(true);
    GameManager::Instance->StartGame();
}

}  // namespace game
