/*
 * Animates words, coins and sparks by tweens, per-frame pulls and a ribbon mesh. In `FlyText`,
 * `SetWord` has to come before the fold, which moves only the letters it has made. In
 * `CoinsEffect`, `Fly` resets the pull and a timer releases it; from then on `Update` moves the
 * live particles. `LineDrawerMesh` turns a line into pairs of edge points, which `DrawMesh` joins
 * into triangles.
 */
#include "game/word/word_effects.h"

#include "engine/draw/canvas.h"
#include "engine/draw/line.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/widgets/layout_groups.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

constexpr float kBackingShare = 0.8f;
constexpr float kWordStay = 1;
constexpr float kFoldTime = 0.15f;

constexpr float kScatterTime = 0.5f;
constexpr float kFirstPull = 0.006f;
constexpr float kPullGain = 0.008f;
constexpr float kMostLift = 50;

}  // namespace

PEMMLE_COMPONENT(FlyText);
PEMMLE_COMPONENT(CoinsEffect);
PEMMLE_COMPONENT(LineDrawerMesh);

void FlyText::Describe(Fields& fields) {
    fields("circleEffect", circleEffect);
    fields("textcell", textcell);
    fields("content", content);
    fields("BackgroundImage", BackgroundImage);
    fields("BackgroundCanvasgroup", BackgroundCanvasgroup);
}

void FlyText::SetWord(const std::string& str, float weight) {
    content->Get<HorizontalGroup>()->SetEnabled(true);
    for (char letter : str) {
        textlist.emplace_back(Instantiate(textcell, content))->GetInChildren<Text>()->SetText({letter});
    }
    // Width and height both take the share: a weight of 200 over a backing 50 high gives 160 by
    // 40.
    BackgroundImage->SetSize(Vec2(weight, BackgroundImage->Size().y) * kBackingShare);
}

Routine FlyText::GoCenter(Action<> act, Action<> complete) {
    co_await Seconds(kWordStay);
    content->Get<HorizontalGroup>()->SetEnabled(false);
    Tween::Fade(BackgroundCanvasgroup, 0, kFoldTime);
    for (const Ref<SceneObject>& letter : textlist) {
        Tween::MoveLocalX(letter, 0, kFoldTime);
        // The fade starts as the letters meet, so both actions run at 1.15 s while the letters
        // stay partly visible until 1.3 s.
        Tween::Fade(letter, 0, kFoldTime).Delay(kFoldTime);
    }
    co_await Seconds(kFoldTime);
    act();
    complete();
}

void FlyText::EffectDoRotate() {
    Tween::Rotate(circleEffect, 180, 1);
}

void CoinsEffect::Fly(Ref<SceneObject> target) {
    particleSys = Object().Get<Particles>();
    if (!particleSys) return;
    targetTransform = std::move(target);
    canMove = false;
    speed = kFirstPull;
    lift = 0;
    // `Update` compares coin positions with a target in this object's local space, so the
    // particles must be simulated there too.
    particleSys->space = Particles::Space::Local;
    particleSys->Play();
    Timer::Schedule(this, kScatterTime, [this] { canMove = true; });
}

void CoinsEffect::Update() {
    if (!canMove || !targetTransform || !particleSys->IsPlaying()) return;
    const Vec2 target = Object().ToLocal(targetTransform->WorldPosition());
    // Adds 0, 1, 2 up to 49 over the first 50 moving frames, then nothing. Both this and the pull
    // count frames, not seconds.
    const Vec2 bend(0, lift < kMostLift ? lift++ : 0);
    for (Particles::Particle& coin : particleSys->Live()) coin.position = Lerp(coin.position + bend, target, speed);
    // The share grows 0.006, 0.014, 0.022 and so on; at the cap of 1 a coin lands on the target in
    // that frame.
    speed = std::min(speed + kPullGain, 1.0f);
}

void LineDrawerMesh::Describe(Fields& fields) {
    fields("par", par);
}

void LineDrawerMesh::Begin(const Line& line) {
    const Vec2 half = Direction(Object().WorldRotation()) * (line.width / 2);
    points.clear();
    for (Vec2 point : line.points) {
        for (Vec2 edge : {point - half, point + half}) {
            points.push_back(par->Object().ToLocal(line.worldSpace ? edge : line.Object().ToWorld(edge)));
        }
    }
    DrawMesh();
}

void LineDrawerMesh::DrawMesh() {
    std::vector<int> triangles;
    // Each step joins two neighbouring pairs by two triangles: three line points give six edge
    // points and four triangles. A line with fewer than two points gives an empty mesh.
    for (int at = 0; at + 3 < std::ssize(points); at += 2) {
        triangles.insert(triangles.end(), {at, at + 3, at + 1, at, at + 2, at + 3});
    }
    par->SetSourceMesh(points, triangles);
}

}  // namespace pemmle
