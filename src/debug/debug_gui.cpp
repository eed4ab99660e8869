/*
 * Runs Dear ImGui for the debug windows and draws what it produces through the engine's painter.
 * Each window adds itself to a shared list when created. Once a frame, `LateUpdate` prunes that
 * list and, while a window is visible, feeds input, lays the visible windows and renders; `Draw`
 * then turns the finished draw lists into meshes. Laying also refills the shared list of items,
 * whose positions are converted from ImGui's space to the world. The ImGui context appears only
 * when a window is first shown.
 */
#include "debug/debug_gui.h"

#include <imgui/imgui.h>

#include "engine/core/screen.h"
#include "engine/draw/graphic.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/layout/fields.h"
#include "engine/loop.h"

namespace pemmle {
namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kFontSize = 19;
constexpr float kWindowMargin = 30;
/// Used by our labels, but not among ImGui's 2,500 common Chinese characters.
constexpr char kRareCharacters[] = "：？锦渠";

// The engine's key value doubles as the index into ImGui's `KeysDown`, so `StartImGui` and
// `FeedInput` must both go through this table, and each value must fit that array.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Tab, Key::Tab},        {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},     {ImGuiKey_End, Key::End},
};

// A destroyed window leaves an empty Ref behind until the next `LateUpdate` prunes it, so code
// that may run in between checks each one first.
std::vector<Ref<GuiWindow>> windows;
std::vector<GuiWindow::Item> items;

Color ColorOf(ImU32 packed) {
    ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

/// ImGui's space is this object's rectangle, measured down from its top left corner.
class DebugGui : public Graphic {
public:
    void Describe(Fields& fields) override { fields("shield", shield); }

    void Draw(Painter& painter) override {
        if (!shown) return;
        const ImDrawData& frame = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
            std::vector<Vertex> vertices;
            for (const ImDrawVert& vertex : list->VtxBuffer) {
                vertices.push_back(
                    {ToLocal(vertex.pos, painter.Area()), {vertex.uv.x, 1 - vertex.uv.y}, ColorOf(vertex.col)});
            }
            for (const ImDrawCmd& command : list->CmdBuffer) {
                const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
                const ImVec4& clip = command.ClipRect;
                // ImGui clips from the top left (x, y) to the bottom right (z, w). Turned over,
                // the lower corner takes w and the upper one y: in an area from 0 to 600, a clip
                // from 100 to 250 becomes 350 to 500.
                painter.Clipped({ToLocal({clip.x, clip.w}, painter.Area()), ToLocal({clip.z, clip.y}, painter.Area())})
                    .DrawMesh(vertices, std::vector<int>(first, first + command.ElemCount), fontAtlas);
            }
        }
    }

    // In an area from (-400, -300) to (400, 300), ImGui's (10, 20) becomes (-390, 280).
    // `FeedInput` applies the reverse to the pointer, so the two must change together.
    static Vec2 ToLocal(ImVec2 point, const Rect& area) { return {area.min.x + point.x, area.max.y - point.y}; }

    static inline Ref<DebugGui> instance;

private:
    void OnCreate() override {
        instance = this;
        shield->onBack.Add([] {
            for (const auto& window : windows) {
                if (window) window->visible = false;
            }
        });
    }

    void LateUpdate() override {
        std::erase_if(windows, [](const auto& window) { return !window; });
        // Decided before laying: a window closed by its own button during this frame is still
        // drawn once and gone in the next.
        shown = std::ranges::any_of(windows, [](const auto& window) { return window->visible; });
        shield->SetEnabled(shown);
        // Cleared before the early return, so that no items are listed once the windows are
        // hidden.
        items.clear();
        if (!shown) return;

        if (!context) StartImGui();
        FeedInput();
        ImGui::NewFrame();
        for (const auto& window : windows) {
            if (window->visible) LayWindow(*window);
        }
        ImGui::Render();
    }

    /// Put off until a window is first shown, because baking the font takes a moment.
    void StartImGui() {
        context.reset(ImGui::CreateContext());
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from saving window positions to disk, so each run starts from the defaults
        // in `LayWindow`.
        io.IniFilename = nullptr;
        io.ConfigWindowsMoveFromTitleBarOnly = true;
        for (auto [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);

        ImGuiStyle& style = ImGui::GetStyle();
        style.AntiAliasedFill = style.AntiAliasedLines = false;  // the renderer smooths edges itself
        style.FramePadding = {8, 6};
        style.Colors[ImGuiCol_WindowBg].w = 1;
        BakeFont(*io.Fonts);
    }

    void BakeFont(ImFontAtlas& fonts) {
        ImFontGlyphRangesBuilder wanted;
        wanted.AddRanges(fonts.GetGlyphRangesChineseSimplifiedCommon());
        wanted.AddText(kRareCharacters);
        // The atlas keeps a pointer to these ranges and reads them when `GetTexDataAsRGBA32` bakes
        // the font, so they must live until then.
        ImVector<ImWchar> ranges;
        wanted.BuildRanges(&ranges);
        ImFontConfig config;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        // With no font added, ImGui bakes its built-in one, which has no Chinese characters.
        if (std::filesystem::exists(kFontFile)) fonts.AddFontFromFileTTF(kFontFile, kFontSize, &config, ranges.Data);

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
        fontAtlas = Sprite::FromPixels(width, height, {pixels, std::size_t{4} * width * height});
    }

    void FeedInput() const {
        const Input::Frame& input = Input::Unshielded();
        Rect area = Object().LocalRect();
        Vec2 pointer = Object().ToLocal(Screen::ScreenToWorld(input.position));
        ImGuiIO& io = ImGui::GetIO();
        // Size, time and input must all be set before `NewFrame`, which reads them.
        io.DisplaySize = {area.Width(), area.Height()};
        io.DeltaTime = Time::kFrameTime;
        io.MousePos = {pointer.x - area.min.x, area.max.y - pointer.y};
        io.MouseDown[0] = input.held;
        io.MouseWheel = input.wheel.y;
        for (auto [theirs, ours] : kKeys) io.KeysDown[static_cast<int>(ours)] = input.Has(ours);
        io.AddInputCharactersUTF8(input.text.c_str());
    }

    static void LayWindow(GuiWindow& window) {
        ImVec2 display = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos({kWindowMargin, kWindowMargin}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({display.x - 2 * kWindowMargin, display.y - 2 * kWindowMargin},
                                 ImGuiCond_FirstUseEver);
        // The pointer to `visible` gives the window a close button. `End` must follow whatever
        // `Begin` returns; only the content may be skipped.
        if (ImGui::Begin(window.title, &window.visible, ImGuiWindowFlags_NoCollapse)) window.Lay();
        ImGui::End();
    }

    Ref<InputShield> shield;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{nullptr, ImGui::DestroyContext};
    Asset<Sprite> fontAtlas;
    bool shown = false;
};
PEMMLE_COMPONENT(DebugGui);

}  // namespace

const std::vector<GuiWindow::Item>& GuiWindow::Items() {
    return items;
}

void GuiWindow::OnCreate() {
    windows.emplace_back(this);
}

// Reads ImGui's last item, so it must directly follow the control. One that is scrolled out of
// view is left out; the others are listed by their centre.
void GuiWindow::Note(const char* label) {
    if (!ImGui::IsItemVisible()) return;
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    const SceneObject& surface = DebugGui::instance->Object();
    items.push_back(
        {label, surface.ToWorld(DebugGui::ToLocal({(min.x + max.x) / 2, (min.y + max.y) / 2}, surface.LocalRect()))});
}

void GuiWindow::ActionButton(const char* label, const Action<>& action, Vec2 size) {
    if (ImGui::Button(label, {size.x, size.y})) Loop::PostAct(action);  // the tester's press
    Note(label);
}

}  // namespace pemmle
