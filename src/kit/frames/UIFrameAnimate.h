#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "kit/Floor.h"

namespace kit {

/// Plays named sprite sequences on its object's image. The count of frames runs on from one clip into the next.
class UIFrameAnimate : public Behaviour<UIFrameAnimate> {
public:
    struct AniData {
        std::string name;
        std::vector<Sprite> sprites;
        /// Seconds for each sprite. None is ever skipped, however long a frame takes.
        float speed = 1;
        /// For the owner to read: every clip repeats.
        bool loop = true;
    };

    std::vector<AniData> aniDataList;
    /// What plays. It is empty until the scene sets it or a clip is chosen.
    AniData curAniData;

    int aniIndex() const { return _aniIndex; }
    /// Switches only for another value than the last.
    void SetAniIndex(int value);
    const std::string& aniName() const { return _aniName; }
    /// Switches to the first clip of that name, as `SetAniIndex` would. An unknown name is only kept.
    void SetAniName(std::string_view name);

    /// Switches to the clip at the clamped index whatever `aniIndex` says, and leaves that as it is.
    void SetAnimation(int index);
    void SetAnimation(std::string_view name) { SetAniName(name); }
    void UpdateFrame();

private:
    void OnFrame() override;

    float timer = 0;
    int curFrameIndex = 0;
    int _aniIndex = 0;
    std::string _aniName;
};

}  // namespace kit
