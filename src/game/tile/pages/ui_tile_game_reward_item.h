// A small reward cell, for the map's gift bubbles and the flip mode's clock.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;

class UITileGameRewardItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCount(int num);
    /// Takes an item's icon object, made from its template, and fits it into the cell.
    void SetIcon(SceneObject& itemIcon);

    void EnableGray() { SetGray(true); }
    void DisableGray() { SetGray(false); }
    bool IsGray() const { return isGray; }
    /// Ticks it off as received.
    void SetGetState(bool state) { tick->SetActive(state); }
    bool IsGet() const { return tick->ActiveSelf(); }
    void ShowStar() { star->SetActive(true); }

private:
    void SetGray(bool gray);

    Ref<SceneObject> icon, tick, star;
    Ref<Text> count;
    bool isGray = false;
};

}  // namespace pemmle
