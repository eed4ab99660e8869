// The three ways in which coins fly to the balance: in a row, alone, and in a burst.
#include "data/assets/res_mgr.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/runtime/loom.h"
#include "game/flow/currency_balance.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/single_coin_fly.h"
#include "ui/widgets/destroy_after_time.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// Both the rows and the burst play this one.
constexpr char kCoinSound[] = "getcoin.wav";

/// How each coin of a row swings aside, and how long the next one waits.
struct Stagger {
    float offsetx;
    float wait;
};
// `FlyUtil::Fly` takes one entry per coin, in order. The eight waits add up to 0.55 seconds, and
// the eighth coin sets off 0.45 seconds after the first.
constexpr Stagger kRow[CoinRow::kMostCoins] = {{0, 0.05f},   {20, 0.06f}, {-16, 0.07f}, {24, 0.04f},
                                               {-18, 0.08f}, {22, 0.07f}, {-18, 0.08f}, {22, 0.10f}};
constexpr float kRowFlyTime = 0.7f;
// Handed to `DestroyAfterTime`. It is 0.05 seconds shorter than the flight, so a row coin's time
// is up just before its tween would end.
constexpr float kRowCoinLife = 0.65f;
constexpr float kRowTail = 0.6f;
// Added to the flight time, so that a lone coin's time runs out only after its tween has arrived.
constexpr float kSingleCoinGrace = 0.01f;

constexpr int kBurstCoins = 12;
constexpr int kBurstSounds = 6;
constexpr float kBurstSoundDelay = 1;
constexpr float kBurstSoundGap = 0.05f;

constexpr float kStarFadeTime = 0.1f;

/// Without a display or `toPos`, the corner in which displays stand.
Vec2 TargetPosition(Ref<SceneObject> toPos = nullptr) {
    auto display = Scenes::FindOfType<CurrencyBalance>();
    // The display's `coinPos` wins over `toPos`, which serves only when there is no display or it
    // has no `coinPos`. The display's own position comes after both.
    if (display && display->coinPos) return display->coinPos->WorldPosition();
    if (toPos) return toPos->WorldPosition();
    return display ? display->Object().WorldPosition() : Screen::ScreenToWorld(Screen::Size());
}

SceneObject& SpawnCoin(std::string_view address, Vec2 at, bool isLocal = false) {
    SceneObject& coin = *ResMgr::Instantiate(address, UIManager::Layer(UIType::TopBar));
    isLocal ? coin.SetLocalPosition(at) : coin.SetWorldPosition(at);
    return coin;
}

// Sets the coin's life and swing and plays its sound, but does not move it: the caller starts the
// tween.
SceneObject& LaunchFlatCoin(Vec2 from, bool isLocal, float life, float offsetx) {
    SceneObject& coin = SpawnCoin("singlecoinFly.prefab", from, isLocal);
    coin.Get<DestroyAfterTime>()->time = life;
    coin.Get<DestroyAfterTime>()->offsetx = offsetx;
    PlaySFX(kCoinSound);
    return coin;
}

/// A coin of a burst: it jumps out, then dives to its target.
class CoinFly : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields("minOffset", minOffset);
        fields("maxOffset", maxOffset);
    }

    void Fly(Vec2 target) { StartRoutine(ScatterAndDive(target)); }

private:
    static constexpr float kLongestDelay = 0.1f;
    static constexpr float kShortestScatter = 0.25f, kLongestScatter = 0.35f;
    static constexpr float kShrinkTime = 0.5f, kDiveTime = 0.8f;
    static constexpr float kFirstScale = 0.25f, kScatteredScale = 1.25f, kLastScale = 0.75f;

    // A random local offset whose y is not negative, so coins scatter sideways and up but not
    // down.
    static Vec2 Above(int reach) { return {Random::Range(-reach, reach), Random::Range(0, reach)}; }

    Routine ScatterAndDive(Vec2 target) {
        // Scale 0 hides the coin during its random delay, which keeps the coins of a burst from
        // moving in step.
        content->SetScale(0);
        co_await Seconds(Random::Range(0.0f, kLongestDelay));
        content->SetScale(kFirstScale);
        content->SetRotation(Random::Range(0.0f, 360.0f));
        content->SetLocalPosition(Above(minOffset));

        const float scatterTime = Random::Range(kShortestScatter, kLongestScatter);
        Tween::Scale(content, kScatteredScale, scatterTime);
        co_await Tween::MoveLocal(content, Above(maxOffset), scatterTime).Ease(Ease::OutCubic);
        // Not awaited, so it runs alongside the dive and reaches the last size 0.3 seconds before
        // the coin lands.
        Tween::Scale(content, kLastScale, kShrinkTime).Ease(Ease::InCirc);
        co_await Tween::Move(content, target, kDiveTime).Ease(Ease::InCubic);
        Destroy(Object());
    }

    Ref<SceneObject> content;
    int minOffset = 10;
    int maxOffset = 250;
};

Routine Burst(Vec2 from) {
    const Vec2 target = TargetPosition();
    for (int i = 0; i < kBurstCoins; ++i) SpawnCoin("coinFly.prefab", from).Get<CoinFly>()->Fly(target);
    co_await Seconds(kBurstSoundDelay);
    for (int i = 0; i < kBurstSounds; ++i) {
        PlaySFX(kCoinSound);
        co_await Seconds(kBurstSoundGap);
    }
}

Routine FadeAway(Ref<SceneObject> star, float delay) {
    co_await Tween::Fade(star, 0, kStarFadeTime).Delay(delay);
    Destroy(star);
}

}  // namespace

PEMMLE_COMPONENT(CoinFly);
PEMMLE_COMPONENT(RubyFly);

Routine FlyUtil::Fly(CoinRow row) {
    if (row.delay > 0) co_await Seconds(row.delay);
    const Vec2 target = TargetPosition(row.toPos);
    // The smaller number keeps the index inside `kRow`. A count of 0 or less launches nothing, yet
    // the callback still runs after the tail.
    for (int i = 0; i < std::min(row.count, CoinRow::kMostCoins); ++i) {
        Tween::Move(LaunchFlatCoin(row.from, row.fromLocalPos, kRowCoinLife, kRow[i].offsetx), target, kRowFlyTime);
        co_await Seconds(kRow[i].wait);
    }
    // After eight coins this ends 0.55 + 0.6 = 1.15 seconds after the first launch, which is when
    // the eighth coin's tween would end: 0.45 + 0.7.
    co_await Seconds(kRowTail);
    row.callback();
}

Routine SingleCoinFly::FlyGolds(Vec2 from, bool isLocal) {
    return FlyUtil::Fly({.from = from, .fromLocalPos = isLocal});
}

// Ends as soon as the coin is launched, without waiting for the flight, unlike `FlyUtil::Fly`.
Routine SingleCoinFly::FlySingleGolds(Vec2 from, float seconds, bool isLocal) {
    SceneObject& coin = LaunchFlatCoin(from, isLocal, seconds + kSingleCoinGrace, 0);
    Tween::Move(coin, TargetPosition(), seconds).Ease(Ease::InOutCubic);
    co_return;
}

void RubyFlyCommand::Execute() {
    const auto* data = DataAs<RubyFlyData>();
    if (!data || !data->inTransform) return;
    const Vec2 from = data->inTransform->WorldPosition();
    Loom::Current()->StartRoutine(data->rubyType == RubyType::stack ? Burst(from) : SingleCoinFly::FlyGolds(from));
}

void RubyFly::DelayDestroy(float time) {
    StartRoutine(FadeAway(Object(), time));
}

}  // namespace pemmle
