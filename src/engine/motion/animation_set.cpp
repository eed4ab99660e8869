/*
 * Turns animation XML into an AnimationSet and answers which state a trigger or parameter leads
 * to. Load and Parse build a Reader for a single use, which walks the root's children in file
 * order and fills one set. Its methods share `node`, the element being read: attribute lookups and
 * error positions both depend on it, so Open comes first for each element. Problems are thrown
 * without a place, and Read adds file and line. Included rules and checks of state names wait
 * until all elements are read.
 */
#include "engine/motion/animation_set.h"

#include <pugixml.hpp>
#include <set>

#include "engine/layout/fields.h"

namespace pemmle {
namespace {

template <class T>
T ReadValue(std::string_view text) {
    T value{};
    detail::ParseValue(text, value);
    return value;
}

// One number scales both axes, so "2" gives (2, 2); text that is not a single number is read as a
// Vec2.
Vec2 ReadScale(std::string_view text) {
    auto both = ParseNumber<float>(text);
    return both ? Vec2(*both, *both) : ReadValue<Vec2>(text);
}

// A bool becomes 1 or 0, so that rules compare nothing but ints.
int ReadParameter(std::string_view text) {
    auto number = ParseNumber<int>(text);
    return number ? *number : static_cast<int>(ReadValue<bool>(text));
}

class Reader {
public:
    Reader(std::string_view xml, std::string file) : xml(xml), file(std::move(file)) {}

    AnimationSet Read() {
        pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
        if (!parsed) throw AssetError(fmt::format("{}: {}", Where(parsed.offset), parsed.description()));
        try {
            ReadRoot(document.document_element());
        } catch (const std::exception& error) {
            // `node` still points at the element that failed, which is what gives Where() the
            // right line.
            throw AssetError(fmt::format("{}: {}", Where(), error.what()));
        }
        return std::move(set);
    }

private:
    void ReadRoot(pugi::xml_node root) {
        Open(root, "animator", "default");
        if (root.attribute("default")) set.defaultState = StateName("default");
        for (pugi::xml_node child : root.children()) {
            std::string_view kind = child.name();
            if (kind == "include") {
                ReadInclude(child);
            } else if (kind == "state") {
                ReadState(child);
            } else if (kind == "on") {
                ReadRule(child);
            } else {
                ReadClip(child);
            }
        }
        // Follow takes the first rule that fits, so included rules go behind all of this file's
        // own, wherever the include stands.
        set.rules.insert(set.rules.end(), includedRules.begin(), includedRules.end());
        for (const auto& [user, name] : namedStates) {
            // Moves the error position back to the element that used the name, as by now `node` is
            // the last one read.
            node = user;
            if (!set.Find(name)) Fail("there is no state or clip \"{}\"", name);
        }
    }

    /// What the including file defines itself comes first.
    void ReadInclude(pugi::xml_node element) {
        // Static because a nested load has a Reader of its own: the set holds the chain of
        // includes under way across all of them. If a includes b and b includes a, the second
        // attempt to enter b fails.
        static std::set<std::string> including;
        Open(element, "include", "file");
        std::string address = ToLower(Required("file"));
        if (!including.insert(address).second) Fail("\"{}\" includes itself", address);
        Asset<AnimationSet> included;
        try {
            included = Assets::Load<AnimationSet>(address);
        } catch (...) {
            // A name left behind by a failed load would make a later include of the same file look
            // like a cycle.
            including.erase(address);
            throw;
        }
        including.erase(address);

        // Inserting keeps the states already there, so an own state above the include stays, and
        // the earlier of two includes wins.
        set.states.insert(included->states.begin(), included->states.end());
        includedRules.insert(includedRules.end(), included->rules.begin(), included->rules.end());
        if (set.defaultState.empty()) set.defaultState = included->defaultState;
    }

    void ReadClip(pugi::xml_node element) {
        Open(element, "clip", "name length loop next passes again holds");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = Required("name");
        // Must come before the children are read, since AddState takes its attributes from `node`
        // and each child moves that. The state shares the clip by pointer, so it still gets the
        // tracks and events added below.
        AddState(clip, false);
        auto length = Optional<float>("length");
        if (length && *length < 0) Fail("a length cannot be negative");

        for (pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "event") {
                ReadEvent(child, *clip);
            } else {
                ReadTrack(child, *clip);
            }
        }
        // A written length replaces the one gathered from tracks and events. With keys until 0.5
        // and an event at 0.8 the clip lasts 0.8; length="1" makes it 1, and length="0.6" is
        // refused below because of the event.
        clip->length = length.value_or(clip->length);
        // Events at the same time keep their order in the file, and back() is the latest one for
        // the check below.
        std::ranges::stable_sort(clip->events, {}, &AnimationEvent::time);
        node = element;
        if (!clip->events.empty() && clip->events.back().time > clip->length) Fail("an event comes after the end");
    }

    void ReadTrack(pugi::xml_node element, AnimationClip& clip) {
        Open(element, "track", "path optional position scale rotation alpha color fill active sprite");
        AnimationTrack& track = clip.tracks.emplace_back();
        track.path = node.attribute("path").as_string(".");
        track.optional = Optional<bool>("optional").value_or(false);
        track.source = Where();
        // Reads one property's keys if the attribute is there, and stretches the clip to the
        // longest of them.
        auto keys = [&]<class T>(const char* name, Keyframes<T>& into, T (*read)(std::string_view)) {
            if (auto attribute = node.attribute(name)) into = Keyframes<T>(attribute.value(), read);
            clip.length = std::max(clip.length, into.Duration());
        };
        keys("position", track.position, ReadValue<Vec2>);
        keys("scale", track.scale, ReadScale);
        keys("rotation", track.rotation, ReadValue<float>);
        keys("alpha", track.alpha, ReadValue<float>);
        keys("color", track.color, ReadValue<Color>);
        keys("fill", track.fill, ReadValue<float>);
        keys("active", track.active, ReadValue<bool>);
        keys("sprite", track.sprite, Assets::Load<Sprite>);
    }

    void ReadEvent(pugi::xml_node element, AnimationClip& clip) {
        Open(element, "event", "time call argument");
        float time = ReadValue<float>(Required("time"));
        clip.events.push_back({time, Required("call"), Optional<std::string>("argument"), Where()});
        clip.length = std::max(clip.length, time);
    }

    void ReadState(pugi::xml_node element) {
        Open(element, "state", "name clip loop next passes again holds");
        // Looks among the states read so far, included ones too. As every clip is also a state,
        // `clip` may name another state; its clip and its default for looping are taken over, but
        // not its next, passes, again or holds.
        const AnimationState* source = set.Find(Required("clip"));
        if (!source) Fail("there is no clip \"{}\" above this line", Required("clip"));
        AddState(source->clip, source->loop);
    }

    void ReadRule(pugi::xml_node element) {
        Open(element, "on", "trigger parameter is from play");
        // empty() is true for a missing attribute, not a blank one, so trigger="" still counts as
        // a trigger.
        bool isTrigger = !node.attribute("trigger").empty();
        if (isTrigger && (node.attribute("parameter") || node.attribute("is"))) Fail("a trigger has no value");
        AnimationRule& rule = set.rules.emplace_back();
        rule.name = Required(isTrigger ? "trigger" : "parameter");
        // A trigger's rule keeps no value, which is how Follow tells it from a parameter's rule of
        // the same name.
        if (!isTrigger) rule.value = ReadParameter(Required("is"));
        if (node.attribute("from")) rule.from = StateName("from");
        rule.play = StateName("play");
    }

    void AddState(std::shared_ptr<const AnimationClip> clip, bool loops) {
        AnimationState state{Required("name"), std::move(clip)};
        // Holds this file's names alone, so redefining an included state is allowed while a repeat
        // within the file is an error.
        if (!defined.insert(state.name).second) Fail("\"{}\" is defined twice", state.name);
        if (node.attribute("next")) state.next = StateName("next");
        // A state with a next does not inherit looping: on a looping clip, next="idle" alone gives
        // a state that plays once, whereas adding loop="true" fails below.
        state.loop = Optional<bool>("loop").value_or(loops && state.next.empty());
        if (state.loop && !state.next.empty()) Fail("a loop has no next state");
        state.passes = Optional<int>("passes").value_or(0);
        state.again = Optional<float>("again").value_or(0);
        if (state.passes < 0 || state.again < 0) Fail("passes and again cannot be negative");
        if (state.again > 0 && state.passes == 0) Fail("again needs the passes to play");
        state.holds = Optional<bool>("holds").value_or(false);
        if (state.holds && state.passes == 0) Fail("holds needs the passes to play");
        // Assigns rather than inserts, so that an own state replaces an included one that was read
        // earlier.
        set.states[state.name] = state;
    }

    /// Makes `element` the one being read, and checks its name and those of its attributes.
    void Open(pugi::xml_node element, std::string_view name, std::string_view attributes) {
        // Set before any check, so that the errors below name this element's line.
        node = element;
        if (name != node.name()) Fail("unknown element <{}>", node.name());
        std::vector<std::string> known = SplitWords(attributes);
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (std::ranges::find(known, attribute.name()) == known.end()) {
                Fail("<{}> has no attribute \"{}\"", name, attribute.name());
            }
        }
        if (name != "animator" && name != "clip" && node.first_child()) Fail("<{}> must be empty", name);
    }

    // Only a missing attribute fails; a blank one is returned as an empty string.
    std::string Required(const char* name) const {
        if (!node.attribute(name)) Fail("<{}> needs \"{}\"", node.name(), name);
        return node.attribute(name).value();
    }

    template <class T>
    std::optional<T> Optional(const char* name) const {
        if (!node.attribute(name)) return std::nullopt;
        return ReadValue<T>(node.attribute(name).value());
    }

    /// The state may be defined further down, so it is looked for at the end.
    std::string StateName(const char* attribute) { return namedStates.emplace_back(node, Required(attribute)).second; }

    template <class... Args>
    [[noreturn]] static void Fail(fmt::format_string<Args...> format, Args&&... args) {
        throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
    }

    std::string Where() const { return Where(node.offset_debug()); }
    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
    }

    // A view, not a copy: the text must outlive the Reader, as Where() counts lines in it.
    std::string_view xml;
    std::string file;
    pugi::xml_document document;
    pugi::xml_node node;
    AnimationSet set;
    std::set<std::string> defined;
    std::vector<AnimationRule> includedRules;
    std::vector<std::pair<pugi::xml_node, std::string>> namedStates;
};

}  // namespace

Asset<AnimationSet> AnimationSet::Load(const AssetFile& file) {
    return Parse(file.Read(), file.path.filename().string());
}

Asset<AnimationSet> AnimationSet::Parse(std::string_view xml, std::string name) {
    return std::make_shared<AnimationSet>(Reader(xml, std::move(name)).Read());
}

// The pointer refers to the map's own entry, so it holds only as long as the set and that entry
// do.
const AnimationState* AnimationSet::Find(std::string_view name) const {
    auto found = states.find(name);
    return found == states.end() ? nullptr : &found->second;
}

// The first rule that fits name, value and current state decides. If rules fit name and value but
// none fits the state, the answer is null. With no such rule, the name itself is tried as a state,
// so trigger "jump" plays state "jump"; a parameter set to 0 has no such fallback.
const AnimationState* AnimationSet::Follow(std::string_view name, std::optional<int> value,
                                           const AnimationState* from) const {
    bool hasRule = false;
    for (const AnimationRule& rule : rules) {
        if (rule.name != name || rule.value != value) continue;
        // Without a current state, the default state stands in for it, so rules that start from
        // the default already apply.
        if (rule.from.empty() || rule.from == (from ? from->name : defaultState)) return Find(rule.play);
        hasRule = true;
    }
    return hasRule || value == 0 ? nullptr : Find(name);
}

}  // namespace pemmle
