// A ranking as a scrolling list, for the running tournament and for its result.
#pragma once

#include "engine/scene/scene_object.h"
#include "events/tournament/weekend_rank_data.h"

namespace pemmle {

class Photo;
class Text;

/// One row. The player's own can be tapped to change their name.
class WeekRankItem : public Component {
public:
    static WeekRankItem& Create(SceneObject& parent);

    void Describe(Fields& fields) override;
    void Init(std::shared_ptr<RankPlayer> player);
    /// A new row that shows the same player.
    WeekRankItem& Clone(SceneObject& parent) const;
    bool IsCurPlayer() const;

    /// After a tap has opened the window for the name.
    Action<> onChangeName;

protected:
    void OnCreate() override;

private:
    void ShowPlace() const;
    void ShowPrize() const;
    void ChangeName();
    void UpdateName();

    /// One for each of the first places.
    std::vector<Ref<SceneObject>> medals, giftBoxes;
    Ref<SceneObject> highLightBG, reward, rewardCoin, silverCoin;
    Ref<Text> rankText, nameText, starText, rewardText, silverCoinText;
    Ref<Photo> headPhoto;

    std::shared_ptr<RankPlayer> data;
};

/// While the player's row lies below the view, a copy of it floats at the bottom edge.
class WeekRankListView : public Component {
public:
    void Describe(Fields& fields) override;
    /// Fills the list over several frames. Of the lists that come meanwhile, the newest is shown afterwards.
    void SetRankList(RankRows rankList, Action<> updateListOver = {});
    /// The player's row or its copy, whichever shows. Empty when the list has none.
    Ref<WeekRankItem> GetCurPlayer() const;

protected:
    void LateUpdate() override { UpdateFloatItem(); }

private:
    struct Request {
        RankRows rankList;
        Action<> onOver;
    };

    Routine FillWhileAsked();
    Routine InitListView(RankRows rankList);
    WeekRankItem& Row(std::size_t index);
    void UpdateFloatItem();

    Ref<SceneObject> content;

    std::optional<Request> waiting;
    RoutineHandle filling;
    std::vector<Ref<WeekRankItem>> items;
    Ref<WeekRankItem> curPlayerItem, floatPlayerItem;
};

}  // namespace pemmle
