// The module that plays the music and the effects. Features reach it through commands/command_channel.h.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "framework/engine/module.h"

namespace pemmle {

class SoundManager : public IModule {
public:
    SoundManager();

    /// Loops the clip in place of the last one. While music is off, it waits for the switch.
    void PlayBGM(Asset<AudioClip> clip);
    /// Plays the clip once, over whatever else is playing.
    void PlaySFX(Asset<AudioClip> clip);

    bool BgmEnable() const { return bgmEnable; }
    void SetBgmEnable(bool enable);
    bool SfxEnable() const { return sfxEnable; }
    /// Effects that are playing go on to their end.
    void SetSfxEnable(bool enable) { sfxEnable = enable; }

    /// From 0 to 1. The music follows at once, the effects from the next one.
    float BgmVolume() const { return bgmVolume; }
    void SetBgmVolume(float volume);
    float SfxVolume() const { return sfxVolume; }
    void SetSfxVolume(float volume) { sfxVolume = Clamp01(volume); }

    /// Holds the music, as for an advert. This is independent of the switch.
    void BgmPause();
    void BgmUnPause();
    bool IsPaused() const { return bgmPause; }

    void Shut() override;

private:
    AudioSource& AddSource(const char* name);
    AudioSource& IdleEffectSource();
    bool IsFirstInFrame(const AudioClip& clip);
    void FadeMusic(float from, float to, float seconds, float delay = 0);

    Ref<SceneObject> root;
    Ref<AudioSource> music;
    std::vector<Ref<AudioSource>> effects;
    float bgmVolume = 1;
    float sfxVolume = 1;
    bool bgmEnable = true;
    bool sfxEnable = true;
    bool bgmPause = false;
    std::int64_t startedFrame = 0;
    std::set<const AudioClip*> startedClips;
};

/// Plays one clip on its own object, which goes when the clip is over.
class AudioSourceData : public Component {
public:
    void Play(Asset<AudioClip> clip);
};

}  // namespace pemmle
