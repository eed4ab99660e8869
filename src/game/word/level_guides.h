// When the board and the pan start and end tutorials.
#pragma once

namespace pemmle {

class Component;

namespace LevelGuides {

/// The very first level is being played, and has never been won.
bool IsTeachingToSwipe();

/// A tutorial that teaches to swipe has yet to see its word found: on the first level until it is won, and in the
/// daily challenge until its first word is found. It steps aside while the player holds a letter, and is not over.
bool IsTeachingASwipe();

/// The level on screen has yet to show its letters, as which its tutorials begin.
bool LettersToCome();

/// The pan's letters have appeared. Starts the first tutorial that is due; one that comes late waits on `host`.
void OnLettersShown(Component& host);
void OnCoinWord(Component& host);
/// The specific hint's tutorial has revealed its letter for nothing. It leaves the player one such hint, given with the
/// mark that it was seen in the frame of that letter, so that a close before it brings the tutorial back and gives
/// once.
void OnFreeTryTaken();

// The tutorials that teach swiping step aside while the player tries, and come back after a miss.
void OnLetterHeld();
void OnRelease();
void OnSingleLetter();
void RepeatFirstWord();
void OnWordFound();

}  // namespace LevelGuides
}  // namespace pemmle
