// What the game has to tell the player about their saved game or its own files, which would otherwise reach only the
// terminal: a saved game begun anew, progress that cannot be saved, a level file that is damaged.
#include <cstdlib>
#include <deque>

#include "data/models/data_manager.h"
#include "data/models/process_data.h"
#include "engine/core/log_output.h"
#include "engine/core/strings.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "ui/dialogs/generic_dialogs.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// The lines of a text break after its hyphens, which would part names such as "--data-dir" or "prefs.db.damaged-1".
/// The hyphen sign of the font looks the same and holds them together. The home folder is written as "~", so that
/// the usual data folder fits on one line.
std::string WithWholeNames(std::string text) {
    const char* home = std::getenv("HOME");
    if (home && *home == '/' && std::string_view(home) != "/") {
        text = ReplaceAll(text, std::string(home) + "/", "~/");
    }
    return ReplaceAll(text, "-", "\u2010");
}

/// A message and an OK button. Its arguments are the message and what to call once the player has read it, by the
/// button or the back key.
class PlayerNoticeDialog : public OkDialog {
public:
    void Describe(Fields& fields) override {
        OkDialog::Describe(fields);
        fields("message", message);
    }

private:
    void OnOpen() override {
        OkDialog::OnOpen();
        message->SetText(WithWholeNames(Arg<std::string>(0)));
        onOkClick = ArgOr<Action<>>(1);
    }

    void CloseByBackPress() override {
        onOkClick();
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
            asked = true;
            UIManager::OpenUIAsync(UIKeys::PlayerNotice,
                                   {.type = OpenType::Over,
                                    .args = {unread.front(), Action<>(this, &PlayerNotices::Read)},
                                    .onOpened = {this, &PlayerNotices::Answered},
                                    .onClosed = {this, &PlayerNotices::Answered}});
        }
    }

private:
    bool Ready() const {
        return !asked && Scenes::ActiveName() != SceneNames::kInit && !DataManager::ProcessData().IsLoadingState &&
               !UIManager::GetUI(UIKeys::PlayerNotice);
    }

    /// A notice whose window cannot be built never answers, and is not asked for again: the log has what it says.
    void Answered(UIWindowBase&) { asked = false; }

    void Read() {
        if (!unread.empty()) unread.pop_front();
    }

    std::deque<std::string> unread;
    bool asked = false;
};
PEMMLE_COMPONENT(PlayerNotices);

}  // namespace pemmle
