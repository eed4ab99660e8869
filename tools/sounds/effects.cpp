/*
 * Holds the table of effects and turns an entry into a finished clip. Render lays down the spoken
 * words, if there are any, plays each phrase's notes over them, adds the room and trims the tail,
 * and only then sets the loudness that the entry's Presence asks for. The level of a phrase
 * therefore balances it against the rest of its own effect and does not make the effect as a whole
 * louder. The table counts notes in beats, and Render turns them into seconds with each phrase's
 * own beat.
 */
#include "effects.h"

#include <algorithm>

#include "speech.h"

namespace pemmle::sounds {
namespace {

// The numbers are the target loudness, the strength of the reverb and its decay in seconds. The
// decay also sets how much the clip grows before it is trimmed: 1.5 times 0.5 s, or 0.75 s, here.
constexpr Presence kFaint = {-21, 0.12, 0.5};  // Comes in bursts, or on top of another sound.
constexpr Presence kTap = {-18, 0.10, 0.4};
constexpr Presence kLayer = {-19, 0.25, 1.0};  // Goes with another effect.
constexpr Presence kCue = {-16, 0.22, 0.9};
constexpr Presence kFanfare = {-14, 0.30, 1.4};
// As loud as kFanfare, but with less reverb and a shorter decay to blur the word.
constexpr Presence kPraise = {-14, 0.18, 0.9};     // A word said over a run that goes with it.
// 9 dB under kPraise, which is about an eighth of its energy.
constexpr Presence kUnderWord = {-23, 0.25, 1.0};  // Far enough under a word for the word to be understood.

}  // namespace

// The table is built on the first call and shared by all later ones. A phrase's start is in
// seconds from the start of the effect and does not follow the other phrases, so a change of beat
// or notes in one may call for a new start in another. In missioncompleted_popup the marimba takes
// 1 + 1 + 2 + 2 = 6 beats of 0.09 s, and the bell enters at 0.54 s. In level_win the kalimba, harp
// and bass all reach their last notes on beat 9, which is 0.99 s.
const std::vector<Effect>& Effects() {
    // clang-format off
    static const std::vector<Effect> effects = {
        // Buttons, windows and the map.
        {"btn_normal", kTap, {{kBubble, "G5"}, {kWoodBlock, "G4", 0.07, 0.4}}},
        {"panel_show", kFaint, {{kBubble, "C5 G5", 0.06}, {kBreeze, "G4 D5 A5", 0.04, 0.3}}},
        {"panel_close", kFaint, {{kBubble, "E5 G4", 0.06}, {kBreeze, "G5 C5 G4", 0.04, 0.3}}},
        {"entergame", kCue, {{kHarp, "C4 G4 C5 E5 G5", 0.055}, {kBell, "C6", 0.1, 0.6, 0.28}}},
        {"lock_shake", kTap, {{kWoodBlock, "A4 G4 A4 G4", 0.065}, {kMarimba, "A3", 0.1, 0.4}}},
        {"subworld_open", kFanfare, {{kWoodBlock, "G4 C5"}, {kKalimba, "G4 C5 E5 G5+C6", 0.1, 1, 0.16}}},
        {"bigwrold_open", kFanfare, {{kHarp, "F3 C4 F4 A4 C5 F5 G4 B4 D5 G5", 0.07, 0.7},
                                     {kBell, "C5+E5+G5+C6", 0.1, 0.6, 0.76}, {kBass, "C3", 1, 0.7, 0.76}}},

        // Spelling: each letter is one step higher on the pentatonic scale.
        {"click_letter_1", kTap, {{kMarimba, "C5"}}},
        {"click_letter_2", kTap, {{kMarimba, "D5"}}},
        {"click_letter_3", kTap, {{kMarimba, "E5"}}},
        {"click_letter_4", kTap, {{kMarimba, "G5"}}},
        {"click_letter_5", kTap, {{kMarimba, "A5"}}},
        {"click_letter_6", kTap, {{kMarimba, "C6"}}},
        {"click_letter_7", kTap, {{kMarimba, "D6"}}},
        {"match", kCue, {{kKalimba, "C5 E5 G5 C6", 0.055}, {kMarimba, "C4", 0.1, 0.5}}},
        {"repeat", kTap, {{kMarimba, "E5 E5", 0.12}}},
        {"wrong", kTap, {{kMarimba, "E4 C4", 0.11}, {kWoodBlock, "E4 C4", 0.11, 0.4}}},
        {"shuffle", kTap, {{kWoodBlock, "C5 G5 D5 A5 E5 C6", 0.045}, {kBreeze, "C5 G5 D6 G5", 0.06, 0.22}}},
        {"intobook", kCue, {{kBreeze, "G5 D6", 0.05, 0.3}, {kBubble, "E5 A5", 0.07, 1, 0.06}, {kMusicBox, "C6", 0.1, 0.6, 0.2}}},
        {"getcoin", kFaint, {{kMarimba, "G6 C7", 0.055}}},
        {"coinword", kFaint, {{kKalimba, "E6 G6", 0.045}}},

        // Praise: each run is longer and ends higher, and a voice says the word over a chord that climbs with it.
        {"combo_good", kUnderWord, {{kMusicBox, "E5 G5", 0.07, 1, 0.1}}},
        {"combo_great", kUnderWord, {{kMusicBox, "E5 G5 C6", 0.07, 1, 0.1}}},
        {"combo_excellent", kUnderWord, {{kMusicBox, "E5 G5 C6 E6", 0.065, 1, 0.1}}},
        {"combo_amazing", kUnderWord, {{kMusicBox, "E5 G5 C6 E6 G6", 0.06, 1, 0.1}, {kHarp, "C4+G4", 0.1, 0.5}}},
        {"combo_unbelivable", kUnderWord, {{kMusicBox, "E5 G5 A5 C6 E6 G6 A6", 0.055, 1, 0.1}, {kHarp, "A3+E4+C5", 0.1, 0.5}}},
        {"combo_outstanding", kUnderWord, {{kMusicBox, "C5 E5 G5 C6 D6 E6 G6 A6 C7", 0.05, 1, 0.1},
                                      {kHarp, "C3+G3+E4", 0.1, 0.5}, {kBell, "G5+C6+E6", 0.1, 0.5, 0.55}}},
        // "Good" said plainly comes out short and flat; drawn out, it carries as an announcer's does.
        {"combo_good_voice", kPraise, {{kVibes, "C4+G4+E5:6", 0.1, 0.03}}, {"Goood!", 0.05, 0.9}},
        {"combo_great_voice", kPraise, {{kVibes, "E4+C5+G5:6", 0.1, 0.03}}, {"Great!", 0.05, 0.9}},
        {"combo_excellent_voice", kPraise, {{kVibes, "G4+E5+C6:8", 0.1, 0.03}}, {"Excellent!", 0.05, 0.95}},
        {"combo_amazing_voice", kPraise, {{kVibes, "C5+G5+E6:9", 0.1, 0.03}}, {"Amazing!", 0.05, 0.95}},
        {"combo_unbelivable_voice", kPraise, {{kVibes, "E5+A5+C6+E6:10", 0.1, 0.03}}, {"Unbelievable!", 0.05}},
        {"combo_outstanding_voice", kPraise, {{kVibes, "G5+C6+E6+G6:12", 0.1, 0.03}, {kBell, "C7", 0.1, 0.05, 0.9}},
                                     {"Outstanding!", 0.05}},

        // Hints and bees.
        {"usehint", kCue, {{kBell, "G5 D6 G6", 0.06}, {kBreeze, "G5 D6", 0.08, 0.12}}},
        {"specific_hint", kTap, {{kVibes, "D5 A5:2", 0.09}}},
        {"specific_hint_click", kLayer, {{kBubble, "D5"}, {kMusicBox, "D6", 0.1, 0.5, 0.05}}},
        {"mult_hint", kCue, {{kBreeze, "C4 G4 C5 G5 C6", 0.06, 0.5}, {kMusicBox, "G5 C6 A5 E6 D6 G6", 0.06, 0.8, 0.14}}},
        {"beeAppear", kLayer, {{kVoice, "G3 A3 G3 A3 C4 D4 C4 D4 E4 G4:2", 0.06}, {kMusicBox, "G5", 0.1, 0.4, 0.56}}},
        {"beeCoin", kFaint, {{kBubble, "A5"}, {kMarimba, "E6", 0.1, 0.7, 0.05}}},
        {"beeHint", kLayer, {{kBubble, "E5"}, {kKalimba, "A5 C6", 0.06, 0.7, 0.04}}},

        // Winning.
        {"level_win", kFanfare, {{kKalimba, "G4 C5 E5 G5:2 E5 A5:2 B5 C6:4", 0.11},
                                 {kHarp, "C4+E4:6 F4+A4:2 G4+D5 C4+G4+E5", 0.11, 0.45}, {kBass, "C3:6 F2:2 G2 C3:8", 0.11, 0.5}}},
        {"complete_effect", kFaint, {{kMusicBox, "C6 E6 G6 D6 G6 A6 E6 C7", 0.06}, {kBreeze, "C6 G6 C7", 0.1, 0.15}}},
        {"complete_change", kLayer, {{kBreeze, "C4 G4 D5 A5", 0.07, 0.8}, {kHarp, "G4 C5 D5 G5", 0.07, 0.6, 0.05}}},

        // Events.
        {"daily_gift_show", kFanfare, {{kHarp, "F4 A4 C5 F5 A5", 0.05, 0.7}, {kBell, "G5+C6 E6", 0.12, 0.8, 0.3}}},
        {"daily_star_unlock", kCue, {{kBell, "A5 C6 E6", 0.075}, {kMarimba, "A4", 0.1, 0.6}}},
        {"starfall1", kCue, {{kBell, "C5+G5"}, {kBubble, "C5"}}},
        {"starfall2", kCue, {{kBell, "E5+C6"}, {kBubble, "E5"}}},
        {"starfall3", kFanfare, {{kBell, "G5+E6 G6", 0.1}, {kBubble, "G5"}}},
        {"starhomefall1", kLayer, {{kKalimba, "G5 C6", 0.04}}},
        {"starhomefall2", kLayer, {{kKalimba, "C6 E6", 0.04}}},
        {"starhomefall3", kLayer, {{kKalimba, "E6 G6", 0.04}}},
        {"missioncompleted_popup", kFanfare, {{kMarimba, "G4 G4 C5+E5:2 D5+G5:2", 0.09}, {kBell, "E5+G5+C6", 0.1, 0.6, 0.54}}},
        {"weekend_flystar", kLayer, {{kBreeze, "G5 D6", 0.05, 0.25}, {kMusicBox, "D6 G6", 0.06, 1, 0.04}}},

        // The tile game, which is all wood and bubbles.
        {"Tile_Click", kTap, {{kBubble, "E5"}, {kWoodBlock, "E5", 0.07, 0.4}}},
        {"Tile_Brick_Click", kTap, {{kWoodBlock, "G5"}, {kBubble, "C5", 0.07, 0.7}}},
        {"Tile_Brick_eliminate", kCue, {{kBubble, "E5 G5 C6", 0.05}, {kKalimba, "E6", 0.1, 0.5, 0.15}}},
        {"Tile_Level_Begin", kCue, {{kMarimba, "C4 E4 G4 C5 - G4 C5+E5", 0.075}, {kBreeze, "C5 G5 C6", 0.09, 0.2}}},
        {"Tile_Level_Succeed", kFanfare, {{kMarimba, "C5 E5 G5 A5+F5:2 G5 B5+D5:2 C6+E5", 0.1},
                                          {kBell, "G5+E6", 0.1, 0.5, 0.8}, {kBass, "C3:3 F2:3 G2:2 C3:7", 0.1, 0.5}}},
        {"Tile_Level_Failed", kCue, {{kVibes, "E5 D5 C5 A4:3", 0.2}, {kHarp, "F3+C4:3 A3+E4", 0.2, 0.5}}},
        {"Tile_Reply_Popups", kLayer, {{kVibes, "A4 G4 D5:3", 0.12}}},
        {"Tile_GiftBox_open", kFanfare, {{kBubble, "C4 G4"}, {kMusicBox, "C5 G5 E5 C6 G5 E6 G6", 0.06, 0.8, 0.14}}},
        {"Tile_LifeUp", kCue, {{kMarimba, "C4 C4", 0.13}, {kVibes, "E5 G5 C6:3", 0.08, 0.7, 0.26}}},
        {"Tile_Plane_Advance", kLayer, {{kBreeze, "C4 E4 G4 C5 E5", 0.07}, {kMarimba, "G4 A4 C5 E5", 0.09, 0.6}}},
        {"Tile_Plane_GetBack", kLayer, {{kBreeze, "E5 C5 G4 E4 C4", 0.07}, {kMarimba, "E5 C5 A4 G4", 0.09, 0.6}}},
        {"Tile_Prop_Backout", kTap, {{kBubble, "C6 G5 D5", 0.055}}},
        {"Tile_Prop_Gain", kCue, {{kMarimba, "G4 C5 E5"}, {kBell, "G5+C6", 0.1, 0.6, 0.21}}},
        {"Tile_Prop_Shuffle", kLayer, {{kWoodBlock, "G4 D5 A4 E5 C5 G5 D5 A5 E5 C6", 0.048}, {kBreeze, "G4 D5 A5 D6 G5", 0.09, 0.22}}},
        {"Tile_Prop_magnet", kCue, {{kVoice, "C4 E4 G4 C5 E5", 0.05, 0.6}, {kKalimba, "G5+C6", 0.1, 0.7, 0.27}}},
    };
    // clang-format on
    return effects;
}

// The first half gathers words and notes at whatever strength they come; the second turns that sum
// into a clip of known loudness and peak. The sum may pass full scale on the way, since frames are
// floats and the gain rescales all of it.
Clip Render(const Effect& effect) {
    Clip clip;
    if (!effect.speech.words.empty()) {
        const Clip words = Speak(effect.speech.words, effect.speech.rate);
        const size_t first = Frames(effect.speech.start);
        // Leaves silence before the words: a start of 0.05 s is 2205 frames.
        clip.resize(first + words.size());
        // The copy overwrites instead of mixing, so the words must go in before any note does.
        std::copy(words.begin(), words.end(), clip.begin() + static_cast<ptrdiff_t>(first));
    }
    for (const Phrase& phrase : effect.phrases) {
        // The pan is 0 at pitch 76 and 0.2 at 88, and it stops at 0.3 from 94 up and at -0.3 from
        // 58 down.
        for (const Note& note : ReadNotes(phrase.notes)) {
            // High notes sit a little to the right, as on a keyboard.
            const double pan = std::clamp((note.pitch - 76) / 60.0, -0.3, 0.3);
            // With a beat of 0.1 s and a phrase start of 0.16 s, a note on beat 2 begins at 0.36
            // s.
            Play(clip, phrase.instrument,
                 {note.pitch, phrase.start + note.start * phrase.beat, note.length * phrase.beat}, {phrase.level, pan});
        }
    }
    // Comes before the measuring and limiting, because echoes added later would change the
    // loudness and could pass the ceiling.
    AddReverb(clip, effect.presence.reverb, effect.presence.reverbSeconds);
    TrimTail(clip);
    // The gain is the distance from the measured loudness to the target: a clip at -30 with a
    // target of -18 is raised by 12 dB.
    Amplify(clip, effect.presence.loudness - MomentaryLoudness(clip));
    // The gain above looks only at loudness and may have lifted peaks past the ceiling. Where the
    // limiter cuts, the effect can end up a little under its target.
    Limit(clip, kCeiling);
    // Fading only lowers samples, so it can follow the limiter without breaking the ceiling.
    FadeEnds(clip, kEndFade);
    return clip;
}

}  // namespace pemmle::sounds
