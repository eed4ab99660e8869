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

    /// Holds the music, as for an advert. This is independent of the switch.
    void BgmPause();
    void BgmUnPause();
    bool IsPuase() const { return bgmPause; }

    void Shut() override;

private:
    AudioSource& AddSource(const char* name);
    AudioSource& IdleEffectSource();
    bool IsFirstInFrame(const AudioClip& clip);
    void FadeMusic(float from, float to, float seconds, float delay = 0);

    Ref<SceneObject> root;
    Ref<AudioSource> music;
    std::vector<Ref<AudioSource>> effects;
    bool bgmEnable = true;
    bool sfxEnable = true;
    bool bgmPause = false;
    std::int64_t startedFrame = 0;
    std::set<const AudioClip*> startedClips;
};

}  // namespace pemmle
