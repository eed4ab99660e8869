// The cells in which the tile game's pages show rewards.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

class ScrollView;
class Text;

/// An item's picture and its count.
class UIProp : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowProp(const PropLocalData& prop);
    const PropLocalData& PropData() const { return propData; }

private:
    Ref<SceneObject> propIconRoot;
    Ref<Text> propCount;
    std::string propCountFormat = "{0}";
    PropLocalData propData;
};

/// A few rewards stand in the middle, and many scroll.
class UIPropList : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const std::vector<PropLocalData>& rewards);
    /// Flies coins from their cell to the coin display, and answers how long a page should stay for that or without.
    float FlyCoins() const;

private:
    Ref<ScrollView> scrollRect;
    Ref<UIProp> rewardTemplate;
    std::vector<Ref<UIProp>> cells;
};

}  // namespace pemmle
