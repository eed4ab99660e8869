// A pointer for a map that leads the player straight into the first level of the second subworld.
#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "engine/draw/graphic.h"
#include "engine/layout/fields.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/framework_const.h"
#include "game/word/word_data.h"
#include "ui/widgets/screen_fader.h"
#include "ui/windows/static_ui.h"

namespace pemmle {
namespace {

// Counted from zero, like the world and level indices set with it, so 1 is the second.
constexpr int kSecondSubWorld = 1;
constexpr float kShadeAlpha = 0.35f;

class SubGuideScript : public Component {
public:
    void Describe(Fields& fields) override {
        fields("maplevel", maplevel);
        fields("image", image);
        fields("guide", guide);
        fields.Handler("StartGuide", this, &SubGuideScript::StartGuide);
        fields.Handler("SetMaplevelPosition", this, &SubGuideScript::SetMaplevelPosition);
        fields.Handler("OnClick", this, &SubGuideScript::OnClick);
    }

protected:
    // Raised for as long as this object lives, not just while the pointer shows; `OnDestroy` takes
    // it down again.
    void OnStart() override { DataManager::ProcessData().show13UserGuide = true; }

    // Clears both flags however the object goes, by a tap or with its scene, and even if
    // `StartGuide` never ran.
    void OnDestroy() override {
        // A restart drops the model before the scene goes.
        if (DataManager::ProcessData.Exists()) DataManager::ProcessData().show13UserGuide = false;
        StaticUI::Instance().isUserGuideShowing = false;
    }

private:
    void StartGuide() {
        image->SetAlpha(kShadeAlpha);
        guide->SetActive(true);
        StaticUI::Instance().isUserGuideShowing = true;
    }

    void SetMaplevelPosition(Vec2 position) { maplevel->SetWorldPosition(position); }

    // Writes the target into the level model before asking for the load, so the play scene finds
    // mode, world, subworld and level (Classic, 0, 1, 0) already set.
    void OnClick() {
        LevelData& levels = DataManager::LevelData();
        levels.gameMode = GameMode::Classic;
        levels.CurrentWorld = 0;
        levels.CurrentSubWorld = kSecondSubWorld;
        levels.CurrentLevel = 0;
        // The callback captures nothing and is `Unowned`, because this object is destroyed a few
        // lines below and may be gone by the time the level has loaded.
        DataManager::LoadLevel(0, kSecondSubWorld, Unowned([] { ScreenFader::LoadScene(SceneNames::kPlay, false); }));
        PlaySFX("btn_normal.wav");
        ReportDataManager::Load_level13();
        Destroy(Object());
    }

    Ref<SceneObject> maplevel;  ///< the marker
    Ref<Graphic> image;         ///< shades the map
    Ref<SceneObject> guide;
};

}  // namespace

PEMMLE_COMPONENT(SubGuideScript);

}  // namespace pemmle
