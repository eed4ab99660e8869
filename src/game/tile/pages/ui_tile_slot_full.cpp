// The choices that a player has when a tile level is lost, or when they want to leave one.
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/config_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "framework/commands/command_channel.h"
#include "framework/events/event_key.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/props/tile_prop_manager.h"
#include "ui/pages/page_manager.h"

namespace pemmle {
namespace {

/// The numbers of a loss's texts.
struct LossTexts {
    int describe;
    int giveUp;
    int goOn;
};
constexpr LossTexts kRollBackTexts{95013, 95015, 95016};
constexpr LossTexts kPlayOnTexts{95048, 95049, 95050};
constexpr LossTexts kMahjongTexts{95080, 95049, 95081};

/// How the reports number what the player chose.
enum Choice { kGaveUp = 0, kTriedAgain = 1, kPlayedOn = 2, kWentToMap = 3 };
// Sent as isReplay when a mahjong level is restarted, where the other modes send 0 or 1.
constexpr int kMahjongReplay = 2;

TileGameManager& Manager() {
    return TileGameManager::Instance();
}

bool IsMahjong() {
    return Manager().PlayMode() == TilePlayMode::kMahjong;
}

// Needs the level's page to be the current full page, since the result of the cast is dereferenced
// at once.
UITileGame& PlayPage() {
    return *PageManager::Instance().GetCurrentFullPage().As<UITileGame>();
}

// Takes the heart from the stock and drops its pledge in one go. Where no heart is to be lost, the
// pledge alone is dropped, as OnClickExitBtn does for a repeat play.
void SpendPledgedHeart() {
    TilePropManager::Instance().UseProp(ConfigData::TILE_HEART_ID, 1);
    HeartManager::SetPledged(false);
}

}  // namespace

/// A level on the strip that shows how far the player has come.
class ProgressNode final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("levelText", levelText);
        fields("link", link);
        fields("fills", fills);
        fields("openedEffect", openedEffect);
    }

    void Show(int index, int playedLevel, bool isLeftmost) {
        // The strip is centred on the played level, so near either end of the list it asks for
        // levels that do not exist, and their nodes hide.
        Object().SetActive(index >= 1 && index <= Manager().EndLevelIndex());
        levelText->SetText(fmt::format("Lv.{}", index));
        // The link leads to the level before, so level 1 has none, nor does the node at the
        // strip's left end, which has no neighbour to join.
        link->SetActive(index > 1 && !isLeftmost);
        for (const auto& fill : fills) fill->SetActive(index <= playedLevel);
        openedEffect->SetActive(index == playedLevel);
    }

private:
    Ref<Text> levelText;
    /// To the level before.
    Ref<SceneObject> link;
    std::vector<Ref<SceneObject>> fills;
    Ref<SceneObject> openedEffect;
};

// One page serves a loss, a flip level whose time has run out and the wish to leave a running
// level. The mode in its param picks the buttons and the texts. The handlers then restart the
// level, let it continue, or end it by way of the fail page or the map.
class UITileSlotFull final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("titleText", titleText);
        fields("hideText", hideText);
        fields("describe", describe);
        fields("lostProgressText", lostProgressText);
        fields("restartText", restartText);
        fields("restartCost", restartCost);
        fields("countText", countText);
        fields("heartObj", heartObj);
        fields("goldObj", goldObj);
        fields("buttonGroup", buttonGroup);
        fields("nodes", nodes);
        fields.Handler("OnClickClose", this, &UITileSlotFull::OnClickClose);
        fields.Handler("OnClickRestart", this, &UITileSlotFull::OnClickRestart);
        fields.Handler("OnClickLostProgress", this, &UITileSlotFull::OnClickLostProgress);
        fields.Handler("OnClickReturnMapBtn", this, &UITileSlotFull::OnClickReturnMapBtn);
        fields.Handler("OnClickTryAgainBtn", this, &UITileSlotFull::OnClickTryAgainBtn);
        fields.Handler("OnClickExitBtn", this, &UITileSlotFull::OnClickExitBtn);
        fields.Handler("OnClickContinueBtn", this, &UITileSlotFull::OnClickContinueBtn);
    }

private:
    // ---- Opening

    void OnBeginOpen(bool isBack) override {
        const auto& param = Param<UITileSlotFullParam>();
        replayCount = param.replayCount;
        level = Manager().PlayingLevelIndex();

        for (int i = 0; i < buttonGroup->ChildCount(); ++i) {
            // The mode's number is the index of its child, so the enum and the prefab's children
            // have to keep the same order.
            buttonGroup->Child(i).SetActive(i == static_cast<int>(param.mode));
        }
        // With five nodes and level 7 the strip shows 7 - 2 = 5 up to 9. At level 1 it starts from
        // -1, and ssize keeps the sum signed so that the node sees the negative number and hides.
        for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->Show(level - std::ssize(nodes) / 2 + i, level, i == 0);
        hideText->SetActive(param.mode == SlotFullPageMode::Failed && Manager().NeedRollBack());

        // Leaving is no loss, so this returns before the lose report.
        if (param.mode == SlotFullPageMode::GoBack) return InitGoBack();
        // Coming back to this page shows the same loss again, which must not be reported twice.
        if (!isBack) {
            BQAnalyReport::PutTileLevelLosePopup({.isReplay = replayCount > 0,
                                                  .playTime = static_cast<int>(param.playTime),
                                                  .level = level,
                                                  .clickNum = TileGameArchive::GetClickNum(),
                                                  .leftTile = param.leftTile});
        }
        param.mode == SlotFullPageMode::Failed ? InitPlayModeNormal() : InitPlayModeFlip();
    }

    void OnOpened(bool) override { PlaySFX("Tile_Reply_Popups.ogg"); }

    void SetTexts(int title, int description) {
        titleText->SetText(LocalLanguage::Item(title));
        // The level goes along as an argument for the text.
        describe->SetText(LocalLanguage::Item(description, level));
    }

    void InitPlayModeNormal() {
        // Mahjong is asked first, so it has its own texts whether or not a rollback is due.
        const LossTexts& texts = IsMahjong() ? kMahjongTexts : Manager().NeedRollBack() ? kRollBackTexts : kPlayOnTexts;
        SetTexts(95011, texts.describe);
        lostProgressText->SetText(LocalLanguage::Item(texts.giveUp));
        restartText->SetText(LocalLanguage::Item(texts.goOn));
        // OnClickRestart works out the price again with the same call, so the two have to change
        // together or the button shows a price that is not charged.
        restartCost->SetText(std::to_string(Manager().GetLevelReplayCoin(replayCount)));
    }

    // The normal mode has its own text because leaving keeps its save, while OnClickExitBtn clears
    // the save of the others.
    void InitGoBack() { SetTexts(95065, Manager().PlayMode() == TilePlayMode::kNormal ? 95070 : 95069); }

    void InitPlayModeFlip() {
        const bool costsCoins = Manager().IsRepeatPlay();
        SetTexts(95066, costsCoins ? 95068 : 95067);
        // A repeat play is priced in coins. Any other try costs one heart, hence the 1, and the
        // icons below follow the same choice.
        countText->SetText(std::to_string(costsCoins ? Manager().GetSelectedLevelReplayCoin(level) : 1));
        goldObj->SetActive(costsCoins);
        heartObj->SetActive(!costsCoins);
    }

    // ---- After a loss

    void OnClickRestart() {
        auto& manager = Manager();
        const int price = manager.GetLevelReplayCoin(replayCount);
        if (!TilePageSteps::PayOrOpenShop(price)) {
            // Without a payment the level does not restart: its configured board goes into the
            // archive, and this handler leaves the page open for another choice.
            TileGameArchive::SetLevelInfo(manager.GetLevelConfig(level).chessboard);
            return PlayPage().SaveArchive();
        }
        // Makes the played level the current one again, whatever the loss did to the index.
        manager.SetCurLevelIndex(level);
        // The price covers a heart as well, added before the level starts again.
        TilePropManager::Instance().AddProp(ConfigData::TILE_HEART_ID, 1);
        BQAnalyReport::CoinConsumeNew(price, manager.NeedRollBack() ? "Tile_Replay" : "Tile_PlayOn", level, true);
        // A rollback or a mahjong level counts as tried again, anything else as played on.
        ReportChoice(manager.NeedRollBack() || IsMahjong() ? kTriedAgain : kPlayedOn,
                     IsMahjong() ? kMahjongReplay : replayCount > 0, price);
        Replay();
    }

    void OnClickLostProgress() {
        // Mahjong's heart is still only pledged here, and giving up is what spends it.
        if (IsMahjong()) SpendPledgedHeart();
        TileGameArchive::SetTileGamePlayTime(0);
        ReportChoice(kGaveUp, replayCount > 0, 0);
        GiveUp();
    }

    // ---- When a flip level's time has run out

    void OnClickTryAgainBtn() {
        const bool isRepeat = Manager().IsRepeatPlay();
        // Stays 0 when a heart pays, and the report then says that no coins were spent.
        const int price = isRepeat ? Manager().GetSelectedLevelReplayCoin(level) : 0;
        if (isRepeat) {
            if (!TilePageSteps::PayOrOpenShop(price)) return;
            BQAnalyReport::CoinConsumeNew(price, "", -1, true);
        } else if (Manager().TryOfferHeart()) {
            // The offer has taken over, so nothing is reported and the level does not restart.
            return;
        }
        ReportChoice(kTriedAgain, isRepeat, price);
        Replay();
    }

    void OnClickReturnMapBtn() {
        // The same button means giving up in mahjong and a return to the map elsewhere, and the
        // reports keep the two apart.
        ReportChoice(IsMahjong() ? kGaveUp : kWentToMap, Manager().IsRepeatPlay(), 0);
        GiveUp();
    }

    // isReplay is an int rather than a bool because mahjong's restart sends 2.
    void ReportChoice(Choice choice, int isReplay, int coins) const {
        BQAnalyReport::PutTileLevelChoose(
            {.isReplay = isReplay, .level = level, .isChooseReplay = choice, .spendCoin = coins});
    }

    void Replay() {
        Close();
        PlayPage().Replay();
    }

    void GiveUp() {
        // Done before the fail page opens, while the level's page is still the one that PlayPage
        // finds.
        PlayPage().ClearArchive();
        PageManager::Instance().OpenUI(TilePages::Fail);
    }

    /// Back to the lost level, to look at it: it takes no taps and no props, and its go-back button brings this page
    /// back.
    void OnClickClose() {
        EventDispatcher::TriggerEvent(EventKey::E_TileGameContinue);
        Close();
    }

    // ---- Leaving a running level

    void OnClickExitBtn() {
        // A normal level keeps its save, and goes on where it was left.
        if (Manager().PlayMode() != TilePlayMode::kNormal) {
            PlayPage().ClearArchive();
            // A repeat play was paid for in coins, so its pledge is dropped and the heart stays.
            // Any other run loses it.
            Manager().IsRepeatPlay() ? HeartManager::SetPledged(false) : SpendPledgedHeart();
        }
        // The map takes this reason as leave to offer its quick-enter guide.
        TilePageSteps::OpenMap(OpenReason::Normal);
    }

    void OnClickContinueBtn() {
        EventDispatcher::TriggerEvent(EventKey::E_TileGameContinue);
        Close();
    }

    Ref<Text> titleText, describe, lostProgressText, restartText, restartCost, countText;
    Ref<SceneObject> hideText, heartObj, goldObj;
    /// A child for each mode.
    Ref<SceneObject> buttonGroup;
    /// The middle one is the level played.
    std::vector<Ref<ProgressNode>> nodes;

    // Read once at opening, so the handlers and reports go on naming the level that was played.
    int level = 0;
    // Comes from the page's param and sets the restart price. Above zero, the lose report counts
    // the level as a replay.
    int replayCount = 0;
};

PEMMLE_COMPONENT(ProgressNode);
PEMMLE_COMPONENT(UITileSlotFull);

}  // namespace pemmle
