/*
 * Checks how layout markup becomes live objects: fields, references, handlers, reusable pieces,
 * styles, stretching and the messages for mistakes. Sample is the component that the markup fills
 * in; its Describe ties each attribute or child element to a member, and the tests read those
 * members back. The fixture mounts a folder of assets first, since pieces such as Card and Photo
 * are looked up by name.
 */
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Keen };

class Sample : public Component {
public:
    // One <entry> element inside a <Sample>. It describes its own fields, so a list of entries is
    // filled by the same means as the component.
    struct Entry {
        Ref<SceneObject> target;
        Color color;
        void Describe(Fields& fields) {
            fields("target", target);
            fields("color", color);
        }
    };

    void Describe(Fields& fields) override {
        fields("text", text);
        fields("number", number);
        fields("mood", mood);
        fields("other", other);
        fields("slots", slots);
        fields("entry", entries);
        // The name in the markup is what counts, and it may differ from the member: template fills
        // layout.
        fields("template", layout);
        fields("onUse", onUse);
        // Makes the method callable by name from markup, as in onUse="Row:SetNumber(7)". A name
        // that is not registered, such as Dance, is an error when the layout loads.
        fields.Handler("SetNumber", this, &Sample::SetNumber);
    }
    void SetNumber(int value) { number = value; }

    std::string text = "unset";
    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Sample> other;
    std::vector<Ref<SceneObject>> slots;
    std::vector<Entry> entries;
    Asset<Layout> layout;
    Handler onUse;
};
PEMMLE_COMPONENT(Sample);

class Layouts : public EngineTest {
    void SetUp() override { Assets::Mount("tests/engine/assets/layouts"); }
};

TEST_F(Layouts, ACloneOfALiveTreePointsIntoItselfAndKeepsOuterReferences) {
    // The raw string needs the delimiter x because SetNumber(7)" holds the two characters that
    // would end a plain one.
    auto& root = Build(R"x(<object name="Root"><Sample/>
        <object name="Row">
            <Sample mood="keen" other="Root" slots="Slots/*"><entry target="Slot1" color="coral/0.5"/></Sample>
            <object name="Slots"><object name="Slot$i" repeat="3"/></object>
            <object name="Button"><Sample onUse="Row:SetNumber(7)"/></object>
        </object></object>)x");
    // Changed after the build, so the clone can only have this text if it copies the live object
    // and not the markup.
    root.Find("Row")->Get<Sample>()->text = "changed since";

    SceneObject& row = Clone(*root.Find("Row"), root);
    Sample& sample = *row.Get<Sample>();
    EXPECT_EQ(sample.text, "changed since");
    EXPECT_EQ(sample.mood, Mood::Keen);
    // Root lies outside the cloned tree, so this reference stays as it was, while slots and the
    // entry's target move to the clone's own objects.
    EXPECT_EQ(sample.other, root.Get<Sample>());
    EXPECT_EQ(sample.slots, row.Find("Slots")->Children());
    EXPECT_EQ(sample.entries.at(0).target, row.Find("Slot1"));
    EXPECT_EQ(sample.entries.at(0).color, Colors::kCoral.WithAlpha(0.5f));

    row.Find("Button")->Get<Sample>()->onUse();
    EXPECT_EQ(sample.number, 7);
    // The clone was added after the original Row, which is therefore still child 0. Its handler
    // was not the one called.
    EXPECT_EQ(root.Child(0).Get<Sample>()->number, 0);
}

TEST_F(Layouts, PiecesTakeParametersChildrenEditsAndStyles) {
    auto& root = Build(R"(<object>
        <object name="A" use="Card" title="$5" badge="true" width="300">
            <object name="Extra"/> <edit name="Badge" pos="4 5"/>
        </object>
        <object name="B" use="Card"/>
        <object name="C" use="Card"><Sample style="loud"/></object></object>)");
    SceneObject& a = root.Child(0);
    // A dollar sign in a value that is passed in stays as text, though $i in a name stands for the
    // repeat count.
    EXPECT_EQ(a.Get<Sample>()->text, "$5");
    EXPECT_EQ(a.Size(), Vec2(300, 100));
    EXPECT_EQ(a.Find("Body")->Child(0).Name(), "Extra");
    EXPECT_EQ(a.Find("Badge")->LocalPosition(), Vec2(4, 5));
    EXPECT_EQ(root.Child(1).Get<Sample>()->text, "unset");
    EXPECT_FALSE(root.Child(1).Find("Badge"));
    // C differs from B only by its style, and B's text is "unset", so "plain" comes from the
    // style.
    EXPECT_EQ(root.Child(2).Get<Sample>()->text, "plain");
    EXPECT_EQ(root.Child(2).Get<Sample>()->number, 3);
}

TEST_F(Layouts, StretchedObjectsFollowTheirParent) {
    auto& root = Build(R"(<object size="400 400">
        <object name="Bar" stretch="x" margin="10 0 30 0" anchor="top" pivot="top" height="50" pos="0 -5"/></object>)");
    root.SetSize({600, 200});
    // The parent now spans -300 to 300 and -100 to 100. Margins of 10 on the left and 30 on the
    // right give -290 to 270; the top edge is 100 - 5 = 95, and 50 below it is 45.
    EXPECT_EQ(root.Child(0).WorldRect(), (Rect{{-290, 45}, {270, 95}}));
}

TEST_F(Layouts, MistakesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "no component <Nonsense>"},
        {R"(<Sample colour="red"/>)", "no field \"colour\""},
        {R"(<Sample><row/></Sample>)", "no field \"row\""},
        {R"(<Sample number="many"/>)", "\"many\""},
        {R"(<Sample mood="Cross"/>)", "\"Cross\""},
        {R"(<Sample other="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Sample template="Gone.prefab"/>)", "Gone.prefab"},
        {R"(<Sample onUse="Dance"/>)", "nothing handles"},
        {R"(<Sample style="shy"/>)", "no style"},
        {R"(<object use="Gone"/>)", "no layout"},
        {R"(<object use="Card" tilte="x"/>)", "no field \"tilte\""},
        {R"(<object size="1 2 3"/>)", "not 2 numbers"},
    };
    for (auto [line, problem] : cases) {
        auto load = [&] { ParseLayout(fmt::format("<object>\n\n{}</object>", line), "Bad.xml"); };
        EXPECT_THAT(load, ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.xml:3"), HasSubstr(problem)))) << line;
    }
}

TEST_F(Layouts, APictureThatIsMissingOrBadIsNamedAndLeftOut) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    SceneObject& built = Build(R"(<object>
<object name="Gone"><Image sprite="gone"/></object>
<object name="Broken" use="Photo" sprite="broken"/>
</object>)");
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(":2: <Image>"), HasSubstr("\"gone\"")),
                                    AllOf(HasSubstr("in Photo.xml:3: <Image>"), HasSubstr("broken.png"))));
    for (const char* name : {"Gone", "Broken"}) {
        Ref<Image> image = built.Find(name)->Get<Image>();
        ASSERT_TRUE(image->sprite) << name;
        // The component stays and has a sprite of 1 by 1, so code that reads the sprite after a
        // failed load still finds one.
        EXPECT_EQ(image->sprite->Size(), Vec2(1, 1)) << name;
    }
}

}  // namespace
}  // namespace pemmle
