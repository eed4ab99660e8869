// Turns a drag over the pan into a word, and draws the line that follows it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Line;
class Pan;
class PanLetter;

/// Its object sits at the centre of the pan, and is active while the letters can be swiped.
class LineDrawer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a swipe would be taken now.
    bool IsListening() const;
    /// Still while nothing is swiped: a touch wakes the game anyway.
    double StillFor() const override;

    /// The switch by which the board, the hints and the tutorials stop and resume swiping.
    bool canControl = true;
    Color normalColor;
    std::vector<Ref<PanLetter>> selectedPanLetter;

protected:
    void Update() override;
    void OnDisable() override { EndSwipe(); }
    void OnFocus(bool /*focused*/) override { EndSwipe(); }

private:
    void Follow();
    Ref<PanLetter> LetterAt(Vec2 point) const;
    bool IsBesideLastLetter(const PanLetter& letter) const;
    void Touch(PanLetter& letter);
    void Release();
    /// Lets go of the letters. A word that has not been judged is dropped.
    void EndSwipe();
    std::string LinkedWord() const;
    void DrawLine(Vec2 pointer);

    Ref<Pan> pan;
    Ref<Line> line;
    bool pressedAButton = false;
};

/// The dashed line along which the swipe tutorial's hand moves.
class DrawLines : public Component {
public:
    void Describe(Fields& fields) override;

    /// In place of the last line. It lies on the pan, under the letters.
    void Draw(const std::vector<Vec2>& screenPoints);
    void DestroyLine();

    Color color = Colors::kCoral;

private:
    float lineWidth = 22;
    Ref<SceneObject> line;
};

}  // namespace pemmle
