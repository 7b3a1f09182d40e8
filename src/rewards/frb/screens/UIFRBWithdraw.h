#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace rewards {

/// The popup that shows how far the second balance is from its goal. Its object carries a `UIPopAnimate`.
class UIFRBWithdraw : public Behaviour<UIFRBWithdraw> {
public:
    Ref<Image> bar;
    Ref<Text> barTxt;

    void Init();
    void OnBtnClick(Ref<Object> button);
    void Close();

private:
    void Start() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace rewards
