// What the game has to tell the player about their saved game or its own files, which would otherwise reach only the
// terminal: a saved game begun anew, progress that cannot be saved, a level file that is damaged.
#include <deque>

#include "data/models/data_manager.h"
#include "data/models/process_data.h"
#include "engine/core/log_output.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/framework_const.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kClickSound[] = "btn_normal.wav";

/// A message and an OK button. Its arguments are the message and what to call once the player has read it.
class PlayerNoticeDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("message", message);
        fields.Handler("OnOkClick", this, &PlayerNoticeDialog::OnOkClick);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        message->SetText(Arg<std::string>(0));
    }

    void OnOkClick() {
        if (!ResponseClick()) return;
        PlaySFX(kClickSound);
        CloseByBackPress();
    }

    void CloseByBackPress() override {
        ArgOr<Action<>>(1)();
        Close();
    }

    Ref<Text> message;
};
PEMMLE_COMPONENT(PlayerNoticeDialog);

}  // namespace

/// Lives on the root of the windows. Notices wait for a scene other than the first, and come one at a time; one that
/// a change of scene closed unread comes again.
class PlayerNotices : public Component {
public:
    /// Still while nothing is told and no notice can be shown yet; what changes that happens in a frame.
    double StillFor() const override {
        return Log::HasToldPlayer() || (!unread.empty() && Ready()) ? 0 : kStillForever;
    }

protected:
    void Update() override {
        for (Log::Told& told : Log::TakeToldPlayer()) {
            if (told.how == Log::Telling::InPassing) {
                UIManager::ShowMessage(std::move(told.message));
            } else {
                unread.push_back(std::move(told.message));
            }
        }
        if (!unread.empty() && Ready()) {
            UIManager::OpenUIAsync(
                UIKeys::PlayerNotice,
                {.type = OpenType::Over, .args = {unread.front(), Action<>(this, &PlayerNotices::Read)}});
        }
    }

private:
    static bool Ready() {
        return Scenes::ActiveName() != SceneNames::kInit && !DataManager::ProcessData().IsLoadingState &&
               !UIManager::GetUI(UIKeys::PlayerNotice);
    }

    void Read() {
        if (!unread.empty()) unread.pop_front();
    }

    std::deque<std::string> unread;
};
PEMMLE_COMPONENT(PlayerNotices);

}  // namespace pemmle
