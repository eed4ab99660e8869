/*
 * Plays each song from a short score into a clip that can loop. Band goes through the song once
 * for each lead instrument: it lays down the whole tune, then walks the chords bar by bar, adding
 * the accompanist's figure and either held notes or a groove. barStart counts the beats that have
 * passed, and Sound uses it to turn a note's beats into seconds. After the last bar it also gives
 * the length of the loop, and whatever rings on past that is folded over the start.
 */
#include "music.h"

#include <cmath>
#include <map>
#include <random>
#include <sstream>

namespace pemmle::sounds {
namespace {

/// The bass note, then four that lie just under the tunes.
const std::map<std::string, std::string_view> kVoicings = {
    {"C", "C3 G3 C4 E4 G4"},    {"Cmaj7", "C3 G3 B3 E4 G4"}, {"C/E", "E2 G3 C4 E4 G4"},   {"Dm7", "D3 A3 C4 F4 A4"},
    {"Em7", "E2 G3 B3 D4 G4"},  {"F", "F2 A3 C4 F4 A4"},     {"Fmaj7", "F2 A3 C4 E4 A4"}, {"G", "G2 G3 B3 D4 G4"},
    {"Gsus", "G2 G3 C4 D4 G4"}, {"G/B", "B2 G3 B3 D4 G4"},   {"Am", "A2 A3 C4 E4 A4"},    {"Am7", "A2 G3 C4 E4 G4"},
};

// Level first, then the place between left and right: the lead stays near the middle, with the
// figure to its left and the shaker to its right.
constexpr Touch kLeadTouch = {0.8, 0.12};
constexpr Touch kFigureTouch = {0.3, -0.35};
constexpr Touch kBassTouch = {0.42, 0};
constexpr Touch kShakerTouch = {0.035, 0.5};
constexpr double kPadLevel = 0.1;
constexpr int kShakerPitch = 108;
constexpr double kReverb = 0.38;
constexpr double kReverbSeconds = 2.4;

/// Plays a song, slightly uneven in time and touch as hands are.
class Band {
public:
    // The song is kept by reference and must outlive the Band.
    explicit Band(const Song& song) : song(song), beatSeconds(60 / song.beatsPerMinute) {}

    // Meant for one call per Band, as barStart and clip are not reset.
    Clip Perform() {
        for (const Instrument* lead : song.leads) {
            // The tune is timed from the start of this pass, so it must be sounded before the
            // chords move barStart on.
            for (const Note& note : ReadNotes(song.tune, song.beatsPerBar)) Sound(*lead, note, kLeadTouch);
            std::istringstream chords{std::string(song.chords)};
            // Each chord lasts one bar, so the chords set the length of a pass and the tune needs
            // as many bars. The song "home" has 16 chords of 4 beats and two leads: 128 beats at
            // 84 a minute last 91.4 s.
            for (std::string name; chords >> name; barStart += song.beatsPerBar) {
                // A chord name that is not in the table makes at throw.
                const auto chord = ReadNotes(kVoicings.at(name));
                PlayFigure(chord);
                song.isLively ? PlayGroove(chord) : PlayHeld(chord);
            }
        }
        AddReverb(clip, kReverb, kReverbSeconds);
        // Folding after the reverb lets the echoes wrap round too. The length comes from the beats
        // and not from the clip, so the repeat arrives in time.
        FoldIntoLoop(clip, Frames(barStart * beatSeconds));
        return clip;
    }

private:
    void PlayFigure(const std::vector<Note>& chord) {
        constexpr double kStrumStep = 0.03;
        // Each mark lasts half a beat: 8 marks fill a bar of 4 beats, and 6 fill one of 3.
        for (size_t step = 0; step < song.figure.size(); ++step) {
            const char mark = song.figure[step];
            const double beat = static_cast<double>(step) / 2;
            Touch touch = kFigureTouch;
            if (step % 2 == 1) touch.level *= 0.78;
            if (mark == 'x') {
                touch.level *= 0.6;
                for (const size_t tone : {1, 2, 3}) {
                    // The strum step is in beats, so at 100 beats a minute the tones follow each
                    // other by 18 ms.
                    Sound(*song.accompanist, {chord[tone].pitch, beat + kStrumStep * (tone - 1.0), 1}, touch);
                }
            } else if (mark != '.') {
                // A digit from 0 to 4 picks one of the five notes of the voicing, 0 being the
                // bass. Any other mark gives an index out of range, and at throws.
                Sound(*song.accompanist, {chord.at(static_cast<size_t>(mark - '0')).pitch, beat, 1}, touch);
            }
        }
    }

    void PlayHeld(const std::vector<Note>& chord) {
        const double bar = song.beatsPerBar;
        Sound(kBass, {chord[0].pitch, 0, bar - 0.2}, kBassTouch);
        for (const size_t tone : {1, 2, 3}) {
            // Tones 1, 2 and 3 are spread to -0.6, 0 and 0.6.
            Sound(kPad, {chord[tone].pitch, 0, bar - 0.4}, {kPadLevel, 0.6 * (tone - 2.0)});
        }
    }

    void PlayGroove(const std::vector<Note>& chord) {
        for (int beat = 0; beat < song.beatsPerBar; ++beat) {
            if (beat % 2 == 0)
                Sound(kBass, {chord[0].pitch, static_cast<double>(beat), beat == 0 ? 1.4 : 0.8}, kBassTouch);
            Sound(kShaker, {kShakerPitch, beat + 0.5, 0.03}, kShakerTouch);
        }
    }

    /// The note is timed in beats from the start of the current bar.
    void Sound(const Instrument& instrument, const Note& note, Touch touch) {
        constexpr double kLatest = 0.012;
        touch.level *= 0.85 + 0.15 * Chance();
        // Notes come up to 12 ms late but never early, so none can start before the clip does.
        const double start = (barStart + note.start) * beatSeconds + kLatest * Chance();
        Play(clip, instrument, {note.pitch, start, note.length * beatSeconds * 0.95}, touch);
    }

    double Chance() { return static_cast<double>(random()) / std::mt19937::max(); }

    const Song& song;
    double beatSeconds;
    double barStart = 0;
    // The default seed makes a song come out the same on every run. All notes draw from one
    // sequence, so adding a note changes the timing and touch of those played after it.
    std::mt19937 random;
    Clip clip;
};

}  // namespace

// A note without a number lasts one beat, and each bar of a tune must add up to the beats per bar:
// "E5 G5 C6:1.5 G5:.5" makes 1 + 1 + 1.5 + 0.5 = 4.
const std::vector<Song>& Songs() {
    // clang-format off
    static const std::vector<Song> songs = {
        // A welcoming song over a falling bass.
        {"home", 84, 4, {&kKalimba, &kFlute}, &kHarp, "1234.32.", false,
         "C G/B Am7 Em7  F C/E Dm7 G  C G/B Am7 Em7  F Gsus C C",
         "E5 G5 C6:1.5 G5:.5 | B5 A5:.5 G5:.5 D5:2 | C5 E5 A5:1.5 E5:.5 | G5:3 - | "
         "A5 G5:.5 F5:.5 C5 F5 | G5:1.5 E5:.5 C5:2 | D5 F5 A5 F5:.5 E5:.5 | D5:3 - | "
         "E5 G5 C6:1.5 G5:.5 | B5 C6:.5 D6:.5 G5:2 | A5 C6 E5:1.5 A5:.5 | G5:3 - | "
         "A5 G5:.5 F5:.5 C5 A5 | G5:1.5 E5:.5 D5:2 | C5:3 - | -:4 |"},
        // A music-box waltz.
        {"daily", 100, 3, {&kMusicBox, &kVibes}, &kPiano, "1.x.x.", false,
         "F G Em7 Am  Dm7 G C C  F G Em7 Am  Dm7 G C C/E",
         "A5:2 C6 | B5:1.5 A5:.5 G5 | G5:2 B5 | A5:1.5 G5:.5 E5 | F5 A5 F5 | D5 G5 F5 | E5:3 | - E5 G5 | "
         "A5:2 C6 | D6:1.5 C6:.5 B5 | B5 G5 E5 | C6:2 A5 | F5 A5 C6 | B5 G5 D5 | C5:3 | -:2 G5 |"},
        // Slow piano with room to think.
        {"play1", 66, 4, {&kPiano, &kVibes}, &kPiano, "1.2.3.2.", false,
         "Cmaj7 Fmaj7 Cmaj7 Fmaj7  Am7 Em7 Fmaj7 Gsus  Am7 Fmaj7 C G  Dm7 Fmaj7 Gsus G",
         "- G5 E5 D5 | E5:2 C5:2 | - G5 E5 D5 | A5:3 - | - C6 A5 G5 | G5:2 E5:2 | - A4 C5 E5 | D5:3 - | "
         "- E5 G5 A5 | C6:2 A5:2 | G5:1.5 E5:.5 C5 E5 | D5:3 - | - F5 E5 D5 | C5:2 A4 C5 | D5:4 | -:4 |"},
        // A wistful air in the relative minor.
        {"play2", 72, 4, {&kFlute, &kHarp}, &kKalimba, "13.24.3.", false,
         "Am Fmaj7 C G  Am Fmaj7 Em7 Am  Fmaj7 G C Am7  Dm7 Em7 Am Am7",
         "A4 C5:.5 D5:.5 E5:2 | E5 D5:.5 C5:.5 A4:2 | G4 C5 E5 G5 | D5:3 - | "
         "A4 C5:.5 D5:.5 E5:2 | A5 G5:.5 E5:.5 C5:2 | D5 E5:.5 D5:.5 B4 G4 | A4:3 - | "
         "- C5 E5 A5 | G5:2 D5:2 | E5 G5:.5 E5:.5 C5 D5 | E5:3 - | "
         "F5 E5:.5 D5:.5 A4 C5 | B4:2 G4 B4 | A4:3 - | -:4 |"},
        // A boat song that rocks in six.
        {"play3", 78, 3, {&kBell, &kPiano}, &kHarp, "123432", false,
         "C Em7 F C  Am7 Em7 Dm7 Gsus  F G Em7 Am7  Dm7 Gsus C Cmaj7",
         "G5:1.5 E5:1.5 | D5 E5:.5 B4:1.5 | C5:1.5 F5 A5:.5 | G5:3 | A5:1.5 E5:1.5 | G5 E5:.5 D5:1.5 | F5 E5:.5 D5 C5:.5 | D5:3 | "
         "A5:1.5 C6:1.5 | B5 A5:.5 G5:1.5 | G5:1.5 B5:1.5 | A5 G5:.5 E5:1.5 | F5:1.5 A5:1.5 | G5:1.5 D5:1.5 | C5:3 | -:3 |"},
        // Late-evening vibes, a little behind the beat.
        {"play4", 76, 4, {&kVibes, &kKalimba}, &kPiano, "x..3..x.", false,
         "Fmaj7 Em7 Dm7 Cmaj7  Fmaj7 Em7 Dm7 Gsus  Am7 Em7 Fmaj7 C/E  Dm7 G Cmaj7 C",
         "-:.5 A4:.5 C5:.5 E5:2.5 | -:.5 G4:.5 B4:.5 D5:2.5 | C5:1.5 A4:.5 C5 D5 | E5:3 - | "
         "-:.5 C5:.5 E5:.5 A5:2.5 | -:.5 B4:.5 D5:.5 G5:2.5 | F5:1.5 E5:.5 D5 C5 | D5:3 - | "
         "E5:1.5 G5:1.5 A5 | G5:1.5 E5:1.5 D5 | C5:1.5 E5:1.5 A5 | G5:3 - | "
         "-:.5 A4:.5 C5:.5 F5:1.5 E5 | D5:1.5 B4:1.5 D5 | E5:3 - | -:4 |"},
        // A stroll on the marimba.
        {"Tile_Main_Bgm", 96, 4, {&kMarimba, &kKalimba}, &kHarp, "..x..3x.", true,
         "C Am7 Dm7 G  C Am7 F G  F G Em7 Am7  Dm7 G C C",
         "E5:.5 G5 E5:.5 C5 D5 | E5:.5 A5 G5:.5 E5:2 | F5:.5 A5 F5:.5 D5 C5 | D5:1.5 G4:1.5 - | "
         "E5:.5 G5 E5:.5 C5 D5 | E5:.5 A5 G5:.5 C6:2 | A5:.5 G5:.5 F5 C5 F5 | G5:2 -:2 | "
         "A5:1.5 F5:.5 C5 A5 | G5:1.5 D5:.5 B4 G5 | G5:.5 E5 D5:.5 B4 D5 | E5:2 - C5:.5 E5:.5 | "
         "F5:.5 A5 F5:.5 D5 F5 | G5:.5 D5 B4:.5 D5 E5:.5 D5:.5 | C5:2 G4 C5 | -:4 |"},
        // Setting off, for the tile game's map.
        {"Tile_Popups_bgm", 104, 4, {&kFlute, &kMusicBox}, &kMarimba, "1.32.342", true,
         "C F C G  C F Gsus C  Am Em7 F C  Dm7 F Gsus G",
         "G4 C5 E5:1.5 D5:.5 | C5 F5 A5:2 | G5 E5:.5 D5:.5 C5 E5 | D5:3 - | "
         "G4 C5 E5:1.5 G5:.5 | A5 C6 A5:2 | G5 D5:.5 E5:.5 G5 D5 | C5:3 - | "
         "E5:1.5 A5:.5 A5:2 | G5:1.5 E5:.5 B4:2 | C5 F5 A5 F5 | G5:3 - | "
         "F5:1.5 E5:.5 D5:2 | A4 C5 F5 A5 | G5:3 - | -:4 |"},
    };
    // clang-format on
    return songs;
}

Clip Render(const Song& song) {
    Clip clip = Band(song).Perform();
    // Unlike an effect, a song is neither trimmed nor faded, since either would leave a dip where
    // the loop joins.
    Amplify(clip, kMusicLoudness - IntegratedLoudness(clip));
    Limit(clip, kCeiling);
    return clip;
}

}  // namespace pemmle::sounds
