#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

/// Where to find the game scene's landmarks.
class NodeRecordCtrl : public Behaviour<NodeRecordCtrl> {
public:
    static inline Ref<NodeRecordCtrl> I;

    Ref<Camera> mainCam;
    Ref<Canvas> mainCanvas;
    Ref<Object> mainUIRoot;
    /// The parent of message tips.
    Ref<Object> TipRoot;

private:
    void Wake() override { I = this; }
};

}  // namespace game
