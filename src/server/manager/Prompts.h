#pragma once

#include <string>

#include "server/Floor.h"

/// What the server connection shows the player. An answer may arrive in any scene, so each of these does nothing where
/// the scene lacks its window.
namespace server::Prompts {

/// Unless the overlay is open already.
void OpenLoading();
void CloseLoading();
void Toast(const std::string& text);
void Prohibit();
void AskForRestart();

}  // namespace server::Prompts
