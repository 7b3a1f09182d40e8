/*
 * Reads a sound's file once, measures it with a passing decoder and keeps the clip under its path.
 * Failures are not kept, so a missing or soundless file is looked for again at the next request.
 */
#include "engine/audio/SoundClip.h"

#include <map>

#include "engine/audio/SoundDecoder.h"
#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"

namespace engine {

SoundClipPtr SoundClip::Load(std::string_view path) {
    auto& loaded = Lasting<std::map<std::string, SoundClipPtr, std::less<>>>();
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    auto encoded = Resources::ReadFile(std::string(path) + ".ogg");
    const float length = encoded ? SoundDecoder(*encoded).length() : 0;
    if (length <= 0) return nullptr;

    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    const std::string name(path.substr(path.rfind('/') + 1));
    return loaded.emplace(path, std::make_shared<SoundClip>(name, std::move(*encoded), length)).first->second;
}

}  // namespace engine
