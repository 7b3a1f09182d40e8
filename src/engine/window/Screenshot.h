#pragma once

#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/render/pictures/Bitmap.h"

namespace engine {

/// The game as it now looks, drawn with no display. The graphics driver is started by the first one taken.
/// It is for programs that open no `Window`.
struct Screenshot {
    /// As a window of `size` would show it. Throws if there is no driver.
    static Screenshot Take(glm::ivec2 size = Screen::size());
    /// The same, but with the picture that the painter may keep beneath laid out as a window's pixels are, which
    /// those of a shot are not: rows from the top, and blue first where the driver offers that. It is put down the
    /// right way up all the same, only more slowly.
    static Screenshot TakeLaidOutAsAWindow(glm::ivec2 size = Screen::size());
    /// Writes a PNG file, or throws.
    void Save(const std::filesystem::path& file) const;

    Bitmap picture;
    int drawCalls = 0;
    /// What the painter keeps on the graphics card beside the framebuffer: a picture of what lies beneath the items
    /// that change much, while it pays.
    std::size_t layerBytes = 0;
    /// The share of that picture drawn anew for this shot: none while it is kept as it was, or there is none.
    float beneathRedrawn = 0;

private:
    static Screenshot Take(glm::ivec2 size, bool asAWindow);
};

}  // namespace engine
