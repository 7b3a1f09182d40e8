#pragma once

#include "server/Floor.h"

namespace server {

/// Constants of the build.
struct URLConfig {
    enum class E_BuildType { Test, PlumOrbFuse };

    static constexpr const char* userAgreement = "https://game.example.org/terms";
    static constexpr const char* userPrivacy = "https://game.example.org/privacy";
    static constexpr const char* clientId_taptap = "";
    static constexpr const char* gameIntro = "";
    static constexpr E_BuildType type = E_BuildType::PlumOrbFuse;
    static constexpr const char* gameName = "Plum Orb Fuse";
    static constexpr int colorId = 0;
    static constexpr const char* inPackageName = "com.tallowgate.plumorbfuse";
    static constexpr const char* versionName = "1.0.20240206";
};

}  // namespace server
