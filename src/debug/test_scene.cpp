// The components of "TestScene", each of which tries one thing out.
#include "data/assets/res_mgr.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "engine/widgets/button.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/input/key_event_manager.h"
#include "game/flow/scene_load_manager.h"
#include "monetization/shop/shop_dialog.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Toasts of every length and height, the device's notices, and the way home.
class TestUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("ShowToasts", this, &TestUI::ShowToasts);
        fields.Handler("BackHome", this, &TestUI::BackHome);
    }

private:
    void OnStart() override {
        KeyEventManager::AddBackPressListener(KeyEventManager::Priority::normal, {this, &TestUI::OnBackPressed});
    }

    bool OnBackPressed() {
        BackHome();
        return true;
    }

    void BackHome() { AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome); }

    // Queues thirty messages in one call: ten rounds of a high, a middle and a low one, each with
    // its own text and number.
    void ShowToasts() {
        constexpr int kRounds = 10;
        for (int round = 0; round < kRounds; ++round) {
            UIManager::ShowMessage("ceshi ui toast 12342332234231123123123", 5, ToastPositionEnum::high);
            UIManager::ShowMessage("ceshi", 2, ToastPositionEnum::middle);
            UIManager::ShowMessage("ceshiceshiceshiceshiceshiceshiceshiceshiceshiceshi", 1, ToastPositionEnum::low);
        }
    }

    void OnQuit() override { Log::Info("quit"); }
    void OnFocus(bool focused) override { Log::Info("focus {}", focused); }
    void OnPause(bool paused) override { Log::Info("pause {}", paused); }
};
PEMMLE_COMPONENT(TestUI);

/// A list in which rows can be inserted and removed.
class TestMain : public Component {
public:
    void Describe(Fields& fields) override { fields("rowTemplate", rowTemplate); }

private:
    // Repeats are possible, since nothing checks a name against those in the list. Rows therefore
    // work by index and not by name.
    static std::string RandomName(std::string_view prefix) {
        return fmt::format("{}{}", prefix, Random::Range(1, 1000));
    }

    void OnStart() override {
        constexpr int kItems = 50;
        for (int i = 0; i < kItems; ++i) items.push_back(RandomName("测试:"));
        // `rows` is still empty here, so this first call clones one row for each of the 50 items.
        Refresh();
    }

    /// Rows stay where they are and are written anew; only the last ones come and go.
    void Refresh() {
        while (rows.size() < items.size()) AddRow();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A surplus row is hidden and kept, so `rows` never shrinks. After one removal from 50
            // items, row 49 goes dark; the next insert shows it again without a new clone or a
            // second set of click handlers.
            rows[i]->SetActive(i < items.size());
            if (i < items.size()) rows[i]->Find("Text")->Get<Text>()->SetText(fmt::format("i:{}_N:{}", i, items[i]));
        }
    }

    // Appends one clone of the template and ties its buttons to its place in the list. The
    // template itself never enters `rows`, so `Refresh` leaves it alone.
    void AddRow() {
        // Taken before the row is appended, so it is the new row's own index. The handlers can
        // keep it for good because rows are never reordered or removed; only the item shown at
        // that index changes.
        auto index = std::ssize(rows);
        SceneObject& row = *rows.emplace_back(Clone(*rowTemplate, rowTemplate->Parent()));
        row.Find("Add")->Get<Button>()->onClick.Add({this, [this, index] {
                                                         // The new item goes right below the clicked row: a
                                                         // click on row 2 inserts at 3, and the items from 3
                                                         // on move down by one.
                                                         items.insert(items.begin() + index + 1, RandomName("Insert"));
                                                         Refresh();
                                                     }});
        row.Find("Sub")->Get<Button>()->onClick.Add({this, [this, index] {
                                                         // Needs `index` to be below `items.size()`. That
                                                         // holds for a click on a row that is showing, since
                                                         // `Refresh` hides the rows past the last item.
                                                         items.erase(items.begin() + index);
                                                         Refresh();
                                                     }});
    }

    Ref<SceneObject> rowTemplate;
    // The list's real content. Change it first and then call `Refresh`, which brings the rows in
    // line.
    std::vector<std::string> items;
    std::vector<Ref<SceneObject>> rows;
};
PEMMLE_COMPONENT(TestMain);

/// Loads the map's first icons, and logs each.
class TestAssetBundle : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("LoadIcon", this, &TestAssetBundle::LoadIcon); }

private:
    void LoadIcon() {
        constexpr int kWorlds = 9, kSubWorlds = 5;
        for (int i = 0; i < kWorlds * kSubWorlds; ++i) {
            auto logIt = [](Asset<Sprite> icon) {
                // A null icon is passed over, so one that did not load shows only as a gap in the
                // log.
                if (icon) Log::Info("{} load success", icon->Name());
            };
            // Turns the running number into a world and a place in it, both from 1: 0 gives
            // icon_1_1, 7 gives icon_2_3 and the last, 44, gives icon_9_5.
            ResMgr::LoadAsync<Sprite>(fmt::format("icon_{}_{}", i / kSubWorlds + 1, i % kSubWorlds + 1), logIt,
                                      /*persist=*/true);
        }
    }
};
PEMMLE_COMPONENT(TestAssetBundle);

// Opens the shop dialog as the map would, by passing `Map` as the source.
class TileTest : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("OpenShop", this, &TileTest::OpenShop); }

private:
    void OpenShop() { ShopDialog::Open(ShopDialog::OpenSource::Map); }
};
PEMMLE_COMPONENT(TileTest);

/// Changes its text every second.
class UIFontDirty : public Component {
    void OnStart() override { StartRoutine(Count()); }

    // Has no end of its own. It waits before it writes, so the text the scene came with stays for
    // the first second and "login 1" follows.
    Routine Count() {
        for (int counter = 1;; ++counter) {
            co_await Seconds(1);
            Object().Get<Text>()->SetText(fmt::format("login {}", counter));
        }
    }
};
PEMMLE_COMPONENT(UIFontDirty);

/// Clicks on `target` the way a mouse would.
class BootUtils : public Component {
public:
    void Describe(Fields& fields) override {
        fields("target", target);
        fields.Handler("LeftClick", this, &BootUtils::LeftClick);
    }

private:
    // The position is worked out at each click, so a target that has moved is still hit.
    void LeftClick() {
        Vec2 point = Screen::WorldToScreen(target->WorldPosition());
        // A target outside the screen gets no events at all, not even the move.
        if (!Rect{{}, Screen::Size()}.Contains(point)) return;
        // The order is that of a real click: the pointer arrives, presses and lets go, all at one
        // point and in one call.
        Input::FeedPointerMove(point);
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
    }

    Ref<SceneObject> target;
};
PEMMLE_COMPONENT(BootUtils);

}  // namespace
}  // namespace pemmle
