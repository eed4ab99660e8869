/*
 * Writes a clip's sampled values to scene objects and can later undo them. Show finds or creates
 * the part for a track's path and writes through its channels; Release goes back over the same
 * channels. A channel holds a rest value and the last value written, so tracks and clips that name
 * the same path share one rest.
 */
#include "engine/motion/pose.h"

#include "engine/draw/image.h"
#include "engine/motion/opacity.h"

namespace pemmle {
namespace {

template <class T>
T& Needed(const SceneObject& object, const AnimationTrack& track) {
    if (T* found = object.First<T>()) return *found;
    throw AssetError(fmt::format("{}: {} has no {}", track.source, object.Path(), TypeName(typeid(T))));
}

}  // namespace

void Pose::Show(const AnimationClip& clip, float time) {
    for (const AnimationTrack& track : clip.tracks) {
        // The guard sits inside the loop, so a throwing track does not stop the ones after it.
        // Parts are kept by path, so a broken part also silences other tracks with that path, in
        // later clips too.
        Guarded([&] {
            Part& part = PartFor(track);
            if (!part.object || part.broken) return;
            part.broken = true;  // stays so if the track throws
            Show(part, track, time);
            part.broken = false;
        });
    }
}

void Pose::Release(const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.tracks) {
        if (auto found = parts.find(track.path); found != parts.end()) Release(found->second, &track);
    }
}

void Pose::ReleaseAll() {
    for (auto& [path, part] : parts) Release(part, nullptr);
}

const SceneObject* Pose::ObjectOf(const AnimationTrack& track) const {
    auto found = parts.find(track.path);
    return found == parts.end() ? nullptr : found->second.object.Get();
}

Pose::Part& Pose::PartFor(const AnimationTrack& track) {
    // The entry is stored before the lookup can throw. A missing object is therefore searched for
    // once; later calls get the entry with its null object, and Show skips it.
    auto [entry, isNew] = parts.try_emplace(track.path);
    Part& part = entry->second;
    if (isNew) {
        part.object = track.path == "." ? Ref(root) : root.Find(track.path);
        if (!part.object && !track.optional) {
            throw AssetError(fmt::format("{}: there is no \"{}\" in {}", track.source, track.path, root.Path()));
        }
    }
    return part;
}

void Pose::Show(Part& part, const AnimationTrack& track, float time) {
    SceneObject& object = *part.object;
    Placement& place = object.Place();
    if (!track.position.Empty()) {
        // With rest (10, 0) and a key of (0, 5) this writes (10, 5). On the next frame that equals
        // the written value, so rest stays (10, 0) and offsets do not pile up.
        Vec2 rest = part.position.Rest(place.anchoredPosition);
        part.position.Write(place.anchoredPosition, rest + track.position.At(time));
    }
    if (!track.scale.Empty()) {
        Vec2 rest = part.scale.Rest(place.scale);
        // An object that waits unseen at scale 0 can still be brought in.
        part.scale.Write(place.scale, (rest == Vec2{} ? Vec2(1, 1) : rest) * track.scale.At(time));
    }
    if (!track.rotation.Empty()) {
        part.rotation.Write(place.rotation, part.rotation.Rest(place.rotation) + track.rotation.At(time));
    }
    // Colour, fill and sprite replace the property; position and rotation add to rest, scale and
    // alpha multiply it.
    if (!track.color.Empty()) part.color.Write(Needed<Graphic>(object, track).color, track.color.At(time));
    if (!track.fill.Empty()) part.fill.Write(Needed<FilledGraphic>(object, track).fillAmount, track.fill.At(time));
    if (!track.sprite.Empty()) part.sprite.Write(Needed<Image>(object, track).sprite, track.sprite.At(time));
    if (!track.alpha.Empty()) {
        if (!part.fading) part.fading = FadingPartOf(object);
        float& alpha = *AlphaOf(*part.fading);
        float rest = part.alpha.Rest(alpha);
        part.alpha.Write(alpha, (rest == 0 ? 1 : rest) * Clamp01(track.alpha.At(time)));
    }
    if (!track.active.Empty()) {
        bool active = object.ActiveSelf();
        part.active.Write(active, track.active.At(time));
        object.SetActive(active);
    }
}

void Pose::Release(Part& part, const AnimationTrack* track) {
    if (!part.object) return;
    SceneObject& object = *part.object;
    // A null track selects every property. A channel that was never written ignores its release,
    // and one whose property has changed since its last write leaves the newer value alone.
    auto has = [track](auto keys) { return !track || !(track->*keys).Empty(); };
    if (has(&AnimationTrack::position)) part.position.Release(object.Place().anchoredPosition);
    if (has(&AnimationTrack::scale)) part.scale.Release(object.Place().scale);
    if (has(&AnimationTrack::rotation)) part.rotation.Release(object.Place().rotation);
    if (has(&AnimationTrack::alpha) && part.fading) part.alpha.Release(*AlphaOf(*part.fading));
    if (auto* graphic = object.First<Graphic>(); graphic && has(&AnimationTrack::color)) {
        part.color.Release(graphic->color);
    }
    if (auto* filled = object.First<FilledGraphic>(); filled && has(&AnimationTrack::fill)) {
        part.fill.Release(filled->fillAmount);
    }
    if (auto* image = object.First<Image>(); image && has(&AnimationTrack::sprite)) part.sprite.Release(image->sprite);
    if (has(&AnimationTrack::active)) {
        bool active = object.ActiveSelf();
        part.active.Release(active);
        object.SetActive(active);
    }
}

}  // namespace pemmle
