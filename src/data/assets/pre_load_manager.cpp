#include "data/assets/pre_load_manager.h"

#include <map>
#include <set>

#include "data/config/sheets.h"
#include "engine/core/strings.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"

namespace pemmle::PreLoadManager {
namespace {

/// By lower-case address.
using SheetPool = std::map<std::string, std::shared_ptr<AnySheet>>;

std::map<std::string, SheetPool, std::less<>> sheetPools;
/// Nothing reads these pools back; `ResMgr` keeps their layouts resident.
std::set<std::string> layoutPools;
std::string failure;

bool FillSheetPool(const std::string& name, const std::vector<std::string>& addresses) {
    try {
        SheetPool pool;
        for (const std::string& address : addresses) pool[ToLower(address)] = Sheets::Load(address);
        sheetPools.try_emplace(name, std::move(pool));
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
        Log::Exception(error);
        Loop::RequestQuit();
        return false;
    }
}

}  // namespace

void PreLoadScriptableObject(std::string pool, std::vector<std::string> addresses, Action<> done) {
    Loop::Post(Unowned([pool = std::move(pool), addresses = std::move(addresses), done = std::move(done)] {
        if (FillSheetPool(pool, addresses)) done();
    }));
}

const std::string& Failure() {
    return failure;
}

void PreLoadGameObject(std::string pool, const std::vector<std::string>& addresses, Action<> done) {
    if (layoutPools.contains(pool)) return done();
    auto finish = [pool = std::move(pool), done = std::move(done)](const ResMgr::Batch<Layout>&) {
        layoutPools.insert(pool);
        done();
    };
    ResMgr::LoadAsyncs<Layout>(addresses, Unowned(finish), /*persist=*/true);
}

AnySheet* detail::FindSheet(std::string_view pool, std::string_view address) {
    auto sheets = sheetPools.find(pool);
    if (sheets == sheetPools.end()) {
        Log::Error("没有预加载:{}", pool);
        return nullptr;
    }
    auto sheet = sheets->second.find(ToLower(address));
    if (sheet == sheets->second.end()) {
        Log::Error("{} 预加载池中没有: {}", pool, ToLower(address));
        return nullptr;
    }
    return sheet->second.get();
}

}  // namespace pemmle::PreLoadManager
