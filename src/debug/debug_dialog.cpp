// The testers' window, opened from the settings panel: what the game knows of the player, and ways to change it.
#include <nlohmann/json.hpp>

#include "data/config/ab_testing.h"
#include "data/config/const.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "data/storage/record.h"
#include "engine/draw/text.h"
#include "engine/widgets/input_field.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/game_setting.h"
#include "game/flow/map_data.h"
#include "game/word/skill_data.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"
#include "online/platform_util.h"
#include "online/protocol/reply_handlers.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// OnSwitchBtnClick stores one of these two as the player's RandId to move the player to the other
// group.
constexpr int kGroupARandId = 25;
constexpr int kGroupBRandId = 75;

template <class T>
std::string Indented(const T& value) {
    // The value goes to JSON text and back, because it is the parsed document that can be written
    // out again with an indent of two spaces.
    return ParseJson(ToJson(value)).dump(2);
}

// The texts are built at the moment of the call, so the open window shows a snapshot and does not
// follow later changes. The contest group is taken from the register data when there is some, and
// otherwise from AcRandId.
std::vector<std::pair<const char*, std::string>> InformationRows() {
    const ABTestingData& groups = DataManager::ABTestingData();
    return {
        {"用户id：", DataManager::DeviceData().DeviceId()},
        {"广告id：", PlatformUtil::GetAdId()},
        {"用户分组", EnumName(ABGroupData::UserGroup())},
        {"竞赛分组：", groups.ZellRegisterData ? groups.ZellRegisterData->acRandId : std::to_string(groups.AcRandId())},
        {"当前分层：", DataManager::BusinessData().PlayerTag()},
        {"广告数据：", Indented(DataManager::AdsData())},
        {"礼包数据：", Indented(DataManager::GiftData)},
        {"充值内容：", Indented(DataManager::ShopData().PurchasedItems())},
        {"Normal窗口个数：", std::to_string(UIManager::GetNormalUICount())},
        // The game never asks for a difficulty configuration, so none is in use.
        {"DDL配置：", Record::GetString(PrefKeys::DDL_OnlineConfig) + "-null"},
    };
}

// Text that is not an int gives an empty optional, and each handler decides what that means: the
// two balance buttons do nothing, the hints count it as 0 and the level button as -1.
std::optional<int> NumberIn(const Ref<InputField>& field) {
    return ParseNumber<int>(field->GetText());
}

void Restart() {
    CommandBinder::DispatchBinding(GameEvent::AppRestart);
}

// Describe ties the layout's fields and buttons to this class, and OnOpen fills the rows. The
// button handlers then read a field and change the shared data directly; the balances close the
// window afterwards, while levels, group and hints restart the game.
class DebugDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("TextCurrency", TextCurrency);
        // The layout spells this name and its button's handler with "Sliver". The strings must
        // match the layout letter for letter, so a change on one side alone breaks the link.
        fields("TextSliver", TextSilver);
        fields("TextUnlockLevel", TextUnlockLevel);
        fields("hint1", hint1);
        fields("hint2", hint2);
        fields("hint3", hint3);
        fields("rowTemplate", rowTemplate);
        fields("ShowAnswerText", ShowAnswerText);
        fields.Handler("OnAddCurrencyBtnClick", this, &DebugDialog::OnAddCurrencyBtnClick);
        fields.Handler("OnAddSliverBtnClick", this, &DebugDialog::OnAddSilverBtnClick);
        fields.Handler("OnUnlockLevelBtnClick", this, &DebugDialog::OnUnlockLevelBtnClick);
        fields.Handler("OnSwitchBtnClick", this, &DebugDialog::OnSwitchBtnClick);
        fields.Handler("AddHint", this, &DebugDialog::AddHint);
        fields.Handler("ShowAnswer", this, &DebugDialog::ShowAnswer);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        for (const auto& [label, value] : InformationRows()) {
            // Rows are copies placed beside the template under the same parent. Each copy is
            // switched on by itself once its texts are set, and the template's own state is left
            // as it was.
            SceneObject& row = Clone(*rowTemplate, rowTemplate->Parent());
            row.Find("TextKey")->Get<Text>()->SetText(label);
            row.Find("TextValue")->Get<Text>()->SetText(value);
            row.SetActive(true);
        }
        // The flag lives outside the window and may have been switched on earlier, so the label is
        // set on opening too.
        ShowAnswerState();
    }

    void OnAddCurrencyBtnClick() {
        auto coins = NumberIn(TextCurrency);
        // The click is asked about after the number has parsed, so unreadable input returns
        // without calling ResponseClick.
        if (!coins || !ResponseClick()) return;
        DataManager::CurrencyData().CreditBalance(*coins, RubyAniType::None, 0);
        Close();
    }

    void OnAddSilverBtnClick() {
        auto balance = NumberIn(TextSilver);
        if (!balance) return;
        DataManager::SilverCoinData().SetBalance(*balance);
        Close();
    }

    /// The number counts the levels before the one to unlock.
    void OnUnlockLevelBtnClick() {
        // Unreadable text becomes -1, which fails the loop's condition at once, so nothing is
        // changed and the game does not restart.
        int before = NumberIn(TextUnlockLevel).value_or(-1);
        for (int index = 0; before >= 0 && index < DataManager::MapData().SubWorldCount(); ++index) {
            // One index runs through the sub-worlds of all worlds. If a world had 5 of them, index
            // 7 would give world 1 and sub-world 2, both counted from 0.
            auto [world, subWorld] = std::div(index, Const::NUM_SUBWORLD);
            int count = LevelData::LevelsInSubWorld(world, subWorld);
            // What is left of the number is now a position inside this sub-world. With sub-worlds
            // of 10 and 12 levels, 15 passes the first, leaving 5, and unlocks level 5 of the
            // second, counted from 0.
            if (before < count) {
                LevelData& levels = DataManager::LevelData();
                // The three parts name one place together, so all are set before the restart.
                levels.UnlockedWorld = world;
                levels.UnlockedSubWorld = subWorld;
                levels.UnlockedLevel = before;
                return Restart();
            }
            // A number beyond the last level runs out of sub-worlds here, and the method ends
            // without a change.
            before -= count;
        }
    }

    void OnSwitchBtnClick() {
        ABTestingData& groups = DataManager::ABTestingData();
        // A player in any group other than A is given A's number, so pressing twice leads from A
        // to B and back as long as GType follows RandId.
        groups.RandId = groups.GType() == GroupType::GroupA ? kGroupBRandId : kGroupARandId;
        Restart();
    }

    void AddHint() {
        SkillData& skills = DataManager::SkillData();
        // Blank, zero and negative entries are skipped one by one, so a single kind can be added
        // alone. The restart follows even when all three were skipped.
        if (int count = NumberIn(hint1).value_or(0); count > 0) skills.AddNormalHintCount(count);
        if (int count = NumberIn(hint2).value_or(0); count > 0) skills.AddSpecificHintCount(count);
        if (int count = NumberIn(hint3).value_or(0); count > 0) skills.AddMultiHintCount(count);
        Restart();
    }

    void ShowAnswer() {
        // The flag is flipped before the label is drawn, so the label shows the new state.
        GameSetting::ShowText = !GameSetting::ShowText;
        ShowAnswerState();
    }

    void ShowAnswerState() { ShowAnswerText->SetText(GameSetting::ShowText ? "显示答案:True" : "显示答案:False"); }

    Ref<InputField> TextCurrency, TextSilver, TextUnlockLevel, hint1, hint2, hint3;
    // Describe fills these references from the layout and the methods use them without asking
    // whether they are set, so the layout has to supply them.
    Ref<SceneObject> rowTemplate;
    Ref<Text> ShowAnswerText;
};
PEMMLE_COMPONENT(DebugDialog);

}  // namespace
}  // namespace pemmle
