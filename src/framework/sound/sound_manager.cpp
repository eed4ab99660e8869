/*
 * Plays one looping music source and a growing pool of effect sources, all created under a root
 * object that is kept across scenes. The volume and enable settings are applied when a source
 * starts and, for music, also while it plays. Tweens owned by the music source move its volume, so
 * they are killed before a method sets a new level. Shut empties the root, after which PlayBGM,
 * PlaySFX and BgmUnPause return early.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "framework/commands/command_channel.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

constexpr float kTrackFadeTime = 0.3f;
constexpr float kSwitchFadeTime = 0.25f;

}  // namespace

SoundManager::SoundManager() : root(SceneObject::Create("POOL:AUDIO")) {
    Scenes::KeepAcrossScenes(*root);
    Control::SoundRequested().Add({root.Get(), [](const std::string& name) { pemmle::PlaySFX(name); }});
}

void SoundManager::PlayBGM(Asset<AudioClip> clip) {
    if (!root) return;
    // Read before the source is created, so that the very first track starts without fades.
    bool changesTrack = bool(music);
    if (!music) {
        music = AddSource("bgm");
        music->loop = true;
    }
    Tween::KillOwnedBy(music.Get());
    music->Stop();
    music->SetVolume(bgmVolume);
    music->clip = std::move(clip);
    // The clip is already stored, so SetBgmEnable can start it later.
    if (!bgmEnable) return;

    music->Play();
    if (changesTrack) {
        FadeMusic(bgmVolume, 0, kTrackFadeTime);
        FadeMusic(0, bgmVolume, kTrackFadeTime, kTrackFadeTime);
    }
}

void SoundManager::PlaySFX(Asset<AudioClip> clip) {
    // IsFirstInFrame comes last because it records the clip: a call turned down by an earlier test
    // must not use up the clip's one start in this frame.
    if (!root || !sfxEnable || !clip || !IsFirstInFrame(*clip)) return;
    AudioSource& source = IdleEffectSource();
    source.clip = std::move(clip);
    source.SetVolume(sfxVolume);
    source.Play();
}

// The same sound twice at once is only louder, as when a button clicks and so does its handler.
bool SoundManager::IsFirstInFrame(const AudioClip& clip) {
    // The exchange stores the current frame and yields the earlier one, so the first request of a
    // new frame empties the set.
    if (std::exchange(startedFrame, Time::Frame()) != Time::Frame()) startedClips.clear();
    return startedClips.insert(&clip).second;
}

void SoundManager::SetBgmEnable(bool enable) {
    bgmEnable = enable;
    if (!music) return;
    if (!enable) {
        music->Pause();
        return;
    }
    if (music->IsPaused()) {
        music->Resume();
    } else if (!music->IsPlaying()) {
        music->Play();
    }
    Tween::KillOwnedBy(music.Get());
    FadeMusic(music->Volume(), bgmVolume, kSwitchFadeTime);
}

void SoundManager::SetBgmVolume(float volume) {
    bgmVolume = Clamp01(volume);
    if (!music) return;
    Tween::KillOwnedBy(music.Get());
    music->SetVolume(bgmVolume);
}

void SoundManager::BgmPause() {
    bgmPause = true;
    if (music) music->Pause();
}

void SoundManager::BgmUnPause() {
    bgmPause = false;
    if (!root) return;
    if (!music) {
        music = AddSource("bgm");
        music->loop = true;
    }
    music->Resume();
}

void SoundManager::Shut() {
    music = nullptr;
    effects.clear();
    Destroy(std::exchange(root, nullptr));
}

AudioSource& SoundManager::AddSource(const char* name) {
    return SceneObject::Create(name, root).Add<AudioSource>();
}

// Reuses a source that has finished and adds one only when all are playing, so the pool grows to
// the largest number of effects heard at once.
AudioSource& SoundManager::IdleEffectSource() {
    auto idle = std::ranges::find_if(effects, [](const auto& source) { return !source->IsPlaying(); });
    return idle != effects.end() ? **idle : *effects.emplace_back(AddSource("audio"));
}

void SoundManager::FadeMusic(float from, float to, float seconds, float delay) {
    Tween::Value(from, to, seconds, {music.Get(), &AudioSource::SetVolume}).Delay(delay);
}

void AudioSourceData::Play(Asset<AudioClip> clip) {
    AudioSource& source = Object().GetOrAdd<AudioSource>();
    source.clip = clip;
    source.Play();
    Timer::Schedule(this, clip ? clip->length : 0, [this] { Destroy(Object()); });
}

}  // namespace pemmle
