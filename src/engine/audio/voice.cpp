// The sound device, fed by one mixer. The device calls the mixer on a thread of its own, and the game's calls to the
// mixer wait for it to finish.
//
// Even a paused device wakes dozens of times a second to play silence, so once the mixer has been quiet for a while
// the device is closed, and it opens again for the next sound. That sound loses nothing: the mixer keeps every clip,
// and one that was started while the device rested is heard from its first frame as the device opens.
#include "engine/audio/voice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <thread>
#include <utility>

#include "engine/core/time.h"

namespace pemmle {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
/// Seconds of silence before the device rests. Opening it again is quick, but it is not free on every system, so a
/// player who taps now and then keeps it open.
constexpr double kQuietBeforeRest = 2;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Device {
    /// Zero while the device rests.
    SDL_AudioDeviceID id = 0;
    Mixer mixer;
};

/// Null while there is no sound device.
Device* device = nullptr;
bool inBackground = false;
/// When, in real time, to see whether the device may rest.
double lookAt = kNever;
/// So that a device that cannot be opened again says so once, and not at every sound.
bool toldCannotWake = false;

/// Closing a device waits for what it still had to play, a good part of a frame's time, and the game does not wait
/// with it: a thread of its own closes it, and the next opening waits for that thread first.
class Closer {
public:
    ~Closer() { Wait(); }

    void Close(SDL_AudioDeviceID id) {
        Wait();
        thread = std::thread([id] {
            SDL_CloseAudioDevice(id);
            // Some systems' sound keeps a thread that looks for new devices for as long as the sound is set up.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
    }

    void Wait() {
        if (thread.joinable()) thread.join();
    }

private:
    std::thread thread;
} closer;

void Fill(void* mixer, Uint8* stream, int length) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), length / sizeof(float)});
}

/// Keeps the device from mixing while it lives. While the device rests nothing else mixes.
class Locked {
public:
    Locked() : id(device->id) {
        if (id != 0) SDL_LockAudioDevice(id);
    }
    ~Locked() {
        if (id != 0) SDL_UnlockAudioDevice(id);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID id;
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

/// Sets up the sound and opens the device, playing. Zero when there is none.
SDL_AudioDeviceID OpenDevice(Mixer& mixer) {
    QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kStereo;
    wanted.samples = kBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = &mixer;
    // Without allowed changes SDL converts to whatever the card takes, so the mixer always hears its own format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(id, 0);
    return id;
}

/// Looks again by then at whether the device may rest.
void LookBy(double seconds) {
    if (device && device->id != 0) lookAt = std::min(lookAt, Time::Real() + seconds);
}

void Rest() {
    lookAt = kNever;
    if (device->id == 0) return;
    const SDL_AudioDeviceID id = std::exchange(device->id, 0);
    // Once paused, the device no longer calls the mixer, so the game may.
    SDL_PauseAudioDevice(id, 1);
    closer.Close(id);
}

/// Opens the device again if anything is to be heard.
void WakeForSound() {
    if (device->id != 0 || device->mixer.IsQuiet()) return;
    closer.Wait();
    device->id = OpenDevice(device->mixer);
    if (device->id == 0) {
        if (!std::exchange(toldCannotWake, true)) {
            Log::Warning("The sound device does not open again, so the game is silent: {}", SDL_GetError());
        }
        return;
    }
    toldCannotWake = false;
    LookBy(kQuietBeforeRest);
}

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
    {
        Locked locked;
        id = device->mixer.Start(std::move(decoder), loop, volume);
    }
    WakeForSound();
    LookBy(kQuietBeforeRest);
}

Voice::~Voice() {
    if (!device || !id) return;
    Locked locked;
    device->mixer.Remove(*id);
    LookBy(kQuietBeforeRest);
}

void Voice::SetVolume(float value) {
    if (!device || !id) return;
    Locked locked;
    device->mixer.SetVolume(*id, value);
}

void Voice::SetPaused(bool value) {
    if (!device || !id) return;
    {
        Locked locked;
        device->mixer.SetHeld(*id, value);
    }
    if (!value) WakeForSound();
    LookBy(kQuietBeforeRest);
}

void Audio::Open() {
    if (device) return;
    auto opened = std::make_unique<Device>();
    opened->mixer.SetSuspended(inBackground);
    opened->id = OpenDevice(opened->mixer);
    if (opened->id == 0) {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        return;
    }
    device = opened.release();
    LookBy(kQuietBeforeRest);
}

void Audio::Close() {
    if (!device) return;
    Rest();
    closer.Wait();
    delete std::exchange(device, nullptr);
    toldCannotWake = false;
}

void Audio::SetSuspended(bool suspended) {
    inBackground = suspended;
    if (!device) return;
    {
        Locked locked;
        device->mixer.SetSuspended(suspended);
    }
    // Nothing is heard in the background, and frames stand still there, so the device rests at once.
    if (suspended) {
        Rest();
    } else {
        WakeForSound();
    }
}

double Audio::StillFor() {
    return std::max(lookAt - Time::Real(), 0.0);
}

void Audio::Update() {
    if (!device || Time::Real() < lookAt) return;
    lookAt = kNever;
    double quietFor = 0;
    bool looping = false;
    {
        Locked locked;
        quietFor = static_cast<double>(device->mixer.QuietFrames()) / Mixer::kRate;
        looping = device->mixer.IsLooping();
    }
    if (quietFor >= kQuietBeforeRest) {
        Rest();
    } else if (!looping) {
        // An effect ends by itself; music only at a call, which looks again then.
        LookBy(kQuietBeforeRest - quietFor);
    }
}

}  // namespace pemmle
