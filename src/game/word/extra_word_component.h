// The extra words of the level being played: words of the dictionary that are not on the board. They fly to a counter
// and earn coins at the win. The layout is the piece "ExtraWords".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Particles;
class Text;

enum class ExtraWordType {
    None,
    Disable,  ///< too short for this level
    Found,    ///< found before
    Valid,
};

class ExtraWordComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// At the start of every level, once its board is laid out.
    void Init();
    void ShowExtraWord(bool show);
    void ShowExtrawordDialog();

    /// Judges a word that the dictionary knows, and shows the verdict.
    ExtraWordType CheckExtraWordType(const std::string& word);
    /// A word counts, and is stored, from the moment it takes off; the counter shows it when it lands.
    bool IsFoundExtra(const std::string& word) const;
    /// Shortest first.
    const std::vector<std::string>& ExtraWords() const { return extraWords; }
    int BonusWordCount() const;

    /// Whether this level's extra words are kept and paid for: it is the daily one, or was the newest when it began.
    bool IsLastLevel() const { return isLastLevel; }
    /// The coins that the win pays.
    int BonusRewardCount() const { return isLastLevel ? BonusWordCount() : 0; }
    /// After the win. Forgets the stored words only, so `BonusRewardCount` can still be read.
    void ClearExtraWords();

    /// Words of this length or less do not count: the board has none so short.
    int DisableWord() const { return disableWord; }
    bool ShowDisableWordGuide() const;

    /// The button with its counter.
    Ref<SceneObject> extraWordCanvasObj;

private:
    enum class ToastType { TooShort, RepeatWord };

    Routine Fly(std::string word, Vec2 from);
    void Land(const std::string& word);
    void AddNewExtraWord(const std::string& word);
    /// The words that have landed.
    void ShowCount() const;
    Routine ShowToast(ToastType type);

    Ref<Text> bonusCountText, disableText;
    Ref<Particles> parSys;
    float state1Time = 0.25f;  ///< of the rise
    float state2Time = 0.45f;  ///< of the dive to the counter
    float quarter = 0.3f;      ///< the height of the rise, in world units

    std::vector<std::string> extraWords;
    std::vector<std::string> inFlight;  ///< kept already, and not yet on the counter
    std::string preferkey;
    int disableWord = 0;
    bool isLastLevel = false;
    bool isMessageShowing = false;
};

}  // namespace pemmle
