// The tutorial controller of a play scene. It shows one board at a time over a dimming mask, and decides whether the
// player may swipe meanwhile. A board that comes due while another tutorial shows waits for its turn, and a board stays
// until its player answers it; the mark that it was seen is set then, so that a close before brings it back. The
// layout is the piece "Guides".
//
// To add a tutorial, give its type a row in user_guide.cpp and write a layout whose root has a `NoviceGuide`.
#pragma once

#include <vector>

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
    /// Whether a board of the scene's guide waits for its turn.
    static bool HasGuideToCome();

    /// Sets the mark that a tutorial was seen, once its player has answered it.
    using Answered = void (*)();

    /// Starts a guide. One that goes on with the guide on show, such as the second word of a swipe tutorial, takes its
    /// place; another waits until no tutorial shows. `None` ends the guide on show, as answered, and starts the next
    /// that waits. A type that is not due is ignored.
    void InitUserGuide(GuideType type, Answered answered = nullptr);
    bool CanInitUserGuide(GuideType type) const;
    /// The mask alone.
    void SetMaskState(bool enable);
    bool IsMaskShowing() const;

    /// The type that was started last. Ending a guide leaves it as it is.
    GuideType guideTypeStatus = GuideType::None;
    /// Enabled while a guide shows, and while it fades out.
    Ref<Image> maskImage;

    /// Still while no board waits, or while the tutorial that it waits for shows: that ends in frames of its own.
    double StillFor() const override;

protected:
    void OnDestroy() override;
    void Update() override;

private:
    struct Turn {
        GuideType type;
        Answered answered;
    };

    static bool IsBusy();
    bool GoesOn(GuideType type) const;
    bool MustWait(GuideType type) const;
    void CloseBoard();

    Ref<SceneObject> boards;
    Ref<NoviceGuide> board;
    Answered boardAnswered = nullptr;
    std::vector<Turn> waiting;
    bool maskShown = false;
};

}  // namespace pemmle
