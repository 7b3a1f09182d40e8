#include "engine/render/Drawing.h"

#include "engine/core/Lasting.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {
Drawing::Overlay overlayInUse = nullptr;
}

void Drawing::SetOverlay(Overlay overlay) {
    overlayInUse = overlay;
}

const Batcher& Drawing::Gather() {
    Batcher& batcher = Lasting<Batcher>();
    batcher.Clear();
    if (overlayInUse) overlayInUse(batcher);
    return batcher;
}

}  // namespace engine
