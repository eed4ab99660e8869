/*
 * Shows stored scores as text, pops up pictures of points, and keeps a separate score under a
 * preference key of its own. The text components read their value once, as they start, so a later
 * change does not reach them. Each pop-up runs as its own routine with its own object, so two can
 * overlap.
 */
#include "game/word/score_displays.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "game/word/score_data.h"

namespace pemmle {
namespace {

/// A score without a picture of its own is taken as an index.
int PictureIndex(int score) {
    // The order has to match that of `scoreImage`: 9 points are at position 6 and so take the
    // seventh picture.
    constexpr int kPictured[] = {1, 2, 3, 4, 5, 6, 9, 10, 12, 15};
    const int* found = std::ranges::find(kPictured, score);
    return found == std::end(kPictured) ? score : static_cast<int>(found - kPictured);
}

}  // namespace

PEMMLE_COMPONENT(Score);
PEMMLE_COMPONENT(ScoreComp);
PEMMLE_COMPONENT(ScoreUI);
PEMMLE_COMPONENT(ScoreController);

void Score::OnStart() {
    if (Ref<Text> text = Object().Get<Text>())
        text->SetText(std::to_string(DataManager::ScoreData().All_PlayerScore()));
}

void ScoreComp::Describe(Fields& fields) {
    fields("scoreText", scoreText);
}

void ScoreComp::OnStart() {
    constexpr Vec2 kPlace{400, 0};
    OldScore = DataManager::ScoreData().PlayerScore();
    scoreText->SetText(std::to_string(OldScore));
    Object().SetLocalPosition(kPlace);
}

void ScoreUI::Describe(Fields& fields) {
    fields("scoreImage", scoreImage);
    fields.Handler("ShowComboScore", this, &ScoreUI::ShowComboScore);
    fields.Handler("ShowExtraWordScore", this, &ScoreUI::ShowExtraWordScore);
}

Routine ScoreUI::PopUp(int score) {
    constexpr Vec2 kPlace{1, 1}, kSize{100, 100};
    constexpr float kGrowTime = 0.4f, kLifetime = 1;
    const int index = PictureIndex(score);
    // Checked before the object is made, so a score without a usable picture leaves nothing
    // behind. With ten pictures, 20 stays 20 and ends here.
    if (score <= 0 || index >= std::ssize(scoreImage)) co_return;

    Ref<SceneObject> picture = SceneObject::Create("Points", Object());
    picture->Add<Image>().sprite = scoreImage[index];
    picture->SetSize(kSize);
    picture->SetWorldPosition(kPlace);
    picture->SetScale(0);
    Tween::Scale(picture, 1, kGrowTime).Ease(Ease::InOutBack);
    co_await Seconds(kLifetime);
    Destroy(picture);
}

void ScoreController::CountLastScore() {
    const int levelsPassed = DataManager::LevelData().CurrentAbsUnlockLevel() - 1;
    // Only a score of 0 is filled up: with level 4 as the current one, 3 levels were passed and
    // give 15. Otherwise 0 is added, which still raises `onScoreChanged`.
    AddScore(GetScore() == 0 ? NormalScore * levelsPassed : 0);
}

void ScoreController::AddScore(int score) {
    UPlayerPrefs::SetInt(KEY, GetScore() + score);
    // Raised after the store, so that a listener calling `GetScore` reads the new total.
    onScoreChanged();
}

int ScoreController::GetScore() {
    return UPlayerPrefs::GetInt(KEY, 0);
}

}  // namespace pemmle
