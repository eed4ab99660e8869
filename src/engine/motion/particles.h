// Sparkles, confetti and trails: many short-lived pictures thrown from one object. docs/animation.md lists the fields.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/motion/keyframes.h"

namespace pemmle {

/// One number, or "low high" for a different one each time.
struct Spread {
    static Spread Parse(std::string_view text);
    float Pick() const;

    float low = 0;
    float high = 0;
};

/// Keys from 0 to 1, over a particle's life.
struct ColorRamp : Keyframes<Color> {
    static ColorRamp Parse(std::string_view text);
};

/// Distances and speeds are in the object's own units.
class Particles : public Graphic {
public:
    /// A circle and a rectangle are those of the object.
    enum class Source { Point, Circle, Rect, Mesh };
    /// In the world, particles stay behind when the object moves.
    enum class Space { Local, World };
    enum class Afterwards { Stay, Deactivate, Destroy };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flip = 0;  ///< degrees of tumbling so far
        float tumble = 0;
        Color color;
        Asset<Sprite> sprite;
        Affine birthplace;  ///< the object's space at the time
    };

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// These four include the particle systems below this one. Playing again starts the emission over.
    void Play();
    /// Emits no more. What is in the air lives on.
    void Stop();
    void Clear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const;
    double StillFor() const override { return busy ? 0 : kStillForever; }

    /// Seconds from `Play` until the last particle can be gone, when it does not loop.
    float TotalTime() const { return delay + duration + lifetime.high; }
    /// Emits from inside triangles, given in the object's space with three indices each.
    void SetSourceMesh(std::span<const Vec2> vertices, std::span<const int> triangles);
    std::span<Particle> Live() { return particles; }

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 0;  ///< of the emission, or of one round of it
    int burst = 0;       ///< at the start of each round
    float rate = 0;      ///< a second
    int limit = 200;
    Source source = Source::Point;
    Space space = Space::Local;
    Afterwards afterwards = Afterwards::Stay;

    Spread lifetime{1, 1};
    Spread speed;
    float direction = 90;
    float spread = 360;  ///< the width of the fan around `direction`
    Vec2 gravity;
    float drag = 0;
    Spread size{32, 32};  ///< the width
    Spread rotation;
    Spread spin;
    Spread tumble;  ///< turning over, as paper does
    Curve sizeOverLife{std::vector<Vec2>{{0, 1}}};
    ColorRamp colorOverLife;
    std::vector<Color> colors;           ///< each particle takes one
    std::vector<Asset<Sprite>> sprites;  ///< likewise; without any, particles are round dots

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void StartEmitting();
    void Move(float seconds);
    int TakeDue(float seconds);
    void Emit(int count);
    Vec2 PickBirthPoint() const;

    std::vector<Particle> particles;
    std::vector<Vec2> meshCorners;  ///< three for each triangle
    std::optional<Vec2> lastOrigin;
    bool emitting = false;
    bool busy = false;  ///< from `Play` until `afterwards` is done
    float clock = 0;
    float nextBurst = 0;
    float owed = 0;  ///< the fraction of a particle that the rate has built up
};

}  // namespace pemmle
