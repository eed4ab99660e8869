// The bar above the pan that spells out the word being swiped.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Animator;
class Image;
class Text;

class TextPreview : public Component {
public:
    void Describe(Fields& fields) override;

    /// An empty word hides the bar.
    void SetWord(const std::string& word);
    void SetColor(Color color) { normalColor = color; }

    /// Each acts out a verdict, and then hides the bar.
    void SetAnswerColor() { ShowVerdict("Right"); }
    void SetExistColor() { ShowVerdict("Repeat"); }
    void SetWrongColor();

    /// A slot for each letter. Those beyond the word are inactive.
    std::vector<Ref<Text>> Texts;
    /// Empty from the verdict on, while the slots still show it.
    std::string Word;

private:
    void ShowVerdict(const char* trigger);

    Ref<Animator> content;
    Ref<Image> background;
    Color normalColor;
    RoutineHandle pendingClear;
};

}  // namespace pemmle
