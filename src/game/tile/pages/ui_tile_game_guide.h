// The tile game's guide: a dark layer with a hole, a message and a pointing hand, which goes on tap by tap.
//
//     auto& guide = UITileGameGuide::Create("UITileGameGuideRules.prefab", page.Object());
//     guide.AddCircleGuideStep(LocalLanguage::Item(95028), tile, 200, {this, &Rule::TapFirst}, false, true);
//     guide.StartGuide();
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/tile/flow/tile_game_guide_step_data.h"

namespace pemmle {

class HoledShade;
class Text;

class UITileGameGuide : public Component {
public:
    static UITileGameGuide& Create(std::string_view address, SceneObject& page);

    void Describe(Fields& fields) override;

    void AddGuideStep(TileGameGuideStepData stepData) { guideSteps.push_back(std::move(stepData)); }
    /// `diameter` is the hole's width and height.
    void AddCircleGuideStep(std::string message, Ref<SceneObject> position, float diameter, Action<> action,
                            bool isNeedBackgroundAction, bool isNeedAnimation);
    /// Only a message, which a tap anywhere dismisses.
    void AddFullScreenGuideStep(std::string message, Action<> action = {});

    /// After the last step it calls back and destroys itself.
    void StartGuide(Action<> guideFinishCallBack = {});

    /// Until its target moves.
    double StillFor() const override;

    /// The side of `hole` on which the hand and a message of that size go, 1 above it and -1 below: the one with more
    /// room on `screen`, unless there they would leave the screen or lie over one of `keepClear` and on the other
    /// side they would not.
    static float SideFor(const Rect& hole, const Rect& screen, Vec2 message, std::span<const Rect> keepClear);

    /// How far, in degrees, the hand that points at `hole` from `side` turns about the hole's middle, so that it stays
    /// on `screen` and off each of `keepClear`: the least turn, towards the middle of the screen first, and none when
    /// every turn is taken. `hand` is its box when it points straight up at the origin.
    static float TurnFor(const Rect& hole, float side, const Rect& hand, const Rect& screen,
                         std::span<const Rect> keepClear);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void StartGuideByStep(std::size_t step);
    void FollowTarget(const TileGameGuideStepData& step);
    void PlaceBubble(Vec2 place);
    /// `tile` is the box of the tile that the hole is on, if it is on one, and `framed` that of the tile or control;
    /// the hand keeps off all else that is kept in sight.
    void PlaceHand(const Rect& hole, std::optional<Rect> tile, std::optional<Rect> framed, float side,
                   const Rect& screen, std::vector<Rect> earlier, const std::vector<Rect>& later);
    Routine CloseIn();
    void OnClickBackground();
    void Advance();

    Ref<SceneObject> mask, arrowImage, hand, bubble, tapHint;
    Ref<Text> messageText;
    Ref<HoledShade> shade;

    std::vector<TileGameGuideStepData> guideSteps;
    std::size_t curStep = 0;
    Action<> finishCallBack;
    std::optional<Rect> followed;     ///< where the target was when it was last followed
    Vec2 plainBubblePlace;            ///< where the layout puts the message, which a step without a hole keeps
    std::optional<Vec2> bubblePlace;  ///< where the message was last put
    Rect handPlace;                   ///< the hand's in the arrow, as the layout has it, before it bobs
};

}  // namespace pemmle
