#include "ui/guides/tutorials.h"

#include "game/word/level_guides.h"
#include "ui/guides/guide_queue.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::Tutorials {

bool Showing() {
    return UIManager::IsShowingTutorial() || UserGuide::IsShowingBoard() || GuideQueue::Showing();
}

Wait Over() {
    // As a wait for another routine does, it is asked in each frame that runs and sets no time.
    return {.isOver = [] { return !Showing(); }, .onRoutine = true};
}

bool InTheWay() {
    return Showing() || LevelGuides::LettersToCome();
}

Wait OutOfTheWay() {
    return {.isOver = [] { return !InTheWay(); }, .onRoutine = true};
}

}  // namespace pemmle::Tutorials
