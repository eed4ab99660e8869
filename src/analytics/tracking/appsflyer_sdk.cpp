/*
 * Takes in the attribution text that tells which campaign brought the player, and derives the
 * player's tag from it. The first usable text is stored raw, parsed, turned into a channel and a
 * tag, and then passed on to the two reporting services. Later calls stop early once conversion
 * data is stored, and Known parses the stored text again when a caller needs the record.
 */
#include "analytics/tracking/appsflyer_sdk.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/player_facts.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "framework/utils/json.h"
#include "monetization/ads/advertisement_data.h"

namespace pemmle {
namespace {

// The outer object of the text. A text without an "attribution" entry, or one that does not parse,
// leaves this empty, and ReadRecord then returns no record.
struct BIAFConversion {
    std::optional<AFConversionEntity> attribution;

    void Describe(JsonFields& fields) { fields("attribution", attribution); }
};

std::optional<AFConversionEntity> ReadRecord(const std::string& text) {
    auto record = TryFromJson<BIAFConversion>(text).value_or(BIAFConversion{}).attribution;
    if (!record || !record->install_time) return record;
    // Some networks leave out the blank between date and time.
    if (auto time = ParseTime(*record->install_time, "yyyy-MM-ddHH:mm:ss.fff")) {
        // Rewrites "05-0112:30" as "05-01 12:30". A time that does not parse in the joined form is
        // left as it came.
        record->install_time = FormatTime(*time, "yyyy-MM-dd HH:mm:ss.fff");
    }
    return record;
}

/// The tag whose name the campaign contains. Finding one is reported.
std::string CheckAppsflyerInfoTag(const std::string& campaign) {
    // In this order, because the first name contains the second.
    constexpr std::pair<const char*, const char*> kTags[] = {
        {"superhighiap", "tag1"}, {"highiap", "tag2"}, {"lowcampaign", "tag3"}};
    // The first match wins and the name may stand anywhere in the campaign: "x_superhighiap_y"
    // gives "superhighiap" and reports "tag1". With the first two swapped, it would be tagged
    // "highiap".
    for (auto [tag, position] : kTags) {
        if (!Contains(campaign, tag)) continue;
        ReportDataManager::AnlyTag(position);
        return tag;
    }
    return Const::DefaultTag;
}

void onReceiveConversionData(const std::string& text) {
    LoggerHelper::Log("Appsflyer:{}", text);
    AdvertisementData& stored = DataManager::AdData();
    if (stored.IsHasConversionData()) return;
    // Stored before parsing, so the raw text is kept even when no record can be read from it and
    // the steps below are skipped.
    stored.AppsflyerAllData = text;
    Log::Info("af xxxx1:{}", text);
    auto record = ReadRecord(text);
    if (!record) return;
    Log::Info("af xx2:{} installtime:{}", record->adset_id.value_or(""), record->install_time.value_or(""));

    std::string campaign = record->campaign.value_or("");
    // A record without a campaign still gets a channel, the default tag. The same empty campaign
    // matches no name below, so no tag event is sent for it.
    stored.ChannelConversion = campaign.empty() ? Const::DefaultTag : campaign;
    BusinessData& business = DataManager::BusinessData();
    business.FirstTag = CheckAppsflyerInfoTag(campaign);
    // Both tags start out equal; the player's tag is copied from the first one, so that must be
    // set before.
    business.PlayerTag = business.FirstTag();

    CustomBVDSdk::SendAFjson(text);
    BQAnalyReport::PostUserBaseData(*record);
}

}  // namespace

std::optional<AFConversionEntity> AFConversionEntity::Known() {
    const AdvertisementData& stored = DataManager::AdData();
    return stored.IsHasConversionData() ? ReadRecord(stored.AppsflyerAllData()) : std::nullopt;
}

void AFConversionEntity::Describe(JsonFields& fields) {
    fields("install_time", install_time);
    fields("media_source", media_source);
    fields("af_status", af_status);
    fields("campaign", campaign);
    fields("campaign_id", campaign_id);
    fields("af_channel", af_channel);
    fields("adgroup_id", adgroup_id);
    fields("adset_id", adset_id);
    fields("site_id", site_id);
    fields("ad_id", ad_id);
}

void AppsflyerSDK::onAttributionChanged(const std::string& jsonAttr) {
    Log::Info("AppsflyerSDK onAttributionChanged : {}", jsonAttr);
    // An exception from parsing, storing or reporting ends here and does not reach the caller.
    LoggerHelper::Contain([&] { onReceiveConversionData(jsonAttr); });
}

std::string AppsflyerSDK::DeviceId() {
    // If the id cannot be read, this is the bare prefix, not an empty text.
    return "local-" + PlayerFacts::UserId();
}

}  // namespace pemmle
