// The tutorial controller of a play scene. It shows one board at a time over a dimming mask, and decides whether the
// player may swipe meanwhile. The layout is the piece "Guides".
//
// To add a tutorial, give its type a row in user_guide.cpp and write a layout whose root has a `NoviceGuide`.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class Image;
class NoviceGuide;

class UserGuide : public Component {
public:
    enum class GuideType {
        None,  ///< ends the guide on show
        FirstWord,
        SecondWord,
        ShuffleAndHint,
        ChallengeWord,
        Bonus,
        BonusBan,
        DailyWord,
        DailyMore,
        GuideSpecificHint,
        MultiHint,
        CatchButterfly,
        CatchButterfly2,
        ButterflyLevelTarget,
        ReduceMoves,
        RemoveAds,
        WeekRankGetStar,
        DisableWordGuide,
        BeeGuide,
        Default,
    };

    /// What starting a guide does to the mask, and to the player's swiping.
    enum class Switch { Leave, On, Off };
    struct Effect {
        Switch mask, swiping;
        bool operator==(const Effect&) const = default;
    };
    /// For `type`, started after `status` was. A guide that lets the player swipe still does so over the mask.
    static Effect EffectOf(GuideType type, GuideType status);

    void Describe(Fields& fields) override;

    /// Ends the guide of the scene on show, if it has one.
    static void EndGuide();
    /// Whether the scene's guide has a board up, from its start until it begins to close.
    static bool IsShowingBoard();

    /// Ends the guide on show and starts another. A type that is not due is ignored.
    void InitUserGuide(GuideType type);
    bool CanInitUserGuide(GuideType type) const;
    /// The mask alone.
    void SetMaskState(bool enable);
    bool IsMaskShowing() const;

    /// The type that was started last. Ending a guide leaves it as it is.
    GuideType guideTypeStatus = GuideType::None;
    /// Enabled while a guide shows, and while it fades out.
    Ref<Image> maskImage;

protected:
    void OnDestroy() override;

private:
    void CloseBoard();

    Ref<SceneObject> boards;
    Ref<NoviceGuide> board;
    bool maskShown = false;
};

}  // namespace pemmle
