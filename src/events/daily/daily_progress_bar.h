// The star bar of a daily level, and the butterflies that fill it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "events/daily/daily_rules.h"

namespace pemmle {

class FilledGraphic;
class Text;

/// A star on a bar, with the number that lights it. The layout is the piece "StarMark".
class StarMark : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(int number, bool isLit);
    /// Lights it with a flourish.
    void Celebrate();

private:
    Ref<Text> label;
    Ref<SceneObject> lit;
};

/// A catch is counted and stored at once, so leaving during its flight loses nothing. The bar shows it on arrival.
class DailyProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    /// For a level of so many words, with the catches made earlier today.
    void Init(int words);
    /// Looks as `other` will when all its butterflies have arrived.
    void ShowResultOf(const DailyProgressBar& other);

    void CountCatch();
    void OnButterflyArrived();
    /// The level is over: its count is no longer kept.
    void ForgetCount() const;

    int Stars() const { return getStars; }
    /// The tip of the fill, in the world.
    Vec2 FillTip() const;
    Vec2 StarPosition(int index) const;

private:
    int MostCatches() const { return std::max(thresholds.back(), 1); }
    int StarsAt(int catches) const;
    float FillAt(int catches) const { return static_cast<float>(catches) / static_cast<float>(MostCatches()); }
    void Draw();
    Routine FillToCatches();
    void ExplainStars() const;

    Ref<FilledGraphic> picImage;
    Ref<Text> total;
    std::vector<Ref<StarMark>> stars;

    std::string todayKey;
    StarThresholds thresholds{};
    int catchCount = 0;
    int getStars = 0;
    int shownCatches = 0;
    int arrivedStars = 0;
    int litStars = 0;
};

class Flower : public Component {
public:
    /// Settles on a cell, at its size.
    void SitOn(SceneObject& cell);
    /// Flies to the bar and is gone.
    Routine FlyToBar(Ref<DailyProgressBar> bar);
};

}  // namespace pemmle
