// The tutorial board that points out a sale on the hint.
#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "framework/events/global_events.h"
#include "game/word/base_game.h"
#include "game/word/normal_hint.h"
#include "game/word/skill_data.h"
#include "game/word/skill_manager.h"
#include "ui/guides/novice_guide.h"

namespace pemmle {
namespace {

class HalfHint : public NoviceGuide {
public:
    void Describe(Fields& fields) override {
        fields("fakehint", fakehint);
        fields("coinNum", coinNum);
        fields("TimeText", TimeText);
    }

    void InitGuide(BaseGame& game) override {
        coinNum->SetText(std::to_string(DataManager::SkillData().NormalHintCost()));
        Follow(fakehint, game.skillManager->normalHint->Object());
        EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, false);
    }

    void CloseBaseBoard() override {
        EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, true);
        NoviceGuide::CloseBaseBoard();
    }

protected:
    void OnEnable() override { StartRoutine(CountDown()); }

private:
    /// Shows the sale's time left, as the hint button's tag does, and wakes again only when the second it shows has
    /// gone.
    Routine CountDown() {
        while (true) {
            const LocalTime end = DataManager::SkillData().GetSaleEndTime(PropType::normalHint);
            TimeText->SetText(SaleCountdown(end));
            co_await SaleCountdownTick(end);
        }
    }

    Ref<SceneObject> fakehint;
    Ref<Text> coinNum, TimeText;
};

}  // namespace

PEMMLE_COMPONENT(HalfHint);

}  // namespace pemmle
