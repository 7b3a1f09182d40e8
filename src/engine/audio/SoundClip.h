#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// A sound file. It stays encoded in memory and is decoded as it plays, so that loading even the music is cheap.
class SoundClip {
public:
    /// The clip at a resource path without its extension, such as "audio/se/drop"; it is read once, and then kept.
    /// Null if the file is missing or holds no sound.
    static SoundClipPtr Load(std::string_view path);

    SoundClip(std::string name, std::string encoded, float length)
        : name_(std::move(name)), encoded_(std::move(encoded)), length_(length) {}

    /// The last part of its path.
    const std::string& name() const { return name_; }
    std::string_view encoded() const { return encoded_; }
    /// In seconds, above 0.
    float length() const { return length_; }

private:
    std::string name_;
    std::string encoded_;
    float length_;
};

}  // namespace engine
