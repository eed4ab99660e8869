/*
 * Keeps one list of all catalogued sheets and reads each on demand. A typed handle from the header
 * becomes an entry that remembers its row type and how to parse it, so sheets of different rows
 * fit in one list. `Load` finds the entry by address, reads it on the first request and then hands
 * out the same pointer. Handles go through `Load` on every access and cast the result back to
 * their row type.
 */
#include "data/config/sheets.h"

#include <functional>
#include <ranges>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace pemmle::Sheets {
namespace {

struct Entry {
    // Not `explicit`, so that the catalogue can list bare handles. `Row` is deduced here and
    // survives in `rows` and `parse`.
    template <class Row>
    Entry(Handle<Row> handle) : address(handle.address), rows(&typeid(Row)), parse(&Parse<Row>) {}

    template <class Row>
    static std::shared_ptr<AnySheet> Parse(const TextAsset& file) {
        return std::make_shared<BaseSheet<Row>>(file);
    }

    std::string_view address;
    const std::type_info* rows;
    std::shared_ptr<AnySheet> (*parse)(const TextAsset&);
    std::shared_ptr<AnySheet> sheet;
    // Means something only once `Read` has run; `Read` skips entries without a sheet, so the
    // initial 0 is never compared.
    std::size_t textHash = 0;
};

std::vector<Entry>& Catalogue() {
    // Built on the first call and never resized, so references to entries stay valid. The order
    // here is the order of `Addresses`. A new handle must be listed too, or using it throws
    // `AssetError`.
    static std::vector<Entry> entries{kAds,
                                      kProductsA,
                                      kProductsB,
                                      kSpareTexts,
                                      kMap,
                                      kBoyNames,
                                      kGirlNames,
                                      kRate,
                                      kLanguage,
                                      kDailyChallenge,
                                      kHintA,
                                      kHintB,
                                      kHintC,
                                      kScenes,
                                      kConditions,
                                      kCashStore,
                                      kFurnishings,
                                      kColors,
                                      kMaterials,
                                      kFirstHomeReward,
                                      kCrowns,
                                      kSounds,
                                      kUserTrack,
                                      kTileLevelsA,
                                      kTileLevelsB,
                                      kTileFlipLevelsA,
                                      kTileFlipLevelsB,
                                      kTileNewLevels,
                                      kTileNewFlipLevels,
                                      kTileNewMap,
                                      kTileNewOpen,
                                      kTileOpenA,
                                      kTileOpenB,
                                      kPages,
                                      kTestDevices,
                                      kCompensate,
                                      kConstants,
                                      kFunctionsA,
                                      kFunctionsB,
                                      kItems,
                                      kTileShopA,
                                      kTileShopB,
                                      kTileLanguage};
    return entries;
}

/// Tabs of one sheet often hold the same text, as the variants that some players get before the rows change. Such a
/// tab shares the rows already read for another.
std::shared_ptr<AnySheet> Read(Entry& entry) {
    Asset<TextAsset> file = Assets::Load<TextAsset>(entry.address);
    entry.textHash = std::hash<std::string_view>{}(file->text);
    for (const Entry& other : Catalogue()) {
        // The row type must match even when the texts do, because a handle casts the shared sheet
        // to its own `BaseSheet<Row>` unchecked. The entry being read skips itself, as its `sheet`
        // is still null.
        if (!other.sheet || *other.rows != *entry.rows || other.textHash != entry.textHash) continue;
        // Equal hashes don't prove equal texts, so the texts decide. From then on a change to a
        // row through one address shows through the other.
        if (Assets::Load<TextAsset>(other.address)->text == file->text) return other.sheet;
    }
    return entry.parse(*file);
}

}  // namespace

std::vector<std::string> Addresses() {
    std::vector<std::string> addresses;
    for (const Entry& entry : Catalogue()) addresses.emplace_back(entry.address);
    return addresses;
}

std::shared_ptr<AnySheet> Load(std::string_view address) {
    for (Entry& entry : Catalogue()) {
        if (!EqualsIgnoringCase(entry.address, address)) continue;
        // If reading throws, `sheet` stays null and the next call tries again.
        if (!entry.sheet) entry.sheet = Read(entry);
        return entry.sheet;
    }
    throw AssetError(fmt::format("\"{}\" is not in the catalogue of sheets", address));
}

std::string GetSoundName(int id) {
    // Goes backwards so that the later of two rows with one ID wins, as in `TableSOContainer`.
    for (const Sound_Data& row : kSounds->dataList | std::views::reverse) {
        if (row.ID == id) return row.Des;
    }
    return "btn_normal.wav";
}

}  // namespace pemmle::Sheets
