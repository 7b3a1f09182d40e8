#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "kit/Floor.h"

namespace kit {

/// Picks a sprite of an atlas by its name, or by a number that is filled into a name. A subclass says where it shows.
class AtlasFrame : public Component {
public:
    SpriteAtlas atlas;
    /// Stands in for a name that the atlas lacks. Without it, nothing is shown for such a name.
    Sprite defaultSprite;
    /// Every "*" stands for the index.
    std::string atlasNameTemplate = "*";
    int indexMax = 99999;

    int index() const { return _index; }
    /// Clamped to 0..`indexMax`.
    void SetIndex(int value);
    /// The name that was last asked for, whether or not the atlas has it.
    const std::string& frameName() const { return _frameName; }
    void SetFrameName(std::string name);

    /// From `min` up to `max` - 1.
    void SetRandomIndex(int min, int max);
    /// Does nothing with an empty atlas.
    void SetRandomFrameName();

    std::string GetNameFromTemplate(int index) const;
    /// Shows a sprite without keeping its name. Falling back to the default sets the index to 0.
    /// Returns the name of what is shown, which is empty for nothing.
    std::string ResetImageSprite(std::string_view name);

private:
    /// The sprite may be empty.
    virtual void Show(const Sprite& sprite) = 0;

    int _index = 0;
    std::string _frameName;
};

}  // namespace kit
