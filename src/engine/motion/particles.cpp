/*
 * Throws, moves and draws short-lived pictures. `StartEmitting` resets the clock, and from then on
 * each `LateUpdate` moves the living particles, asks `TakeDue` how many births the time has earned
 * and lets `Emit` make them. Once nothing is in the air or still to come, here or in the systems
 * below, it carries out `afterwards`. `busy` spans that whole course, while `emitting` ends
 * earlier, with the last birth.
 */
#include "engine/motion/particles.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/layout/fields.h"
#include "engine/motion/jitter.h"

namespace pemmle {
namespace {

// `Jitter` can return its upper end, which would be one past the last index, hence the cap. The
// count must be above 0 for the result to be an index.
std::size_t AnyIndex(std::size_t count) {
    return std::min(static_cast<std::size_t>(Jitter(0, static_cast<float>(count))), count - 1);
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[AnyIndex(choices.size())];
}

std::vector<Ref<Particles>> Family(const Particles& head) {
    return head.Object().GetAllInChildren<Particles>(Include::Inactive);
}

}  // namespace

PEMMLE_COMPONENT(Particles);

Spread Spread::Parse(std::string_view text) {
    if (auto only = ParseNumber<float>(text)) return {*only, *only};
    Vec2 ends;
    detail::ParseValue(text, ends);
    // The ends may be written in either order.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float Spread::Pick() const {
    return Jitter(low, high);
}

ColorRamp ColorRamp::Parse(std::string_view text) {
    return {Keyframes<Color>(text, [](std::string_view key) { return detail::Expect(Color::Parse(key), key); })};
}

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("limit", limit);
    fields("source", source);
    fields("space", space);
    fields("afterwards", afterwards);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("direction", direction);
    fields("spread", spread);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("colors", colors);
    fields("sprites", sprites);
    // The low end is tested because `Pick` can return it, and `Draw` divides the age by the
    // lifetime.
    if (fields.IsLoading() && lifetime.low <= 0) throw std::invalid_argument("a lifetime must be above 0");
}

void Particles::Play() {
    for (const auto& each : Family(*this)) each->StartEmitting();
}

void Particles::Stop() {
    for (const auto& each : Family(*this)) each->emitting = false;
}

void Particles::Clear() {
    for (const auto& each : Family(*this)) each->particles.clear();
}

bool Particles::IsPlaying() const {
    return std::ranges::any_of(Family(*this), [](const Ref<Particles>& each) {
        // A system that is not running does not count, even if it is still marked as emitting, so
        // it cannot hold up `afterwards` of the one above.
        return each->IsRunning() && (each->emitting || !each->particles.empty());
    });
}

void Particles::SetSourceMesh(std::span<const Vec2> vertices, std::span<const int> triangles) {
    source = Source::Mesh;
    meshCorners.clear();
    for (int index : triangles) {
        if (index < 0 || index >= std::ssize(vertices)) throw std::out_of_range("a triangle names a missing vertex");
        meshCorners.push_back(vertices[index]);
    }
}

void Particles::OnEnable() {
    if (playOnEnable) StartEmitting();
}

void Particles::OnDisable() {
    // With `busy` cleared, `LateUpdate` does nothing more, so `afterwards` is not carried out for
    // an effect that was cut short.
    emitting = busy = false;
    particles.clear();
}

// Emitting this late lets whoever made the effect place it first.
void Particles::LateUpdate() {
    if (!busy) return;
    // Moving comes before emitting, so that new particles are first drawn at age 0 in the place of
    // their birth.
    Move(Time::Delta());
    if (emitting) Emit(TakeDue(Time::Delta()));
    // `afterwards` acts on the whole object, so it waits for the systems below as well. The two
    // cheap tests come first and mostly spare the walk through the family.
    if (emitting || !particles.empty() || IsPlaying()) return;

    busy = false;
    if (afterwards == Afterwards::Deactivate) Object().SetActive(false);
    if (afterwards == Afterwards::Destroy) Destroy(Object());
}

void Particles::StartEmitting() {
    emitting = busy = true;
    // The clock runs up from below 0 during the delay, and `TakeDue` gives nothing until it gets
    // there.
    clock = -delay;
    nextBurst = owed = 0;
    lastOrigin.reset();
}

void Particles::Move(float seconds) {
    // An exponential makes the drag independent of the frame rate: two half steps slow a particle
    // by the same factor as one whole step.
    float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.flip += particle.tumble * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int Particles::TakeDue(float seconds) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0) return 0;

    // Only time after the delay counts, and without a loop only time within the duration. At a
    // rate of 10, a frame of 0.1 s that takes the clock from -0.05 to 0.05 adds 0.5 and gives no
    // particle; the next adds 1, gives one and leaves 0.5 owed.
    owed += rate * ((loop ? clock : std::min(clock, duration)) - before);
    int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    // `nextBurst` starts at 0, so the first burst comes as soon as the delay is over. A duration
    // of 0 without a loop is therefore a single burst.
    if (clock >= nextBurst) {
        due += burst;
        nextBurst = loop && duration > 0 ? nextBurst + duration : kNever;
    }
    emitting = loop || clock < duration;
    return due;
}

void Particles::Emit(int count) {
    Affine here = Object().LocalToWorld();
    // The place is noted even when nothing is due, so a trail covers only the way since the last
    // frame. The first call after a start has no earlier place and uses the present one.
    Vec2 cameFrom = std::exchange(lastOrigin, here.origin).value_or(here.origin);
    if (source == Source::Mesh && meshCorners.size() < 3) return;

    // Births beyond the limit are dropped, not owed: `TakeDue` has already taken them off.
    for (int i = 1; i <= count && std::ssize(particles) < limit; ++i) {
        // Strung out along the way that the object came, so that a fast trail has no gaps.
        Vec2 origin = Lerp(cameFrom, here.origin, static_cast<float>(i) / static_cast<float>(count));
        particles.push_back({.position = PickBirthPoint(),
                             .velocity = Direction(direction + Jitter(-spread, spread) / 2) * speed.Pick(),
                             .lifetime = lifetime.Pick(),
                             .size = size.Pick(),
                             .rotation = rotation.Pick(),
                             .spin = spin.Pick(),
                             .tumble = tumble.Pick(),
                             .color = AnyOf(colors),
                             .sprite = AnyOf(sprites),
                             .birthplace = {here.xAxis, here.yAxis, origin}});
    }
}

Vec2 Particles::PickBirthPoint() const {
    Rect area = Object().LocalRect();
    switch (source) {
        case Source::Point: break;
        case Source::Circle:
            // The root spreads the points evenly over the area: a quarter of it lies within half
            // the radius, and the root of 0.25 is 0.5. Without it they would crowd in the centre.
            return area.Center() + Direction(Jitter(0, 360)) * area.Size() * std::sqrt(Jitter(0, 1)) / 2;
        case Source::Rect: return area.At({Jitter(0, 1), Jitter(0, 1)});
        case Source::Mesh: {
            const Vec2* corner = &meshCorners[3 * AnyIndex(meshCorners.size() / 3)];
            Vec2 onEdge = Lerp(corner[1], corner[2], Jitter(0, 1));
            // The root is needed here too, as the triangle widens from its first corner towards
            // the opposite edge.
            return Lerp(corner[0], onEdge, std::sqrt(Jitter(0, 1)));
        }
    }
    return {};
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        float life = particle.age / particle.lifetime;
        float width = particle.size * sizeOverLife.Evaluate(life);
        if (width <= 0) continue;
        // `At` needs at least one key, so an empty ramp must not reach it.
        Color tint = color * particle.color * (colorOverLife.Empty() ? Color{} : colorOverLife.At(life));
        // Tumbling is shown by squashing the height: full at 0 degrees, nothing at 90, upside down
        // at 180.
        Affine place = Affine::Of(particle.position, particle.rotation, {1, std::cos(Radians(particle.flip))});
        // `birthplace` holds the object's space as it was at birth, so later moves of the object
        // leave the particle alone. In local space the present one applies.
        Painter brush = space == Space::World ? painter.InWorld().Transformed(particle.birthplace * place)
                                              : painter.Transformed(place);

        Vec2 natural = particle.sprite ? particle.sprite->Size() : Vec2(1, 1);
        // The width rules and the height follows the sprite's proportions: a 64 by 32 sprite at
        // width 16 gets half extents of 8 and 4.
        Vec2 half = natural * (width / natural.x / 2);
        if (particle.sprite) {
            brush.DrawSprite(particle.sprite, {-half, half}, tint);
        } else {
            brush.DrawBox({-half, half}, tint, {.radius = width});
        }
    }
}

}  // namespace pemmle
