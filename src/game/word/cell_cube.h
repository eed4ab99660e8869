// The box that a found cell turns over: its empty face rolls up and away over the top edge while the coloured face,
// with the letter on it, comes up from below. "Cell_mesh" draws the face that goes, "root" holds the one that comes,
// and the clip "go" turns it.
#pragma once

#include "engine/draw/image.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Shape;

/// Where the two faces of a turning box lie, for a box `side` units high centred on the origin. `turn` runs from 0
/// (the empty face square on) to 1 (the new face square on).
struct CubeFaces {
    CubeFaces(float turn, float side);

    Rect away;    ///< the face that is turning out of sight, empty once it has gone
    Rect coming;  ///< the face that is turning into sight
    /// How much darker each face is than when it is square on, from 0 to 1.
    float awayShade = 0;
    float comingShade = 0;
};

/// The face that turns away, drawn as the cell's box: it shrinks towards the top edge and darkens as it goes. Its
/// `fillAmount` is how far the box has turned, which is what the clip moves.
class TurningBox : public FilledGraphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    float radius = 0;
    float lip = 0;
    float border = 0;
    Color borderColor;
};

/// Lays "root" over the face that comes into sight, after each step of the turn.
class CellCube : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the coloured tile and the letter on the face that comes into sight.
    void Carry(SceneObject& tile, SceneObject& letter);

    /// What rides on that face.
    Ref<SceneObject> root;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Lay();

    Ref<TurningBox> mesh;
    Ref<Shape> shade;  ///< over what "root" holds, darkening it while it faces away
};

}  // namespace pemmle
