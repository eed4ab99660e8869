// Raw input, pointer events and the widgets, all through the feed that a window uses.
#include "engine/input/input.h"

#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

/// Points are canvas units from the middle of the window.
class InputTest : public EngineTest {
protected:
    // At the reference size one canvas unit is one pixel, which is why OnScreen() need only shift
    // a point and not scale it.
    InputTest() { Screen::SetSize(Screen::kReferenceSize); }

    void Show(std::string_view objects) {
        canvas = Build(fmt::format(R"(<object name="Canvas"><Canvas/>{}</object>)", objects));
        Frames();
    }
    template <class T>
    T& The(std::string_view name) {
        // The object must exist below the canvas and carry a T.
        return *canvas->Find(name)->Get<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2; }
    // Events fed together may be spread over several frames, so one frame is not always enough.
    static void Deliver() {
        while (Input::HasPending()) Frames();
    }
    static void Press(Vec2 point) {
        Input::FeedPointerDown(OnScreen(point));
        Deliver();
    }
    static void MoveTo(Vec2 point) {
        Input::FeedPointerMove(OnScreen(point));
        Deliver();
    }
    static void Release() {
        // Lets go where the pointer really is, even while a shield hides it from the game.
        Input::FeedPointerUp(Input::Unshielded().position);
        Deliver();
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    // Moves in four steps, as a real drag would, and leaves the pointer down. The caller decides
    // when to call Release().
    static void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (float part : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(Lerp(from, to, part));
    }

    Action<> Note(std::string what) {
        return {this, [this, what] { heard.push_back(what); }};
    }
    void NoteClicks(std::initializer_list<const char*> names) {
        for (const char* name : names) The<Button>(name).onClick.Add(Note(name));
    }

    Ref<SceneObject> canvas;
    std::vector<std::string> heard;
};

TEST_F(InputTest, ASwipeWithinOneFrameIsPressedHeldAndReleasedWithAllItsPoints) {
    // These are window coordinates, fed without OnScreen(), and all three come before the first
    // frame.
    Input::FeedPointerDown({0, 0});
    Input::FeedPointerMove({100, 0});
    Input::FeedPointerUp({100, 50});

    // The press gets a frame of its own, the movement the next and the release a third. If they
    // were merged, a game that looks once per frame would miss the touch.
    Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0));
    Frames();
    EXPECT_TRUE(!Input::PointerPressed() && Input::PointerHeld());
    // The path is filled in so that no step is longer than 50: the 100 to the right becomes two
    // points. The starting point is left out, and the release point is already in.
    EXPECT_THAT(Input::PointerSweep(50), ElementsAre(Vec2(50, 0), Vec2(100, 0), Vec2(100, 50)));
    Frames();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    Frames();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, AShieldEndsTheGamesTouchAndTakesTheBackKey) {
    Press({});
    Show(R"(<object name="Advert" stretch="all"><InputShield/></object>)");
    // The finger is still down, but for the game the touch ends when the shield appears.
    EXPECT_TRUE(Input::PointerReleased());

    The<InputShield>("Advert").onBack.Add({this, [this] { canvas->SetActive(false); }});
    Input::FeedKey(Key::Back);
    Frames();
    EXPECT_FALSE(canvas->ActiveSelf());
    // The shield had the key, so the game must not act on it as well.
    EXPECT_FALSE(Input::BackPressed());
    Frames();
    // With the shield gone, the old touch does not come back to life. Only a new press reaches the
    // game.
    EXPECT_FALSE(Input::PointerHeld());
    Release();
    Press({});
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(InputTest, ClicksFollowDrawOrderMasksAndGroupsAndBubble) {
    // Each object stands for one rule, and "Back" fills the window behind the others to catch what
    // they let through. "Flat" comes last in the middle, but at scale 0 it covers nothing.
    Show(R"(<object name="Raised" pos="-400 0" size="100"><Canvas sortingOrder="1"/><Button/></object>
            <object name="Back" stretch="all"><Button/>
              <object name="Art" pos="0 400" size="100"><Graphic raycastTarget="true"/></object>
            </object>
            <object name="Mask" size="100"><ClipMask/><object name="Masked" size="400"><Button/></object></object>
            <object name="Ghost" pos="400 0" size="100"><CanvasGroup blocksRaycasts="false"/><Button/></object>
            <object name="Frozen" pos="0 -400" size="100"><CanvasGroup interactable="false"/><Button/></object>
            <object name="Flat" size="100" scale="0"><Button/></object>)");
    NoteClicks({"Raised", "Back", "Masked", "Ghost", "Frozen", "Flat"});
    // "Raised" wins by its sorting order although "Back" comes later, and "Art" has no button, so
    // its click goes up to "Back". The point 150 lies inside "Masked", which reaches 200, but
    // outside the mask, which ends at 50. "Ghost" lets clicks through, while "Frozen" swallows
    // them.
    const std::pair<Vec2, std::vector<std::string>> cases[] = {{{-400, 0}, {"Raised"}}, {{0, 400}, {"Back"}},
                                                               {{0, 0}, {"Masked"}},    {{150, 0}, {"Back"}},
                                                               {{400, 0}, {"Back"}},    {{0, -400}, {}}};
    for (const auto& [point, expected] : cases) {
        Tap(point);
        // Emptied after each tap, so that every case starts with nothing heard.
        EXPECT_EQ(std::exchange(heard, {}), expected) << point.x << ", " << point.y;
    }
}

TEST_F(InputTest, AButtonShrinksWithoutLosingItsEdgeOrItsScale) {
    Show(R"(<object name="Go" size="100" scale="2"><Button sound="click"/></object>)");
    auto& button = The<Button>("Go");
    button.onDown.Add(Note("down"));
    button.onUp.Add(Note("up"));
    NoteClicks({"Go"});
    Control::SoundRequested().Add({this, [this](const std::string& sound) { heard.push_back(sound); }});

    // At scale 2 the button reaches 100 from the middle. 99 is inside its full size but outside
    // the shrunken one, and letting go there must still count as a click.
    Press({99, 0});
    Pass(0.5f);
    // Only the drawn matrix shrinks. The object keeps its own scale, so code that reads or sets
    // the scale does not clash with the effect.
    EXPECT_LT(ObjectsInDrawOrder().back().toWorld.xAxis.x, button.Object().LocalToWorld().xAxis.x * 0.95f);
    EXPECT_EQ(button.Object().Scale(), Vec2(2, 2));
    Release();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click", "Go"));

    // Let go outside the button, the press still gets its "up", but neither sound nor click.
    Drag({}, {300, 0});
    Release();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    button.interactable = false;
    Tap({});
    // A button that is not interactable ignores clicks from code as well as from the pointer.
    button.Click();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_LT(ObjectsInDrawOrder().back().alpha, 0.7f);
}

TEST_F(InputTest, AButtonMayBeDestroyedWhileItIsPressed) {
    Show(R"(<object name="Go" size="100"><Button/></object>)");
    NoteClicks({"Go"});
    // The button goes while its own press is being handled, so the release that follows must find
    // nothing left to click.
    The<Button>("Go").onDown.Add({this, [this] { DestroyNow(canvas); }});
    Tap({});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(InputTest, ASliderFollowsThePointerOnlyWhenAskedTo) {
    Show(R"(<object name="Bar" size="400 50"><Slider fill="Fill" maxValue="10" wholeNumbers="true"/>
              <object name="Fill" stretch="all"/></object>)");
    auto& slider = The<Slider>("Bar");
    // A slider is not interactable unless told to be, so the value stays at 0.
    Tap({});
    EXPECT_EQ(slider.Value(), 0);
    slider.interactable = true;
    // The bar runs from -200 to 200, so 10 is 210/400 of the way, or 5.25 of 10. Whole numbers
    // make that 5, and the fill is half of 400.
    Tap({10, 0});
    EXPECT_EQ(slider.fill->Size().x, 200);
    // The pointer ends 300 past the bar, and the value stops at the maximum.
    Drag({}, {500, 0});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(InputTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Show(R"(<object name="Name" size="600 100"><InputField label="Label" characterLimit="4"/>
              <object name="Label" stretch="all"><Text/></object></object>)");
    auto& field = The<InputField>("Name");
    // Typed before the field is tapped, so it is lost and not kept for later.
    Input::FeedText("early");
    Deliver();
    Tap({});
    // The tab is dropped, which leaves "Zoë". Backspace removes the "ë" with both its bytes, and
    // Left puts the cursor between "Z" and "o". Of the next three letters only two fit the limit
    // of 4, counted in characters and not bytes.
    Input::FeedText("Zo\të");
    for (Key key : {Key::Backspace, Key::Left}) Input::FeedKey(key);
    Input::FeedText("éèê");
    Deliver();
    EXPECT_EQ(field.label->GetText(), "Zéèo");

    // A tap outside takes the keyboard away, so the Backspace changes nothing.
    Tap({0, 500});
    Input::FeedKey(Key::Backspace);
    Deliver();
    EXPECT_EQ(field.GetText(), "Zéèo");
}

class ScrollTest : public InputTest {
protected:
    /// A list 2,000 long in a view of 500, on the first of two pages.
    void SetUp() override {
        // The list lies inside the pager so that each drag has two views to choose from. The
        // button on "Rows" shows whether a drag also clicks.
        Show(R"(<object name="Pager" size="500"><ScrollView content="Pages" horizontal="true" vertical="false"/>
                  <object name="Pages" anchor="left" pivot="left" size="1000 500">
                    <object name="List" pos="-250 0" size="500"><ScrollView content="Rows"/>
                      <object name="Rows" anchor="top" pivot="top" size="500 2000"><Button/></object>
                    </object>
                  </object>
                </object>)");
        NoteClicks({"Rows"});
    }
    ScrollView& List() { return The<ScrollView>("List"); }
    // Zero at the top, growing as the rows move up, to 2000 - 500 = 1500 at the end.
    float Scrolled() { return List().content->AnchoredPosition().y; }
};

TEST_F(ScrollTest, ADragCancelsTheClickAndGoesToTheViewOfItsDirection) {
    // Mostly upward, so the list takes it and follows the whole 300. The position counts from 1 at
    // the top: 1 - 300/1500 = 0.8.
    Drag({0, -200}, {-20, 100});
    EXPECT_NEAR(Scrolled(), 300, 0.1);
    EXPECT_NEAR(List().VerticalPosition(), 0.8, 0.001);
    // Holding still lets the speed die away. Released at once, the list would coast on and spoil
    // the second check of 300.
    Pass(1);
    Release();

    // Mostly sideways, so the pager takes it: 250 of the 500 it can move. The 30 upward must not
    // reach the list.
    Drag({200, 0}, {-50, 30});
    EXPECT_NEAR(The<ScrollView>("Pager").HorizontalPosition(), 0.5, 0.001);
    EXPECT_NEAR(Scrolled(), 300, 0.1);
    Release();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ScrollTest, AFlingCoastsAndTheEndsSpringBack) {
    Drag({}, {0, 200});
    Release();
    EXPECT_GT(List().velocity.y, 300);
    Pass(5);
    // The drag itself gave 200, so the rest is coasting.
    EXPECT_GT(Scrolled(), 400);
    EXPECT_EQ(List().velocity, Vec2());

    List().SetVerticalPosition(1);
    // Pulls the list 400 past its top. It gives way by only a part of that, then springs back to 0
    // once released.
    Drag({0, 200}, {0, -200});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    Pass(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollTest, TheWheelStopsAtTheEndsAndIsAnnouncedOnce) {
    List().onValueChanged.Add({this, [this](Vec2) { heard.push_back("moved"); }});
    // The wheel goes to the view under the pointer, so the pointer has to be there first.
    MoveTo({});
    // Far more than the list can move. Unlike a drag, the wheel stops exactly at the end, and the
    // second that follows must not announce the same position again.
    Input::FeedWheel({0, -100});
    Pass(1);
    EXPECT_NEAR(Scrolled(), 1500, 0.1);
    EXPECT_THAT(heard, ElementsAre("moved"));
}

}  // namespace
}  // namespace pemmle
