/*
 * Assembles the game scene from the builders of its parts, in the order in which they need each
 * other. The board comes first, since the main screen and the feedback take it; the stage then
 * supplies the layers. The `balances` and `sky` of the finished main screen are passed on to the
 * builders of the panels, the treasure box and the flying layer.
 */
#include "scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/tips/NodeRecordCtrl.h"
#include "scenes/Stage.h"
#include "scenes/WindowList.h"
#include "scenes/board/Board.h"
#include "scenes/hud/DebugTools.h"
#include "scenes/hud/Feedback.h"
#include "scenes/hud/MainScreen.h"
#include "scenes/rewards/Gains.h"
#include "scenes/rewards/RedBagHud.h"
#include "scenes/rewards/SecondBalance.h"

namespace scenes {
namespace {

// Gives `NodeRecordCtrl` the camera of the board and the canvas of the interface, so both must be
// built by now.
void RecordLandmarks(const Stage& stage, const Board& board) {
    auto& landmarks = stage.canvas.Add<NodeRecordCtrl>();
    landmarks.mainCam = board.camera;
    landmarks.mainCanvas = stage.canvas.Get<Canvas>();
    landmarks.mainUIRoot = stage.windows;
    landmarks.TipRoot = stage.toasts;
}

}  // namespace

void BuildGameScene(Object& root) {
    const Board board = BuildBoard(root);
    const Stage stage = BuildStage(root, BuildGameWindows);
    RecordLandmarks(stage, board);

    const MainScreen main = BuildMainScreen(stage.windows, board);
    BuildSecondBalancePanel(main.balances);
    BuildBalancePanel(main.balances);
    BuildTreasureBox(main.sky, root);
    BuildFlyLayer(stage, main.balances);

    BuildFeedback(stage, board);
    BuildTestRoot(stage.aboveWindows);
}

}  // namespace scenes
