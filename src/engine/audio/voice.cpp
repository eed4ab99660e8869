#include "engine/audio/voice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace pemmle {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using WeakClip = std::weak_ptr<const AudioClip>;

struct Device {
    /// Who started a sound on each channel last.
    std::vector<const Voice*> channels;
    /// Effects are decoded once, and kept while their clips are.
    std::map<WeakClip, Chunk, std::owner_less<>> decoded;
    const Voice* musicVoice = nullptr;
    Music music{nullptr, &Mix_FreeMusic};
};

/// Null while there is no sound device.
Device* device = nullptr;
bool inBackground = false;

SDL_RWops* Stream(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

Mix_Chunk* Decoded(const Asset<AudioClip>& clip) {
    std::erase_if(device->decoded, [](const auto& entry) { return entry.first.expired(); });
    auto [entry, isNew] = device->decoded.try_emplace(clip, nullptr, &Mix_FreeChunk);
    if (isNew) entry->second.reset(Mix_LoadWAV_RW(Stream(*clip), SDL_TRUE));
    return entry->second.get();
}

int FreeChannel() {
    const int count = static_cast<int>(device->channels.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    device->channels.push_back(nullptr);
    Mix_AllocateChannels(count + 1);
    return count;
}

/// Silences standard error while it lives. Where there is no sound card, the system's libraries fill the terminal.
/// What cannot be put back afterwards is not silenced.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        if (terminal < 0) return;
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

void WarnUnplayable(const AudioClip& clip) {
    Log::Warning("Cannot play {}: {}", clip.name, Mix_GetError());
}

}  // namespace

Voice::Voice(Asset<AudioClip> clip, bool loop, float volume) : clip(std::move(clip)), volume(volume) {
    if (!device) return;
    loop ? StartAsMusic() : StartAsEffect();
}

Voice::~Voice() {
    if (!device) return;
    if (device->musicVoice == this) {
        device->music.reset();
        device->musicVoice = nullptr;
    } else if (int channel = Channel(); channel >= 0) {
        Mix_HaltChannel(channel);
        device->channels[channel] = nullptr;
    }
}

void Voice::StartAsMusic() {
    device->musicVoice = this;
    device->music.reset(Mix_LoadMUS_RW(Stream(*clip), SDL_TRUE));
    if (!device->music || Mix_PlayMusic(device->music.get(), kForever) < 0) WarnUnplayable(*clip);
    Apply();
}

void Voice::StartAsEffect() {
    Mix_Chunk* chunk = Decoded(clip);
    const int channel = FreeChannel();
    device->channels[channel] = this;
    if (!chunk || Mix_PlayChannel(channel, chunk, 0) < 0) WarnUnplayable(*clip);
    Apply();
}

int Voice::Channel() const {
    auto found = std::ranges::find(device->channels, this);
    return found == device->channels.end() ? -1 : static_cast<int>(found - device->channels.begin());
}

void Voice::SetVolume(float value) {
    volume = value;
    Apply();
}

void Voice::SetPaused(bool value) {
    paused = value;
    Apply();
}

void Voice::Apply() const {
    if (!device) return;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    const bool held = paused || inBackground;
    if (device->musicVoice == this) {
        Mix_VolumeMusic(level);
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (int channel = Channel(); channel >= 0) {
        Mix_Volume(channel, level);
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Audio::Open() {
    if (device) return;
    if (QuietTerminal quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
            device = new Device{.channels = std::vector<const Voice*>(MIX_CHANNELS)};
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
}

void Audio::Close() {
    if (!device) return;
    delete std::exchange(device, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetSuspended(bool suspended) {
    inBackground = suspended;
    if (!device) return;
    if (device->musicVoice) device->musicVoice->Apply();
    for (const Voice* voice : device->channels) {
        if (voice) voice->Apply();
    }
}

}  // namespace pemmle
