#include "events/offline_note.h"

#include <set>
#include <string>

#include "data/text/language_manager.h"
#include "online/url_setting.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::OfflineNote {
namespace {

constexpr float kReadingTime = 3;  // seconds: a whole sentence

/// Kept through restarts of the game, so that a note is not repeated on every home screen.
std::set<std::string, std::less<>>& Told() {
    static std::set<std::string, std::less<>> told;
    return told;
}

}  // namespace

void TellIfOffline(std::string_view textKey) {
    if (NetworkCheckUtility::Reachable() || !Told().emplace(textKey).second) return;
    UIManager::ShowMessage(LanguageManager::Get(textKey), kReadingTime);
}

}  // namespace pemmle::OfflineNote
