"""The players that tools/soak, tools/gallery and tools/bench start from, as the preferences that pemmle-drive takes
with --prefs.

The scenario tests set up a player like this in tests/support/word_scenario.cpp.
"""

import json

# The word game's tutorials, which a player past the first levels has seen.
TUTORIALS = """noviceguidance_firstlevel noviceguidance_shuffleandhint noviceguidance_removeads
    noviceguidance_challengeword noviceguidance_newsubworld noviceguidance_specifichint NoviceGuidance_MultiHint
    noviceguidance_beereward noviceguidance_bonus NoviceGuidance_BonusDisableLength NoviceGuidance_ReduceMoves
    Unlock_ExtraWord PlayerMapDailyGuidIsShowed weekrank_guide_collect_star weekrank_guide_windlg_enter""".split()


# The tile game's tutorials, each a preference "TileGameGuide" + name.
TILE_GUIDES = """ActivityOpen RepeatPlay QuickEnterLevel CheckPointGift LevelPass Rules Props FlipRules FlipProps
    MajiangRules MajiangProps""".split()

# The level whose tutorial hands over the rocket, which stays unlocked after it.
MULTI_HINT_LEVEL = 50


def at_level(level, **prefs):
    """A player who starts at home at that level and has seen the word game's tutorials."""
    padded = level - 1 + (6 if level > 12 else 0)  # the first subworld has 12 levels, the others 18
    place = {"world": padded // 18 // 5, "sub_world": padded // 18 % 5, "level": padded % 18}
    return {
        **{f"{kind}_{part}": place[part] for kind in ("current", "unlocked", "new_unlocked") for part in place},
        **dict.fromkeys(TUTORIALS, 1),
        **dict(PrivacyPolicyShown=1, weekrank_user_name="Robin", weekrank_user_head=0, TileGameGuideClickEntrance=0),
        **dict(multihintunlock=int(level > MULTI_HINT_LEVEL)),
        **prefs,
    }


def tile_progress(level):
    """What a player at that tile level has: its tutorials seen and the gifts of the levels before it opened."""
    seen = {f"TileGameGuide{guide}": 0 for guide in TILE_GUIDES}
    return {**seen, "TileGameCurLevelIndex": level, "TileGameMaxLevelIndex": level,
            "TileGameOpenedGifts": json.dumps([*range(1, level)])}
