// The `scene`, `texts` and `buttons` of `state`, and the `cramped` and `tree` commands.
#include "sight.h"

#include "driver.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"

namespace pemmle::Drive {
namespace {

constexpr float kFaintest = 0.02f;

struct VisibleText {
    const SceneObject* object;
    std::string text;
    const DrawnObject* drawn;  ///< good while the list of drawn objects is
};

std::vector<VisibleText> VisibleTexts(const std::vector<DrawnObject>& scene) {
    std::vector<VisibleText> texts;
    for (const DrawnObject& drawn : scene) {
        auto* label = drawn.object->First<Text>();
        if (!label || !label->IsRunning() || drawn.alpha * label->color.a < kFaintest) continue;
        // A text may spill out of a rectangle of no size, so only an inverted part means that it is out of sight.
        Rect part = ShownPart(drawn);
        bool flattened = drawn.toWorld.xAxis == Vec2{} || drawn.toWorld.yAxis == Vec2{};
        if (flattened || part.Width() < 0 || part.Height() < 0) continue;
        std::string text = label->PlainText();
        if (label->visibleCount >= 0) text = FirstCharacters(text, label->visibleCount);
        if (!Trim(text).empty()) texts.push_back({drawn.object, text, &drawn});
    }
    return texts;
}

bool AnswersTaps(const SceneObject& object) {
    if (auto* control = object.First<Control>()) return control->IsUsable();
    return object.First<PressHandler>() != nullptr;
}

/// Tries the middle first, and then works outwards, for a button that is partly covered.
std::optional<Vec2> PixelThatReaches(const DrawnObject& drawn, const HitMap& hits) {
    constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};
    Rect part = ShownPart(drawn);
    if (part.Width() < 0 || part.Height() < 0) return std::nullopt;
    for (float y : kFractions) {
        for (float x : kFractions) {
            Vec2 pixel = PixelOf(part.At({x, y}));
            if (hits.PressTargetAt(ScreenPointOf(pixel)).Get() == drawn.object) return pixel;
        }
    }
    return std::nullopt;
}

void DescribeTree(const SceneObject& object, int depth, Json& lines) {
    Rect box = object.WorldRect();
    Vec2 topLeft = PixelOf({box.min.x, box.max.y});
    Vec2 size = box.Size() * Screen::PixelsPerWorldUnit();
    std::string line = fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", depth * 2, object.Name(), topLeft.x,
                                   topLeft.y, size.x, size.y);
    for (const auto& each : object.Components()) {
        const Component& component = *each;
        line += " " + TypeName(typeid(component)) + (component.Enabled() ? "" : "(off)");
    }
    if (auto* label = object.First<Text>()) line += fmt::format(" '{}'", label->PlainText());
    lines.push_back(object.ActiveSelf() ? line : line + " (inactive)");
    if (!object.ActiveSelf()) return;
    for (const auto& child : object.Children()) DescribeTree(*child, depth + 1, lines);
}

const StatePart scene("scene", [] { return Json(Scenes::ActiveName()); });

const StatePart texts("texts", [] {
    Json list = Json::array();
    for (const VisibleText& each : VisibleTexts(ObjectsInDrawOrder())) list.push_back(each.text);
    return list;
});

const StatePart buttons("buttons", [] {
    Json list = Json::array();
    for (const ReachableButton& button : ReachableButtons()) {
        list.push_back(WithPixel({{"path", button.path}, {"text", button.Label()}}, button.pixel));
    }
    return list;
});

/// What is wrong with a text in sight, if anything: it does not fit even at its smallest, breaks a word or has been
/// shrunk past reading.
std::string Fault(const DrawnObject& drawn, const Text& label) {
    // About ten pixels in a window of 540 x 960, whose taller or wider shapes show no larger letters.
    constexpr float kSmallestReadable = 1.0f / 90;
    constexpr float kPortrait = 16.0f / 9;
    if (label.Overflows()) return "clipped";
    if (label.SplitsWord()) return "breaks a word";
    const float pixels = label.FittedSize() * Length(drawn.toWorld.yAxis) * Screen::PixelsPerWorldUnit();
    const float height = std::min(Screen::Size().y, Screen::Size().x * kPortrait);
    return pixels < kSmallestReadable * height ? "too small" : "";
}

/// Where a text's letters can be seen, in the world.
Rect InkInWorld(const VisibleText& text) {
    return text.drawn->toWorld.Bounds(text.object->First<Text>()->InkRect()).Intersection(ShownPart(*text.drawn));
}

/// The window, page or scene that a text belongs to. Those of one may cover those of another.
std::string Layer(const std::string& path) {
    for (std::string_view mark : {".prefab/", "/Pages/", "/UserGuide/"}) {
        if (auto at = path.find(mark); at != std::string::npos) return path.substr(0, path.find('/', at + mark.size()));
    }
    return path.substr(0, path.find('/'));
}

/// Whether something solid is drawn over a point between two objects of the drawing order.
bool CoveredBetween(const DrawnObject* below, const DrawnObject* above, Vec2 point) {
    constexpr float kSolid = 0.9f;
    for (const DrawnObject* each = below + 1; each < above; ++each) {
        auto* graphic = each->object->First<Graphic>();
        if (graphic && !each->object->First<Text>() && each->alpha * graphic->color.a > kSolid &&
            ShownPart(*each).Contains(point))
            return true;
    }
    return false;
}

/// Whether a text lies over a good part of one drawn before it in its own layer, with nothing solid between them.
bool Overlap(const VisibleText& above, const VisibleText& below) {
    constexpr float kCovered = 0.25f;
    Rect one = InkInWorld(above), other = InkInWorld(below), both = one.Intersection(other);
    if (both.Empty() || Layer(above.object->Path()) != Layer(below.object->Path())) return false;
    float smaller = std::min(one.Width() * one.Height(), other.Width() * other.Height());
    return both.Width() * both.Height() > kCovered * smaller &&
           !CoveredBetween(below.drawn, above.drawn, both.Center());
}

const Command cramped("cramped", [](const Arguments&) {
    std::vector<DrawnObject> objects = ObjectsInDrawOrder();
    std::vector<VisibleText> texts = VisibleTexts(objects);
    Json list = Json::array();
    for (auto each = texts.begin(); each != texts.end(); ++each) {
        std::string fault = Fault(*each->drawn, *each->object->First<Text>());
        for (auto other = texts.begin(); fault.empty() && other != each; ++other) {
            if (Overlap(*each, *other)) fault = fmt::format("over '{}'", other->text);
        }
        if (!fault.empty()) list.push_back({{"path", each->object->Path()}, {"text", each->text}, {"fault", fault}});
    }
    return Json{{"cramped", list}};
});

const Command tree("tree", [](const Arguments& arguments) {
    std::vector<Ref<SceneObject>> roots = Scenes::Roots();
    if (!arguments.text.empty()) roots = {Scenes::Find(arguments.text)};
    Json lines = Json::array();
    for (const auto& root : roots) {
        if (!root) throw std::runtime_error("no active object is called " + arguments.text);
        DescribeTree(*root, 0, lines);
    }
    return Json{{"tree", lines}};
});

}  // namespace

Rect ShownPart(const DrawnObject& drawn) {
    Rect window{Screen::ScreenToWorld({}), Screen::ScreenToWorld(Screen::Size())};
    return drawn.toWorld.Bounds(drawn.rect).Intersection(drawn.clip.box).Intersection(window);
}

std::string ReachableButton::Label() const {
    return fmt::to_string(fmt::join(texts, " "));
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<DrawnObject> objects = ObjectsInDrawOrder();
    std::map<const SceneObject*, std::vector<std::string>> labels;
    for (const VisibleText& each : VisibleTexts(objects)) {
        const SceneObject* owner = each.object;
        while (owner && !owner->First<PressHandler>()) owner = owner->Parent().Get();
        labels[owner].push_back(each.text);
    }

    HitMap hits;
    std::vector<ReachableButton> found;
    for (const DrawnObject& drawn : objects) {
        if (!AnswersTaps(*drawn.object)) continue;
        if (auto pixel = PixelThatReaches(drawn, hits))
            found.push_back({drawn.object->Path(), labels[drawn.object], *pixel});
    }
    return found;
}

}  // namespace pemmle::Drive
