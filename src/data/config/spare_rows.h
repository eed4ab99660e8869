// Sheets that the game can read but does not ship: more of house decorating, and where assets lie in bundles.
#pragma once

#include <string>
#include <vector>

#include "data/config/house_rows.h"
#include "data/config/keyed_table.h"

namespace pemmle {

// The members are named after the sheets' columns.
// NOLINTBEGIN(readability-identifier-naming)

// ---- House decorating

using SetTYPE_Data = MaterialTYPE_Data;
using LocalItem_Data = MaterialTYPE_Data;

struct StarEvaluate_Data : SheetRow {
    int ID = Column("ID");
    std::string Des = Column("Des");
    int BIGTYPE = Column("BIGTYPE");
    int TYPE = Column("TYPE");
    std::vector<int> valueInL{Column("valueInL1"), Column("valueInL2"), Column("valueInL3"), Column("valueInL4"),
                              Column("valueInL5"), Column("valueInL6"), Column("valueInL7"), Column("valueInL8")};
};

struct HomeSubReward_Data : SheetRow {
    int ID = Column("ID");
    int RewardID = Column("RewardID");
    int RewardNum = Column("RewardNum");
};

/// Names for opponents, as two lists in place of the two name sheets.
struct NamePool {
    std::vector<std::string> boys, girls;
};

// ---- Bundles

/// The asset known as `AssetKey` is `AssetName` in that bundle.
struct BundledAssetRow : SheetRow {
    std::string AssetKey = Column("AssetKey");
    std::string BundleName = Column("BundleName");
    std::string AssetName = Column("AssetName");
};
using AudioConfig_Data = BundledAssetRow;

struct PreloadAssetConfig_Data : SheetRow {
    std::string BundleName = Column("BundleName");
};

/// A row with a `Key` column besides its own.
template <class Row>
struct KeyedRow : Row {
    explicit KeyedRow(const SheetRow& row) : Row{row} {}

    std::string Key = this->Column("Key");
};

struct AssetBundleData : KeyedRow<BundledAssetRow> {
    using KeyedRow::KeyedRow;

    int AssetType = Column("AssetType");
};

struct SdkConfigData : SheetRow {
    std::string Key = Column("Key");
    std::string SdkKeys = Column("SdkKeys");
    std::string ID = Column("ID");
};

enum class UFConfigType {
    Names,
    BgEffect,
    DeGoogleSheets,
    EnGoogleSheets,
    PrefabConfig,
    UI_Config,
    Music_Sound,
    IapProduct,
    AndroidAdsConfig,
    IosAdsConfig,
    RateConfig,
    DailyChallengeConfig,
    MapConfig,
    PreloadAssetConfig,
};

/// Where a kind of configuration lies. The sheet gives a kind by its number.
struct UFConfigData : SheetRow {
    UFConfigType Key{static_cast<int>(Column("Key"))};
    UFConfigType ConfigType{static_cast<int>(Column("ConfigType"))};
    std::string AssetName = Column("AssetName");
    std::string BundleName = Column("BundleName");
};

using MusicSoundContainer = TableSOContainer<KeyedRow<BundledAssetRow>>;
using UIBundleContainer = MusicSoundContainer;
using PrefabConfigContainer = MusicSoundContainer;
using AssetBundleContainer = TableSOContainer<AssetBundleData>;
using PreLoadAssetContainer = TableSOContainer<KeyedRow<PreloadAssetConfig_Data>>;
using SdkConfigContainer = TableSOContainer<SdkConfigData>;
using UFConfigContainer = TableSOContainer<UFConfigData>;

// NOLINTEND(readability-identifier-naming)

}  // namespace pemmle
