"""The players that tools/soak and tools/gallery start from, as the preferences that pemmle-drive takes with --prefs.

The scenario tests set up a player like this in tests/support/word_scenario.cpp.
"""

# The word game's tutorials, which a player past the first levels has seen.
TUTORIALS = """noviceguidance_firstlevel noviceguidance_shuffleandhint noviceguidance_removeads
    noviceguidance_challengeword noviceguidance_newsubworld noviceguidance_specifichint NoviceGuidance_MultiHint
    noviceguidance_beereward noviceguidance_bonus NoviceGuidance_BonusDisableLength NoviceGuidance_ReduceMoves
    Unlock_ExtraWord PlayerMapDailyGuidIsShowed weekrank_guide_collect_star weekrank_guide_windlg_enter""".split()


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
