// A window that hands over rewards one at a time. It pays coins itself; any other kind the opener has granted.
#pragma once

#include <deque>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

class CommSingleRewardDialog : public UIWindowBase {
public:
    struct RewardSingleData {
        /// `icon`, or else the picture at `iconName`, or else that of its kind. Null when there is none.
        Asset<Sprite> GetIcon() const;

        int ID = 0;  ///< a `RewardItemType`
        int Count = 0;
        std::string iconName{};
        Asset<Sprite> icon{};
    };
    using RewardData = std::deque<RewardSingleData>;

    static void Display(OpenType openType, RewardData rewardData, Action<> onClose = {});

    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnShow() override;
    void OnClose() override;

private:
    Routine ShowNext(float delay);
    void OnClickClaim();

    Ref<Image> rewardIconImg;
    Ref<Text> rewardCountText;
    Ref<SceneObject> claimBtn;
    /// The first is on show.
    RewardData rewards;
    Action<> closeCallback;
};

}  // namespace pemmle
