// The entries of the world map: a card for each world, and on an open card a marker for each subworld.
#pragma once

#include "engine/layout/layout.h"

namespace pemmle {

class Animator;
class MapPanel;
class MapWorldCard;
class Text;

/// A subworld's marker. A tap starts the subworld, lists its levels or explains its lock.
class MapSubworldItem : public Component {
public:
    enum class State { Locked, Current, Passed };

    void Describe(Fields& fields) override;
    void Init(Ref<MapPanel> panel, int world, int subworld, State state);

    Routine PlayPassAni();
    Routine PlayUnlockAni();

private:
    void Show(State value);
    /// The levels passed in the current subworld.
    int LevelsPassed() const;
    Routine PlayClip(std::string name);
    void OnClick();

    Ref<Text> levelText;
    Asset<Layout> lockedLook, unlockedLook;

    Ref<MapPanel> parentPanel;
    int worldIndex = 0;
    int subworldIndex = 0;
    State state = State::Locked;
    Ref<Animator> look;
};

/// A world's place in the list. It always has the card's height, but holds the card only while that is near the view.
class MapWorldItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// The index after the last world makes the entry that promises more.
    void Init(Ref<MapPanel> panel, int world);
    void SetFilled(bool filled);
    /// Empty unless the world is open and its card is there.
    Ref<MapSubworldItem> Marker(int subworld) const;

    /// Brings in the markers.
    void PlayAppearAni();
    /// In place of any animation that was cut short. The card comes back with the next `SetFilled`.
    void ShowAtOnce();
    Routine PlayUnlockSubworldAni(int subworld);
    Routine PlayPassWorldAni();
    Routine PlayUnlockWorldAni();

private:
    bool IsComingSoon() const;
    bool IsOpen() const;
    void MakeCard();
    void InitMarkers(bool allLocked);
    void OnLockedWorldClick();
    void OnStarClick();

    Asset<Layout> unlockedCard, lockedCard, comingSoonCard;
    float UnlockHeight = 0;
    float LockHeight = 0;

    Ref<MapPanel> parentPanel;
    int worldIndex = 0;
    bool isAppear = false;
    Ref<MapWorldCard> card;
};

}  // namespace pemmle
