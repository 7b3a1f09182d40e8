/*
 * Builds the short-lived answers to the player and connects them to the board that already exists.
 * Score tips and the cheer go below the windows, the touch sparkle goes to the toasts' layer, and
 * message tips join the board's pools. `BuildFeedback` needs a `Board` whose `combo` and `pools`
 * are set, as `BuildBoard` returns it.
 */
#include "scenes/hud/Feedback.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ShineEffect.h"
#include "game/board/ComboCtrl.h"
#include "game/screens/UITouchPS.h"
#include "game/tips/EasyPoolMgr.h"
#include "game/tips/MsgTip.h"
#include "game/tips/TipManager.h"
#include "game/tips/UICombo.h"
#include "kit/index/UIFrameIndex.h"
#include "kit/pools/BhvEasyPool.h"
#include "scenes/board/Board.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

void AddScoreTips(Object& parent) {
    Object& layer = Layer(parent, "TipManager");
    // A hidden pattern with the number as its child, handed to `TipManager`.
    Object& tip = Hidden(PinCenter(Box(layer, "trsMsgItem", {})));
    PinCenter(BigNumber(tip, "score", 76));
    layer.Add<TipManager>().trsMsgItem = tip;
}

void AddMessagePool(Object& pools) {
    // Pool and toast carry the same name from `E_EasyPollType`. Unlike the pools in `AddPools`,
    // this one holds its pattern as its own child and gets no `cloneObject` here.
    Object& pool = pools.AddChild(E_EasyPollType::UIMsgTip);
    Object& tip = Toast(pool, E_EasyPollType::UIMsgTip);
    tip.Add<MsgTip>().txtInfo = tip.GetBelow<Text>();
    pool.Add<BhvEasyPool>().initCacheSize = 1;
}

UICombo& AddCheer(Object& parent) {
    Object& cheer = PinCenter(Box(parent, "uiCombo", {}), anchor::kCenter, {0, 280});
    auto& combo = cheer.Add<UICombo>();
    combo.psLight = StarBurst(cheer, "psLight", 380);

    Object& picture = PinCenter(Picture(cheer, "uIFrameIndex", "cheers/nice", 560)).object();
    picture.Add<ShineEffect>().duration = 0.6f;
    combo.uIFrameIndex = picture.Add<UIFrameIndex>();
    combo.uIFrameIndex->lockedSize = true;
    // The order gives each word its index. The first is the picture that the image starts with.
    for (const char* word : {"cheers/nice", "cheers/cool", "cheers/wow", "cheers/super"}) {
        combo.uIFrameIndex->sprites.push_back(Sprite::Load(word));
    }
    return combo;
}

/// A puff where the finger lands, and a wake as it moves. No spark outlives the effect's time after a release.
void AddTouchSparkle(Object& parent) {
    Object& layer = Layer(parent, "UITouchPS");
    UIParticle& effect = StarBurst(layer, "uIParticle", 70);
    auto& sparks = *effect.object().Get<ParticleSystem>();
    sparks.looping = true;
    // The burst of eight comes again with each loop, so a long loop keeps it to the moment of
    // landing unless a touch lasts a minute.
    sparks.duration = 60;
    // Sparks stay where the finger left them instead of following it.
    sparks.space = ParticleSystem::Space::World;
    sparks.bursts = {{.count = 8}};
    // One spark for about 33 units of movement, since 0.03 * 33 is roughly 1.
    sparks.rateOverDistance = 0.03f;
    sparks.startLifetime = {0.3f, 0.48f};
    layer.Add<UITouchPS>().uIParticle = effect;
}

}  // namespace

void BuildFeedback(const Stage& stage, const Board& board) {
    AddScoreTips(stage.belowWindows);
    board.combo->uiCombo = AddCheer(stage.belowWindows);
    AddMessagePool(*board.pools);
    AddTouchSparkle(stage.toasts);
}

}  // namespace scenes
