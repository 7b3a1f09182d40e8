#pragma once

#include <map>
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "kit/frames/BhvAtlasFrame.h"

namespace kit {

/// Plays named sequences of an atlas's sprites. It never skips one, so it cannot outrun the frame rate.
class BhvAtlasAnimate : public Behaviour<BhvAtlasAnimate, BhvAtlasFrame> {
public:
    struct AnimationClip {
        std::string name;
        /// The sprites' names.
        std::vector<std::string> frames;
        /// Seconds for each.
        float frameTime = 1.0f / 60;
        bool isLoop = false;
    };

    /// For the owner to read: the frames go to the object's own renderer.
    Ref<SpriteRenderer> spriteRenderer;
    std::map<std::string, AnimationClip> animateDic;
    float speed = 1;
    bool isPlaying = false;

    /// `duration` is that of the whole clip. False, and no change, if the key is taken.
    bool AddAnimation(std::string key, std::vector<std::string> ani, float duration, bool isLoop);
    // A clip that is playing plays on after it has been removed.
    void RemoveAnimation(const std::string& key) { animateDic.erase(key); }
    void ClearAll() { animateDic.clear(); }

    /// From its first frame. Nothing for an unknown clip, or one without frames.
    void Play(const std::string& clipName, float newSpeed);
    /// The frame stays.
    void Stop() { isPlaying = false; }
    /// After its last frame a clip starts again if it loops, and otherwise stops there.
    void MoveNextFrame();

private:
    void OnFrame() override;

    float timer = 0;
    std::size_t animateIndex = 0;
    std::optional<AnimationClip> currentClip;
};

}  // namespace kit
