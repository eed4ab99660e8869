// What is written to the preference store, and what is read back from a sound or a damaged one.
#include "data/storage/crypto_player_prefs_x.h"
#include "data/storage/des_encrypt.h"
#include "data/storage/pref_data.h"
#include "data/storage/record.h"
#include "engine/core/settings.h"
#include "engine/storage/prefs.h"
#include "framework/utils/date_time.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using Strings = std::vector<std::string>;

// The defaulted comparison covers both fields, so a round trip that loses the name or the stars
// fails.
struct Rival {
    std::string name;
    int stars = 0;

    void Describe(JsonFields& fields) {
        fields("name", name);
        fields("stars", stars);
    }
    bool operator==(const Rival&) const = default;
};

TEST(PlayerPrefs, ALegacyCopyStandsInForItsKey) {
    Prefs::SetInt("coins", 10);
    Prefs::SetInt("CTUcoins", 50);
    // With both keys present the prefixed one wins: 50 is read, not the 10 under the plain key.
    EXPECT_EQ(UPlayerPrefs::GetInt("coins"), 50);

    // A write goes to the prefixed copy, since that is the one read back; the plain key keeps its
    // 10.
    UPlayerPrefs::SetInt("coins", 70);
    EXPECT_EQ(Prefs::GetInt("CTUcoins"), 70);
    EXPECT_EQ(Prefs::GetInt("coins"), 10);

    // Both entries have to go. If only the prefixed one were removed, the old 10 would show
    // through again.
    UPlayerPrefs::DeleteKey("coins");
    EXPECT_TRUE(Prefs::All().empty());
}

TEST(PlayerPrefs, ValuesKeptAsTextComeBackExactly) {
    UPlayerPrefs::SetFloat("float", 3.98f);
    // The sum is 0.30000000000000004 as a double. Text with fewer than 17 significant digits would
    // come back as 0.3 and fail the exact comparison.
    UPlayerPrefs::SetDouble("double", 0.1 + 0.2);
    // One beyond 2^53 in size, the first whole number that a double cannot hold. A detour through
    // double would end in 992.
    UPlayerPrefs::SetLong("long", -9'007'199'254'740'993);
    UPlayerPrefs::SetDate("date", MakeTime({2024, 3, 5, 13, 4, 9}));
    UPlayerPrefs::SetObject("object", Rival{"Ada", 3});

    EXPECT_EQ(UPlayerPrefs::GetFloat("float"), 3.98f);
    EXPECT_EQ(UPlayerPrefs::GetDouble("double"), 0.1 + 0.2);
    EXPECT_EQ(UPlayerPrefs::GetLong("long"), -9'007'199'254'740'993);
    // The stored text puts the month first, so this is the fifth of March.
    EXPECT_EQ(Prefs::GetString("date"), "03/05/2024 13:04:09");
    EXPECT_EQ(UPlayerPrefs::GetDate("date"), MakeTime({2024, 3, 5, 13, 4, 9}));
    EXPECT_EQ(UPlayerPrefs::GetObject<Rival>("object"), (Rival{"Ada", 3}));
}

TEST(PlayerPrefs, UnreadableValuesDoNoHarm) {
    Prefs::SetString("junk", "{junk");
    Prefs::SetInt("two", 2);

    EXPECT_EQ(UPlayerPrefs::GetInt("junk", 5), 5);
    // A float differs from an int here: text that is present but unreadable gives 0, and the
    // default serves only a missing key.
    EXPECT_EQ(UPlayerPrefs::GetFloat("junk", 5), 0);
    EXPECT_EQ(UPlayerPrefs::GetFloat("missing", 5), 5);
    // The key exists, so the default of true is not used, and a stored 2 does not count as true.
    EXPECT_FALSE(UPlayerPrefs::GetBool("two", true));
    EXPECT_EQ(UPlayerPrefs::GetDate("junk", MakeTime({2020})), MakeTime({2020}));
    EXPECT_EQ(UPlayerPrefs::GetObject("junk", Rival{"default"}).name, "default");
    EXPECT_EQ(ObjectPrefData<Rival>("junk", {"default"})().name, "default");
}

TEST(PrefData, WritesOnlyAChangedNumberButAlwaysTellsItsListeners) {
    IntPrefData value("k", 3);
    std::vector<int> heard;
    // The listener reads the value itself, so the new number must be in place before listeners are
    // called.
    value.onChange.Add(Unowned([&] { heard.push_back(value()); }));

    // Assigning the 3 it already holds tells the listener but leaves the store without the key.
    value = 3;
    EXPECT_FALSE(Prefs::HasKey("k"));
    value += 1;
    EXPECT_EQ(Prefs::GetInt("k"), 4);
    EXPECT_EQ(heard, (std::vector{3, 4}));
}

TEST(PrefData, AnObjectIsReadBackByTheNextInstanceOfItsType) {
    using Rivals = ObjectPrefData<std::vector<Rival>>;
    Rivals rivals("rivals");
    rivals.Edit([](auto& list) { list.push_back({"Zoë", 12}); });
    // A second instance has only the store to read from, so Edit must have saved the list by
    // itself.
    EXPECT_EQ(Rivals("rivals")(), (std::vector<Rival>{{"Zoë", 12}}));
    // The key holds a list, which does not fit a single Rival, so the default is returned.
    EXPECT_EQ(ObjectPrefData<Rival>("rivals", {"default"})().name, "default");

    rivals.Delete();
    EXPECT_FALSE(Prefs::HasKey("rivals"));
}

TEST(ArrayPrefs, KeepTheirStoredForm) {
    CryptoPlayerPrefsX::SetStringArray("strings", {"ab", "", "c|d"});
    // Comparing the exact text catches a change of format that would still round-trip. The strings
    // follow the first bar run together, so a bar inside one of them is plain content.
    EXPECT_EQ(Prefs::GetString("strings"), "AwIAAw==|abc|d");
    CryptoPlayerPrefsX::SetIntArray("numbers", {1, 256});
    EXPECT_EQ(Prefs::GetString("numbers"), "AQEAAAAAAQAA");
}

TEST(ArrayPrefs, RefuseWhatTheyCannotHoldAndKeepTheOldArray) {
    // 255 characters is the longest string accepted; the next line shows 256 refused. An empty
    // string and multi-byte characters must survive too.
    Strings kept{std::string(255, 'x'), "", "é|🐝", "end"};
    EXPECT_TRUE(CryptoPlayerPrefsX::SetStringArray("k", kept));
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("k", {std::string(256, 'x')}));
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("k", {}));
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("k"), kept);
}

TEST(ArrayPrefs, ADamagedRecordReadsAsEmpty) {
    // Among these are a text without a bar, one with nothing before it, and the prefix written for
    // the five characters "abc|d" followed by only three.
    for (const char* damaged : {"abc", "|abc", "!!!!|abc", "AwIAAw==|abc", "AQEAAAA=|abc"}) {
        Prefs::SetString("k", damaged);
        EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("k"), Strings{}) << damaged;
    }
}

TEST(Record, RemembersStoredValuesButNotDefaults) {
    // Had this default been remembered, the next read would give 5 instead of the stored 2.
    EXPECT_EQ(Record::GetInt("turn", 5), 5);
    Prefs::SetInt("turn", 2);
    EXPECT_EQ(Record::GetInt("turn", 5), 2);
    Prefs::SetInt("turn", 9);
    // The 2 found earlier is still returned, so a direct write to the store goes unnoticed.
    EXPECT_EQ(Record::GetInt("turn", 5), 2);

    Record::SetString("map", "a");
    EXPECT_EQ(Prefs::GetString("map"), "a");
}

TEST(Record, InitRemembersTheListedKeysOfEachTable) {
    // The number 7 is no key and is passed over, while the name after it still counts.
    Prefs::SetString("UF_RT_CacheSystem.Int32", R"(["turn", 7, "absent"])");
    Prefs::SetString("UF_RT_CacheSystem.String", "not a list");
    Prefs::SetInt("turn", 3);
    Prefs::SetString("map", "a");
    // Only "turn" is remembered here, with 3. "map" is not, so its later change to "b" is seen.
    Record::Init();
    Prefs::SetInt("turn", 4);
    Prefs::SetString("map", "b");
    EXPECT_EQ(Record::GetInt("turn"), 3) << "read at start";
    EXPECT_EQ(Record::GetString("map"), "b") << "an unreadable list lists nothing";
    EXPECT_TRUE(Record::HasKey("absent")) << "a listed key is remembered even when the store lacks it";

    Record::Init();  // as a restart does
    EXPECT_EQ(Record::GetInt("turn"), 4) << "read again at the next start";
}

TEST(DesText, RoundTripsAndLeavesOtherTextAsItIs) {
    Settings::OverlayFile("assets/settings.json");
    std::string hidden = DESEncrypt::DesEncrypt("level 12");
    EXPECT_NE(hidden, "level 12");
    EXPECT_EQ(DESEncrypt::DesDecrypt(hidden), "level 12");
    EXPECT_EQ(DESEncrypt::DesDecryptECB(DESEncrypt::DesEncryptECB("abc")), "abc");
    // The space and the exclamation mark lie outside the Base64 alphabet, so the text is handed
    // back unchanged.
    EXPECT_EQ(DESEncrypt::DesDecryptECB("not Base64!"), "not Base64!");
}

}  // namespace
}  // namespace pemmle
