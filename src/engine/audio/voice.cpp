// The sound device, fed by one mixer. The device calls the mixer on a thread of its own, and the game's calls to the
// mixer wait for it to finish.
#include "engine/audio/voice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace pemmle {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

struct Device {
    SDL_AudioDeviceID id = 0;
    Mixer mixer;
};

/// Null while there is no sound device.
Device* device = nullptr;
bool inBackground = false;

void Fill(void* mixer, Uint8* stream, int length) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), length / sizeof(float)});
}

/// Keeps the device from mixing while it lives.
class Locked {
public:
    Locked() { SDL_LockAudioDevice(device->id); }
    ~Locked() { SDL_UnlockAudioDevice(device->id); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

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

}  // namespace

Voice::Voice(const AudioClip& clip, bool loop, float volume) {
    if (!device) return;
    std::unique_ptr<Decoder> decoder;
    try {
        decoder = Decoder::Open(clip);
    } catch (const AssetError& error) {
        Log::Warning("Cannot play {}: {}", clip.name, error.what());
        return;
    }
    Locked locked;
    id = device->mixer.Start(std::move(decoder), loop, volume);
}

Voice::~Voice() {
    if (!device || !id) return;
    Locked locked;
    device->mixer.Remove(*id);
}

void Voice::SetVolume(float value) {
    if (!device || !id) return;
    Locked locked;
    device->mixer.SetVolume(*id, value);
}

void Voice::SetPaused(bool value) {
    if (!device || !id) return;
    Locked locked;
    device->mixer.SetHeld(*id, value);
}

void Audio::Open() {
    if (device) return;
    if (QuietTerminal quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto opened = std::make_unique<Device>();
        opened->mixer.SetSuspended(inBackground);
        SDL_AudioSpec wanted{};
        wanted.freq = Mixer::kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = kStereo;
        wanted.samples = kBufferFrames;
        wanted.callback = Fill;
        wanted.userdata = &opened->mixer;
        // Without allowed changes SDL converts to whatever the card takes, so the mixer always hears its own format.
        opened->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (opened->id != 0) {
            device = opened.release();
            SDL_PauseAudioDevice(device->id, 0);
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
}

void Audio::Close() {
    if (!device) return;
    SDL_CloseAudioDevice(device->id);
    delete std::exchange(device, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetSuspended(bool suspended) {
    inBackground = suspended;
    if (!device) return;
    Locked locked;
    device->mixer.SetSuspended(suspended);
}

}  // namespace pemmle
